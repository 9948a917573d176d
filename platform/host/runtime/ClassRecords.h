#pragma once

#include <cstddef>
#include <deque>

#include "Tessary/GzRxDictionary.h"

namespace stand_in {

// Every class record ever made, and "ClassDictionary", which names the current ones.
class ClassRecords {
 public:
  // Never destroyed: static objects of modules may ask for their class until the process ends.
  static ClassRecords& Instance() {
    static auto* const instance = new ClassRecords;
    return *instance;
  }

  GzRxClass* Root() { return &records_.front(); }
  GzRxDictionary& Dictionary() { return dictionary_; }
  std::size_t Count() const { return records_.size(); }

  GzRxClass* Find(std::wstring_view name) const { return dynamic_cast<GzRxClass*>(dictionary_.at(name)); }

  GzRxClass* Add(const wchar_t* name, const GzRxClass* parent, GzRxClass::Registration registration) {
    GzRxClass& record = records_.emplace_back(name, parent, std::move(registration));
    dictionary_.put(name, &record);
    return &record;
  }

 private:
  ClassRecords() { Add(L"GzRxObject", nullptr, {}); }

  std::deque<GzRxClass> records_;
  GzRxDictionary dictionary_;
};

}  // namespace stand_in
