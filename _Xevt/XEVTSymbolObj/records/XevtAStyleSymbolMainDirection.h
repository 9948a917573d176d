#pragma once

#include "XeVTRoot/XevtALineStyle.h"

// The settings of a plate's main-direction symbol: a line style, and the arrows' ending and paper size.
// The interchange format is unsupported.
class GZ_API XevtAStyleSymbolMainDirection : public XevtALineStyle {
 public:
  using XevtALineStyle::GetValue;
  using XevtALineStyle::SetValue;
  bool GetValue(std::int32_t parameter, double& value, int index) override;
  bool GetValue(std::int32_t parameter, std::int32_t& value, int index) override;
  bool SetValue(std::int32_t parameter, double value, int index) override;
  bool SetValue(std::int32_t parameter, std::int32_t value, int index) override;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;
  Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* /*filer*/) override { return Gzad::eUnsupported; }
  Gzad::ErrorStatus lqfOutFields(GzDbLqfFiler* /*filer*/) const override { return Gzad::eUnsupported; }
  const wchar_t* GetLqfName() const override { return L"XEVT_STYLE_MAIN_DIRECTION"; }

  std::int32_t endingKind = 0;
  double size = 0;
};
