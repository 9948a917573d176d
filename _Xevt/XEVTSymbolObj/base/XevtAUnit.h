#pragma once

#include "XEVTKemRoot/XevtBaseAttribute.h"
#include "XEVTSymbolObj/base/BackReference.h"

class GzDbObject;

// The millimetres in one model unit of the owner's drawing. The value is found at the first request and then kept.
// It is never filed: all four operations answer eUnsupported.
class GZ_API XevtAUnit : public XevtBaseAttribute {
 public:
  explicit XevtAUnit(GzDbObject* owner = nullptr) : owner_(owner) {}
  // Sets the owner.
  XevtAUnit& operator()(GzDbObject* owner);

  operator double() const;

  using EkIAttribute::GetValue;
  bool GetValue(std::int32_t parameter, double& value, int index) override;
  bool GetValue(std::int32_t /*parameter*/, std::int32_t& /*value*/, int /*index*/) override { return false; }

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* /*filer*/) override { return Gzad::eUnsupported; }
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* /*filer*/) const override { return Gzad::eUnsupported; }
  Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* /*filer*/) override { return Gzad::eUnsupported; }
  Gzad::ErrorStatus lqfOutFields(GzDbLqfFiler* /*filer*/) const override { return Gzad::eUnsupported; }
  const wchar_t* GetLqfName() const override { return L"XEVT_UNIT"; }

 private:
  static constexpr double kUnknown = -1;

  mutable double mmPerModelUnit_ = kUnknown;
  BackReference<GzDbObject> owner_;
};
