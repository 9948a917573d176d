#pragma once

#include <cstdint>
#include <vector>

#include "XEVTSymbolObj/base/XevtStyledSymbol.h"
#include "XEVTSymbolObj/levels/ElevationFormat.h"
#include "XEVTSymbolObj/levels/ElevationRecords.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleCote.h"

class XevtSymbolCote;

// A command: setting any integer sorts the owner's single cotes.
class GZ_API XevtACoteRefresh : public EkIAttribute {
 public:
  explicit XevtACoteRefresh(XevtSymbolCote* owner) : owner_(owner) {}

  using EkIAttribute::SetValue;
  bool SetValue(std::int32_t parameter, std::int32_t value, int index) override;

 private:
  BackReference<XevtSymbolCote> owner_;
};

// The elevation marks of a section: a list of single cotes. The first one that is flagged as such is the main cote,
// from which the others take their levels. Single cote i has grip i and selection marker i + 1.
class GZ_API XevtSymbolCote : public XevtStyledSymbol<XevtSymbolStyleCote> {
  EK_DECLARE_FILED_CLASS(XevtSymbolCote);

  XevtSymbolCote() = default;
  XevtSymbolCote(const XevtSymbolCote& source);
  XevtSymbolCote& operator=(const XevtSymbolCote&) = default;

  const wchar_t* GetName() const override;
  // Adds the single cotes by index, XevtAtt::kCoteIgnoreMove and XevtAtt::kRefresh. A single cote is valid until the
  // list's length changes.
  EkIAttribute* GetAttribute(std::int32_t attribute, int index) override;
  bool GetAttrNum(std::int32_t attribute, int& count) override;
  // Refuses a count outside 0..32767, which could not be filed.
  bool SetAttrNum(std::int32_t attribute, int count) override;
  // Refuses a negative index or count; the range may reach past the end.
  bool DeleteAttr(std::int32_t attribute, int index, int count) override;

  // Highest first.
  void SortCoteLevels();
  // Gives each single cote the main cote's level plus its height above that one.
  bool Refresh() override;
  void Draw(XevtIDrawContext& context) const override;

  // Transforms the main cote's point, and shifts the others along with it. Without a main cote nothing moves.
  Gzad::ErrorStatus subTransformBy(const GzGeMatrix3d& matrix) override;
  Gzad::ErrorStatus subGetGripPoints(GzGePoint3dArray& points, GzDbIntArray& snapModes,
                                     GzDbIntArray& geometryIds) const override;
  // The main cote's level rises with its grip. An index outside the list is ignored.
  Gzad::ErrorStatus subMoveGripPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset) override;
  // The ends and the middle of the level line, whether or not it is drawn.
  Gzad::ErrorStatus subGetOsnapPoints(GzDb::OsnapMode mode, GzGsMarker marker, const GzGePoint3d& pickPoint,
                                      const GzGePoint3d& lastPoint, const GzGeMatrix3d& view, GzGePoint3dArray& points,
                                      GzDbIntArray& geometryIds) const override;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 protected:
  // The steps of drawing the single cote at an index inside the list. Each gives 1.
  int DrawCote(XevtIDrawContext& context, int index) const;
  int DrawSymbol(XevtIDrawContext& context, int index) const;
  // Nothing without a working database.
  int DrawTextW(XevtIDrawContext& context, int index, const GzGePoint3d& point, const GzGeVector3d& signOffset) const;
  int DrawHatch(XevtIDrawContext& context, int index, const std::vector<GzGePoint3d>& points) const;
  // The buffer holds kLevelTextLength characters.
  void FormatLevelText(int index, wchar_t* buffer) const;

 private:
  using FiledCount = std::int16_t;
  static constexpr std::int32_t _version = 1;

  static void Fields(auto& filer, auto& symbol);
  ElevationFormat Format() const { return {style_.GetCote(), style_.GetDescText(), Scale(), MmPerModelUnit()}; }
  bool Has(int index) const { return index >= 0 && index < std::ssize(cotes_); }
  // Null when there is none.
  XevtASingleCote* MainCote();
  GzGePoint3dArray LevelLine(int index) const;

  std::vector<XevtASingleCote> cotes_;
  XevtALong ignoreMove_;  // For the editing code; a transformation clears it.
  XevtACoteRefresh refresh_{this};
};
