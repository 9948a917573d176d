#pragma once

#include <vector>

#include "XEVTSymbolObj/holes/XevtOutlineSymbol.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleHole.h"

// The hourglass that marks a hole along a path, such as an opening in a wall. The outlines are the pieces of one hole,
// in order. The host cannot make one from a file: a module that stores them derives its own class.
class GZ_API XevtSymbolHoleCastBase : public XevtOutlineSymbol<XevtSymbolStyleHoleCast> {
  EK_DECLARE_CLASS(XevtSymbolHoleCastBase);

  // It may be longer than the hole. Does not mark the symbol as modified.
  void SetPath(const XevtGe::SingleSegment3d& segment) { path_ = segment; }

  const wchar_t* GetName() const override;
  void Draw(XevtIDrawContext& context) const override;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 protected:
  // Adds four borders that run round the hole: across its start, along one side, across its end, and back along the
  // other side. When the outline has no such borders, it changes nothing.
  void FindBorders(const XevtGe::Polyline& outline, std::vector<XevtGe::Polyline>& borders, GzGePoint3d& centre) const;
  // The triangle between a border and the centre. Both give 1.
  int DrawHatch(XevtIDrawContext& context, const XevtGe::Polyline& border, GzGePoint3d centre) const;
  int DrawBorder(XevtIDrawContext& context, const XevtGe::Polyline& border, GzGePoint3d centre) const;

 private:
  static constexpr std::int32_t m_nLastVersion = 1;

  static void Fields(auto& filer, auto& symbol);

  XevtGe::SingleSegment3d path_;
};
