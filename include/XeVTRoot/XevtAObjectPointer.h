#pragma once

#include "XeVTCore/EkIAttribute.h"
#include "XeVTRoot/XevtCommonNumbers.h"

// Hands out the data interface that it is bound to as XevtPar::kData. It owns nothing and is never filed.
class GZ_API XevtAObjectPointer : public EkIAttribute {
 public:
  explicit XevtAObjectPointer(EkIData* data = nullptr) : data_(data) {}

  using EkIAttribute::GetValue;
  bool GetValue(std::int32_t parameter, EkIData*& value, int index) override;

 private:
  EkIData* data_;
};
