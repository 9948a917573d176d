/*
 * Looks up the unit of the owner's drawing on first use and keeps it, so the owner has to be bound
 * before anything reads the value, GetValue included.
 */
#include "XEVTSymbolObj/base/XevtAUnit.h"

#include "Tessary/GzDbObject.h"
#include "XEVTSymbolObj/SymbolNumbers.h"
#include "XevtDrawingObj/XevtDbInfo.h"

XevtAUnit& XevtAUnit::operator()(GzDbObject* owner) {
  owner_.Bind(owner);
  return *this;
}

XevtAUnit::operator double() const {
  if (mmPerModelUnit_ == kUnknown) mmPerModelUnit_ = XEVTUtil::GetMMPerModelUnit(owner_ ? owner_->database() : nullptr);
  return mmPerModelUnit_;
}

bool XevtAUnit::GetValue(std::int32_t parameter, double& value, int /*index*/) {
  if (parameter == XevtPar::kMmPerModelUnit) value = *this;
  return parameter == XevtPar::kMmPerModelUnit;
}
