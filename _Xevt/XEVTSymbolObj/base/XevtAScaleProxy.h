#pragma once

#include "XEVTSymbolObj/base/BackReference.h"
#include "XeVTRoot/XevtAValue.h"

// A scale record that calls its owner's BeforeSetScale while it still holds the old scale.
template <class Owner>
class GZ_API XevtAScaleProxy : public XevtAScale {
 public:
  void SetOwner(Owner* owner) { owner_.Bind(owner); }

  using XevtAScale::SetValue;
  bool SetValue(std::int32_t parameter, double value, int index) override {
    if (owner_ && parameter == XevtPar::kScale) owner_->BeforeSetScale(value);
    return XevtAScale::SetValue(parameter, value, index);
  }

 private:
  BackReference<Owner> owner_;
};
