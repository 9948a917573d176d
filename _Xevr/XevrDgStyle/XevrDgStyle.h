#pragma once

#include <cstdint>
#include <set>

#include "EkCommon/ClassRegistration.h"
#include "XEVTKemRoot/XevtDgStyle.h"
#include "XevrDgStyle/XevrDGStyleSectionViewPrameters.h"
#include "XevrDgStyle/XevrDgStyleAdjoiningElements.h"
#include "XevrDgStyle/XevrDgStyleDimensioning.h"
#include "XevrDgStyle/XevrDgStyleDrawingLayout.h"
#include "XevrDgStyle/XevrDgStyleReinfDesc.h"

// How reinforcement drawings are generated, for each type of building element. A new style is blank: XevrDgUtil gives
// it its defaults and puts it into a drawing. It has no attributes; it is edited through its five parts.
class GZ_API XevrDgStyle : public XevtDgStyle {
  EK_DECLARE_FILED_CLASS(XevrDgStyle);

  static constexpr std::int16_t _version = 3;
  static constexpr const wchar_t* kObjectName = L"XEVR_OBJ_STYLE_DG";
  static constexpr std::int32_t kObjectNumber = 3300;

  XevrDgStyle() = default;
  XevrDgStyle(const XevrDgStyle&) = default;
  // Assigns the five parts, and nothing of the base.
  XevrDgStyle& operator=(const XevrDgStyle& source);

  const wchar_t* GetName() const override;

  // A part that older data lacks gets its defaults, with styles of the working database and without conversion to the
  // job's unit.
  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

  bool ScaleObject(double factor, bool flag) override;
  void GetAllGzDbObjectIds(std::set<GzDbObjectId>& ids) override;

  // These need read access.
  const XevrDgStyleAdjoiningElements& GetAdjoiningElementsStyle() const { return ForRead(adjoiningElements_); }
  const XevrDGStyleSectionViewPrameters& GetSectionViewPrametersStyle() const { return ForRead(sectionViews_); }
  const XevrDgStyleDrawingLayout& GetDrawingLayoutStyle() const { return ForRead(drawingLayout_); }
  const XevrDgStyleDimensioning& GetDimensioningStyle() const { return ForRead(dimensioning_); }
  const XevrDgStyleReinfDesc& GetReinfDescStyle() const { return ForRead(reinfDesc_); }

  // These need write access, and mark the style as modified.
  XevrDgStyleAdjoiningElements& AdjoiningElementsStyle() { return ForWrite(adjoiningElements_); }
  XevrDGStyleSectionViewPrameters& SectionViewPrametersStyle() { return ForWrite(sectionViews_); }
  XevrDgStyleDrawingLayout& DrawingLayoutStyle() { return ForWrite(drawingLayout_); }
  XevrDgStyleDimensioning& DimensioningStyle() { return ForWrite(dimensioning_); }
  XevrDgStyleReinfDesc& ReinfDescStyle() { return ForWrite(reinfDesc_); }

 private:
  static void Fields(auto& filer, auto& self);

  template <class Member>
  const Member& ForRead(const Member& member) const {
    assertReadEnabled();
    return member;
  }
  template <class Member>
  Member& ForWrite(Member& member) {
    assertWriteEnabled(true, true);
    return member;
  }

  XevrDgStyleAdjoiningElements adjoiningElements_;
  XevrDGStyleSectionViewPrameters sectionViews_;
  XevrDgStyleDrawingLayout drawingLayout_;
  XevrDgStyleDimensioning dimensioning_;
  XevrDgStyleReinfDesc reinfDesc_;
};
