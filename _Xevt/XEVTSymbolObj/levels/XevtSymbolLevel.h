#pragma once

#include <cstdint>
#include <vector>

#include "XEVTSymbolObj/base/XevtStyledSymbol.h"
#include "XEVTSymbolObj/levels/ElevationFormat.h"
#include "XEVTSymbolObj/levels/ElevationRecords.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleCote.h"

// Takes the command that sorts a cote, so that one editor serves both symbols. A level has nothing to sort.
class GZ_API XevtALevelRefresh : public EkIAttribute {
 public:
  using EkIAttribute::SetValue;
  bool SetValue(std::int32_t /*parameter*/, std::int32_t /*value*/, int /*index*/) override { return true; }
};

// The level mark of a plan: a circle or a cross, with the level inside it or beside it. Moving it leaves the level.
class GZ_API XevtSymbolLevelBase : public XevtStyledSymbol<XevtSymbolStyleLevel> {
  EK_DECLARE_CLASS(XevtSymbolLevelBase);

  const wchar_t* GetName() const override;
  // Adds XevtAtt::kLevel, XevtAtt::kCoteIgnoreMove and XevtAtt::kRefresh.
  EkIAttribute* GetAttribute(std::int32_t attribute, int index) override;
  bool GetAttrNum(std::int32_t attribute, int& count) override;

  // In model units.
  double GetSymbolSize() const { return Format().SymbolSize(); }
  // The buffer holds kLevelTextLength characters.
  void FormatLevelText(wchar_t* buffer) const;
  // With `split`, the sign comes on its own, and `split` is cleared when there is none. Without, it leads the number
  // and `sign` is left alone.
  void GetTexts(XEVTString& number, XEVTString& sign, bool& split) const;

  void Draw(XevtIDrawContext& context) const override;

  Gzad::ErrorStatus subTransformBy(const GzGeMatrix3d& matrix) override;
  // The centre.
  Gzad::ErrorStatus subGetGripPoints(GzGePoint3dArray& points, GzDbIntArray& snapModes,
                                     GzDbIntArray& geometryIds) const override;
  Gzad::ErrorStatus subMoveGripPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset) override;
  // For selection marker 1 only: the centre, or the right and left ends of the border.
  Gzad::ErrorStatus subGetOsnapPoints(GzDb::OsnapMode mode, GzGsMarker marker, const GzGePoint3d& pickPoint,
                                      const GzGePoint3d& lastPoint, const GzGeMatrix3d& view, GzGePoint3dArray& points,
                                      GzDbIntArray& geometryIds) const override;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 protected:
  // The steps of drawing. Those with a result give 1.
  int DrawLevelSymbol(XevtIDrawContext& context) const { return DrawSymbol(context); }
  int DrawSymbol(XevtIDrawContext& context) const;
  // With the leader. Nothing without a working database.
  void DrawTextW(XevtIDrawContext& context) const;
  void DrawBorder(XevtIDrawContext& context) const;
  int DrawHatch(XevtIDrawContext& context, const std::vector<GzGePoint3d>& points,
                const std::vector<double>& bulges) const;

  void DrawLevel_Border2(XevtIDrawContext& context) const;
  void DrawLevel_DoubleBorder(XevtIDrawContext& context) const;
  void DrawLevel_DoubleBorder2(XevtIDrawContext& context) const { DrawLevel_DoubleBorder(context); }
  void DrawLevel_Cross(XevtIDrawContext& context) const;
  void DrawLevel_Checked(XevtIDrawContext& context) const;
  void DrawLevel_Checked2(XevtIDrawContext& context) const;
  void DrawLevel_BorderCross(XevtIDrawContext& context) const;
  void DrawLevel_BorderCross2(XevtIDrawContext& context) const;

 private:
  struct Border;

  static constexpr std::int32_t m_nLastVersion = 1;
  static constexpr GzGsMarker kMarker = 1;

  static void Fields(auto& filer, auto& symbol);
  ElevationFormat Format() const { return {style_.GetLevel(), style_.GetDescText(), Scale(), MmPerModelUnit()}; }
  // Null for an unknown kind.
  const Border* GetBorder() const;
  // The point at an offset from the centre, in units of the symbol's size.
  GzGePoint3d At(double x, double y) const { return levelRecord_.point + GzGeVector3d{x, y, 0} * GetSymbolSize(); }
  GzGePoint3dArray BorderEnds() const;
  // Gives the width of the text.
  double DrawNumber(XevtIDrawContext& context, const XEVTString& number, const GzGePoint3d& point,
                    GzDb::AttachmentPoint attachment) const;
  void DrawNumberOnLeader(XevtIDrawContext& context, const XEVTString& number) const;
  void DrawCrossLines(XevtIDrawContext& context, double reach) const;
  // The upper right quarter of the circle for side 1, the lower left for -1.
  void FillQuarter(XevtIDrawContext& context, double side) const;

  XevtALevel levelRecord_;
  XevtALong ignoreMove_;  // For the editing code.
  XevtALevelRefresh refresh_;
};

// The level symbol that drawings hold.
class GZ_API XevtSymbolLevel : public XevtSymbolLevelBase {
  EK_DECLARE_FILED_CLASS(XevtSymbolLevel);

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 private:
  static constexpr std::int32_t m_nLastVersion = 1;
};
