#pragma once

#include "XEVRKemDbEditRoot/EkObjectClient.h"

namespace stand_in {

// Holds open what a link names. It gives null unless that opens and is a T.
template <class T>
class Linked {
 public:
  Linked(EkObjectClient& link, GzDb::OpenMode mode) : accessor_(link.GetAccessor()), object_(accessor_->Open(mode)) {}
  Linked(const Linked&) = delete;
  Linked& operator=(const Linked&) = delete;
  ~Linked() {
    if (object_) accessor_->Close(object_);
  }

  T* Get() const { return T::cast(object_); }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  EkIObjectAccessor* accessor_;
  GzDbObject* object_;
};

}  // namespace stand_in
