#pragma once

#include <utility>

#include "XEVRKemDbEditRoot/EkObjectClient.h"

// Holds the object of an accessor open until the next Open, Close or its own destruction. The accessor outlives it.
class EkObjectAccessScope {
 public:
  explicit EkObjectAccessScope(EkIObjectAccessor* accessor) : accessor_(accessor) {}
  EkObjectAccessScope(const EkObjectAccessScope&) = delete;
  EkObjectAccessScope& operator=(const EkObjectAccessScope&) = delete;
  ~EkObjectAccessScope() { Close(); }

  // Null when the accessor cannot open its object.
  GzDbObject* Open(GzDb::OpenMode mode) {
    Close();
    return object_ = accessor_->Open(mode);
  }

  void Close() {
    if (object_) accessor_->Close(std::exchange(object_, nullptr));
  }

 private:
  EkIObjectAccessor* accessor_;
  GzDbObject* object_ = nullptr;
};
