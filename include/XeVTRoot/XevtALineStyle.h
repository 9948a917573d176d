#pragma once

#include "XEVTKemRoot/XevtBaseAttribute.h"
#include "XeVTRoot/XevtCommonNumbers.h"
#include "XevtTypes/XevtLineStyle.h"

// A line style as XevtPar::kLinetype, kColour and kLineWeight. In the drawing format it files a 32-bit version, 1, the
// line type as a hard pointer, the 16-bit colour index and the 32-bit weight; the interchange format is unsupported.
class GZ_API XevtALineStyle : public XevtBaseAttribute {
 public:
  const XevtLineStyle& GetLineStyle() const { return style_; }
  void SetLineStyle(const XevtLineStyle& style) { style_ = style; }

  using EkIAttribute::GetValue;
  using EkIAttribute::SetValue;
  bool GetValue(std::int32_t parameter, GzDbObjectId& value, int index) override;
  bool GetValue(std::int32_t parameter, std::int32_t& value, int index) override;
  bool SetValue(std::int32_t parameter, GzDbObjectId value, int index) override;
  bool SetValue(std::int32_t parameter, std::int32_t value, int index) override;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;
  Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* filer) override;
  Gzad::ErrorStatus lqfOutFields(GzDbLqfFiler* filer) const override;
  const wchar_t* GetLqfName() const override;

 private:
  XevtLineStyle style_;
};
