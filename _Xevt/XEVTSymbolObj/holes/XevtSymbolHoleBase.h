#pragma once

#include "XEVTSymbolObj/holes/XevtOutlineSymbol.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleHole.h"
#include "XeVTRoot/XevtGePolygon.h"

// The shadows that mark openings. The outlines may come in pieces and in any order; each closed one gets a shadow,
// unless the style's offset leaves nothing of it. The host cannot make one from a file: a module that stores them
// derives its own class.
class GZ_API XevtSymbolHoleBase : public XevtOutlineSymbol<XevtSymbolStyleHole> {
  EK_DECLARE_CLASS(XevtSymbolHoleBase);

  const wchar_t* GetName() const override;
  // Nothing when the scale or the unit is 0.
  void Draw(XevtIDrawContext& context) const override;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 protected:
  // Zero for an unknown orientation.
  GzGeVector2d GetShadowDir() const;
  // Both give 1. The border leaves curved edges out.
  int DrawHatch(XevtIDrawContext& context, const XevtGe::Polygon& shadow) const;
  int DrawBorder(XevtIDrawContext& context, const XevtGe::Polygon& shadow) const;

 private:
  static constexpr std::int32_t m_nLastVersion = 1;

  static void Fields(auto& filer, auto& symbol);
};
