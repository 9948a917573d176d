#pragma once

#include "XEVTSymbolObj/base/BackReference.h"
#include "XeVTRoot/XevtAValue.h"

// A pointer record that calls its owner's AfterChangePointer once SetValue has stored an identity.
template <class Owner>
class GZ_API XevtASoftPointerProxy : public XevtASoftPointer {
 public:
  void SetOwner(Owner* owner) { owner_.Bind(owner); }

  using XevtASoftPointer::SetValue;
  bool SetValue(std::int32_t parameter, GzDbObjectId id, int index) override {
    const bool stored = XevtASoftPointer::SetValue(parameter, id, index);
    if (stored && parameter == XevtPar::kObjectId && owner_) owner_->AfterChangePointer();
    return stored;
  }

 private:
  BackReference<Owner> owner_;
};
