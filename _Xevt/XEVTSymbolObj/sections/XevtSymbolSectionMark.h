#pragma once

#include <cstddef>
#include <vector>

#include "XEVTSymbolObj/base/XevtAStylePointer.h"
#include "XEVTSymbolObj/records/XevtASectionPoints.h"
#include "XEVTSymbolObj/sections/XevtAPolarCoord.h"
#include "XEVTSymbolObj/sections/XevtSymbolSectionBase.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleSection.h"

// Shows where a drawing is cut. Its points count two by two, as the ends of one cut each, and every end carries the
// section's label. It draws by its own copy of a style.
class GZ_API XevtSymbolSectionMark : public XevtSymbolSectionBase {
  EK_DECLARE_FILED_CLASS(XevtSymbolSectionMark);

  XevtSymbolSectionMark();
  // A copy has the source's label and partner.
  XevtSymbolSectionMark(const XevtSymbolSectionMark& source);
  XevtSymbolSectionMark& operator=(const XevtSymbolSectionMark& source);

  void GetText(XEVTString& text) const;

  const wchar_t* GetName() const override;
  EkIAttribute* GetAttribute(std::int32_t attribute, int index) override;
  bool GetAttrNum(std::int32_t attribute, int& count) override;
  bool SetAttrNum(std::int32_t attribute, int count) override;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;
  Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* filer) override;
  Gzad::ErrorStatus subTransformBy(const GzGeMatrix3d& matrix) override;
  // Eight for a cut: position, text and text corner of the first end, the middle, a handle that turns the cut, and the
  // three of the second end. A last point without a second has the first three.
  Gzad::ErrorStatus subGetGripPoints(GzGePoint3dArray& points, GzDbIntArray& snapModes,
                                     GzDbIntArray& geometryIds) const override;
  Gzad::ErrorStatus subMoveGripPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset) override;
  // The texts keep their distance on paper from the ends.
  void BeforeSetScale(double scale) override;
  XevtBaseStyle* GetDescStyle() override { return &style_; }
  void Draw(XevtIDrawContext& context) const override;

  // A mark has no tablet angle, and only one text position.
  virtual bool GetPolarTabletAngle(double& /*angle*/) { return true; }
  virtual bool GetPolarTextPosition(std::int32_t& position);
  virtual bool SetPolarTabletAngle(double /*angle*/) { return true; }
  // Whatever the value, turns each end along its cut and puts its text into the default place.
  virtual bool SetPolarTextPosition(std::int32_t position);

 protected:
  // Turns both ends of that point's cut along it. Does nothing for the last point.
  void CalcuateMarkAngle(int index);

 private:
  XEVTString Text() const;
  void AlignCut(std::size_t first);
  void MoveGrip(std::size_t index, const GzGeVector3d& offset);
  void TurnCut(XevtASectionMarkPoint& first, XevtASectionMarkPoint& second, const GzGeVector3d& offset) const;

  XevtSymbolStyleSectionMark style_;
  std::vector<XevtASectionMarkPoint> points_;
  XevtAStylePointer stylePointer_{style_};
  XevtAPolarCoord<XevtSymbolSectionMark> polar_;
};
