#pragma once

#include "XEVTSymbolObj/base/XevtAStylePointer.h"
#include "XEVTSymbolObj/records/XevtASectionPoints.h"
#include "XEVTSymbolObj/sections/XevtSymbolSectionBase.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleSection.h"

// The title of a cut view, such as "A-A". It draws by its own copy of a style.
class GZ_API XevtSymbolSectionDesc : public XevtSymbolSectionBase {
  EK_DECLARE_FILED_CLASS(XevtSymbolSectionDesc);

  XevtSymbolSectionDesc();
  // A copy has the source's label and partner.
  XevtSymbolSectionDesc(const XevtSymbolSectionDesc& source);
  XevtSymbolSectionDesc& operator=(const XevtSymbolSectionDesc& source);

  // With a pointer the label is the mark's, and empty while that does not open.
  void GetText(XEVTString& text) const;

  const wchar_t* GetName() const override;
  EkIAttribute* GetAttribute(std::int32_t attribute, int index) override;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;
  Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* filer) override;
  Gzad::ErrorStatus subTransformBy(const GzGeMatrix3d& matrix) override;
  // The text's centre, which moves it, and its corner, which turns it.
  Gzad::ErrorStatus subGetGripPoints(GzGePoint3dArray& points, GzDbIntArray& snapModes,
                                     GzDbIntArray& geometryIds) const override;
  Gzad::ErrorStatus subMoveGripPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset) override;
  void BeforeSetScale(double /*scale*/) override {}
  XevtBaseStyle* GetDescStyle() override { return &style_; }
  void Draw(XevtIDrawContext& context) const override;

 private:
  XEVTString ShownLabel() const;
  XEVTString Text() const;
  void DrawUnderline(XevtIDrawContext& context, double textWidth, double textHeight) const;

  XevtSymbolStyleSectionDesc style_;
  XevtASectionDescPoint place_;
  XevtAStylePointer stylePointer_{style_};
};
