#pragma once

#include "XEVTSymbolObj/base/BackReference.h"
#include "XeVTCore/EkIAttribute.h"
#include "XeVTRoot/XevtCommonNumbers.h"

// Hands the polar parameters on to its owner, and answers false without one. It holds no value and is never filed.
template <class Owner>
class GZ_API XevtAPolarCoord : public EkIAttribute {
 public:
  void SetOwner(Owner* owner) { owner_.Bind(owner); }

  using EkIAttribute::GetValue;
  using EkIAttribute::SetValue;
  bool GetValue(std::int32_t parameter, double& value, int /*index*/) override {
    return owner_ && parameter == XevtPar::kPolarAngle && owner_->GetPolarTabletAngle(value);
  }
  bool GetValue(std::int32_t parameter, std::int32_t& value, int /*index*/) override {
    return owner_ && parameter == XevtPar::kPolarTextPosition && owner_->GetPolarTextPosition(value);
  }
  bool SetValue(std::int32_t parameter, double value, int /*index*/) override {
    return owner_ && parameter == XevtPar::kPolarAngle && owner_->SetPolarTabletAngle(value);
  }
  bool SetValue(std::int32_t parameter, std::int32_t value, int /*index*/) override {
    return owner_ && parameter == XevtPar::kPolarTextPosition && owner_->SetPolarTextPosition(value);
  }

 private:
  BackReference<Owner> owner_;
};
