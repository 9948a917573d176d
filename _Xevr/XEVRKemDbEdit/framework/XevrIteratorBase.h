#pragma once

#include <cstddef>
#include <vector>

#include "XEVRKemDbEditRoot/XevrITypeIterator.h"

// The filters of an iterator. A derived class moves; this one keeps moving it until every filter accepts the item.
template <class Item>
class XevrIteratorBase : public XevrITypeIterator<Item> {
 public:
  XevrITypeIterator<Item>* First() final {
    Rewind();
    return ApplyFilters();
  }
  XevrITypeIterator<Item>* Next() final {
    Step();
    return ApplyFilters();
  }
  Item* GetCurrentItem() final { return this->GetCurrent(); }

  XevrITypeIterator<Item>* AddFilter(XevrIFilter<Item>* filter) final {
    if (filter) filters_.push_back(filter);
    return ApplyFilters();
  }
  void ClearFilters() final { filters_.clear(); }

 protected:
  // To the first and to the next item, whatever the filters say.
  virtual void Rewind() = 0;
  virtual void Step() = 0;

 private:
  XevrITypeIterator<Item>* ApplyFilters() {
    for (std::size_t asked = 0; asked < filters_.size() && this->HasCurrent();) {
      if (filters_[asked++]->Accept(this->GetCurrent())) continue;
      Step();
      asked = 0;
    }
    return this;
  }

  std::vector<XevrIFilter<Item>*> filters_;
};
