/*
 * Fills a drawing style with defaults: kElements gives the titles, views and adjoining distances
 * of each element type, and the job's unit system picks the lengths.
 * InitializeXevrDgStyleByDefaults runs one step per part and then converts to the job's unit. The
 * last two steps also run on their own when older data is read, and no conversion follows there.
 * Symbol, description and table styles are looked up by kind in style documents, which are saved
 * first if the style found has no identity yet.
 */
#include "XevrDgStyle/XevrDgStyleDefaults.h"

#include <array>
#include <cstdint>
#include <iterator>

#include "XEVRStyles/StylDescDoc.h"
#include "XEVTAppSet/XEVTJobSettings.h"
#include "XEVTAppSet/XEVTLengthUnits.h"
#include "XEVTAppSet/XevtDictUtil.h"
#include "XEVTSymbolObj/SymbolNumbers.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleDoc.h"
#include "XevrDgStyle/XevrDgUtil.h"

namespace {

using enum XevrDgEnums::ElementType;

// The default lengths of one unit system. A new length needs a value in both sets below, in the
// order of these members.
struct Lengths {
  double adjoining;
  double section1;
  double view2;
  double view7;
  double dimensioning2;
  double dimensioning3;
  double description;
};

constexpr Lengths kMillimetres = {500, 30, 20, 5, 10, 7, 10};
// Round values, not exact conversions: 500 mm is about 19.7 inches, where this set has 20.
constexpr Lengths kInches = {20, 1.2, 0.8, 0.2, 0.4, 0.3, 0.4};

const Lengths& JobLengths() { return IsMetric() ? kMillimetres : kInches; }

// An empty {} in kElements means this: the position is still written, with kNoView as its code and
// 0 as its scale.
struct LayoutView {
  std::int32_t code = XevrDgStyleCommonDataDL::kNoView;
  std::int32_t scale = 0;
};

// One row of kElements. The views stand in the order of the layout positions, so a gap matters:
// stairs have 1101 in the first position, no view in the second and 1103 in the third.
struct ElementDefaults {
  XevrDgEnums::ElementType type;
  const wchar_t* title;
  int adjoining[4];  // In units of Lengths::adjoining.
  LayoutView views[XevrDgStyleDataDL::kAlignCount];
};

// clang-format off
constexpr ElementDefaults kElements[] = {
    {kWall,              L"Wall {%El_name}",               {1, 1, 1, 1}, {{101, 20},  {102, 20},  {104, 20},  {}}},
    {kColumn,            L"Column {%El_name}",             {1, 1, 1, 1}, {{201, 20},  {202, 20},  {},         {}}},
    {kBeam,              L"Beam {%El_name}",               {1, 1, 1, 1}, {{301, 20},  {302, 20},  {},         {}}},
    {kFloorSlab,         L"Floor slab {%El_name}",         {0, 0, 1, 1}, {{401, 50},  {},         {},         {}}},
    {kLintel,            L"Lintel {%El_name}",             {1, 1, 1, 1}, {{501, 20},  {502, 20},  {},         {}}},
    {kRingBeam,          L"Ring beam {%El_name}",          {1, 0, 1, 1}, {{602, 50},  {},         {},         {}}},
    {kSpreadFooting,     L"Spread footing {%El_name}",     {0, 0, 1, 0}, {{706, 20},  {705, 20},  {703, 20},  {}}},
    {kContinuousFooting, L"Continuous footing {%El_name}", {0, 0, 1, 0}, {{801, 20},  {},         {},         {}}},
    {kGroundBeam,        L"Ground beam {%El_name}",        {1, 1, 1, 1}, {{901, 20},  {902, 20},  {},         {}}},
    {kRaftFoundation,    L"Raft foundation {%El_name}",    {0, 0, 1, 1}, {{1001, 50}, {},         {},         {}}},
    {kStairs,            L"Stairs {%El_name}",             {0, 0, 1, 1}, {{1101, 20}, {},         {1103, 20}, {}}},
    {kArbitrary,         L"Arbitrary {%El_name}",          {1, 1, 1, 1}, {{1201, 50}, {1202, 50}, {},         {}}},
    {kGeneric,           L"{%El_name}",                    {1, 1, 1, 1}, {{1301, 50}, {1304, 50}, {1305, 50}, {}}},
};
// clang-format on
static_assert(std::size(kElements) == XevrDgEnums::kWallFirst.size());

// The kinds of description and table style, by the field that refers to them.
constexpr std::int32_t kSectionViewDescription = 113;
constexpr std::int32_t kViewDescription1And2 = 101;
constexpr std::int32_t kViewDescription3 = 100;
constexpr std::int32_t kViewDescription4 = 111;
constexpr std::int32_t kElementDescription = 103;
constexpr std::int32_t kElementTable = 700;

// A style has an identity only once its document is saved. Null without a style.
GzDbObjectId SavedId(XevtStyleDoc& document, const XevtBaseStyle* style) {
  // The identity is read again after the save, because a style that was new to the document has
  // none before it. The save covers the whole document, not just this style.
  if (!style) return {};
  if (style->objectId().isNull()) document.SaveToDictionary();
  return style->objectId();
}

// The kind has to be selected first, since the document is then asked for its default style
// without naming a kind. The selection is not put back afterwards.
GzDbObjectId DefaultSymbolStyle(std::int32_t kind) {
  XevtSymbolStyleDoc* document = DESC_SYMBOL();
  if (!document) return {};
  document->SetCurrentDesc(kind);
  return SavedId(*document, document->GetDefaultStyle());
}

// Selects the kind, then the name, and then takes the style that the document has as current. Like
// DefaultSymbolStyle, it leaves the document on that selection.
GzDbObjectId NamedStyle(XevtStyleDoc* document, std::int32_t kind, const XEVTString& name) {
  if (!document) return {};
  document->SetCurrentDesc(kind);
  document->SetCurrentStyl(name);
  return SavedId(*document, document->GetStyle());
}

// A job without reinforcement settings is treated as a new one.
XEVTReinfJobSettings JobSettings() {
  // The result is a copy, so callers can read from it even when the job has no settings of its
  // own.
  const XEVTReinfJobSettings* settings = REINF_JOBSET();
  return settings ? *settings : XEVTReinfJobSettings();
}

GzDbObjectId JobDescriptionStyle(std::int32_t kind) {
  // The same number serves twice: it selects the kind in the document and finds the style's name
  // in the job settings.
  return NamedStyle(DESC_BAR(), kind, JobSettings().descriptionStyles[kind]);
}

void InitializeAdjoiningElementsByDefaults(XevrDgStyle& style) {
  const double distance = JobLengths().adjoining;
  for (const ElementDefaults& element : kElements) {
    // The lookup gives null for an unknown type and its result is used directly, so a row of
    // kElements must name a type that the part holds.
    auto& distances = style.AdjoiningElementsStyle().AEDataForElement(element.type)->distances;
    // A floor slab has {0, 0, 1, 1}, which gives 0, 0, 500 and 500 in a metric job.
    for (std::size_t i = 0; i < distances.size(); ++i) distances[i] = element.adjoining[i] * distance;
  }
}

void InitializeSectionViewParametersByDefaults(XevrDgStyle& style) {
  // One record is prepared here and copied to the element types below, so the style lookups run
  // once and not once per type.
  XevrDgStyleDataSVP record;
  XevrDgStyleDataSVPForTabSection& section = record.SVPDataForTabSection();
  XevrDgStyleDataSVPForTabView& view = record.SVPDataForTabView();

  section.axisStyle = view.axisStyle = DefaultSymbolStyle(XevtObj::kAxisStyle);
  section.coteStyle = view.coteStyle = DefaultSymbolStyle(XevtObj::kCoteStyle);
  section.sectionStyle = DefaultSymbolStyle(XevtObj::kSectionStyle);
  view.textStyle = XevtDictUtil::GetStandardTextStyleId(nullptr);
  record.SVPDataForCommon().barDescriptionStyle = JobDescriptionStyle(kSectionViewDescription);

  section.length1 = JobLengths().section1;
  section.flag2 = section.flag3 = section.flag5 = section.flag7 = true;
  section.lastFlags = view.lastFlags = {true, true, false, true};

  view.setting1 = 2;
  view.length2 = JobLengths().view2;
  view.scaleTitle = L"Scale {%Scale}";
  view.colour.setColorIndex(1);
  view.length7 = JobLengths().view7;
  view.flag8 = view.flag10 = true;

  for (const ElementDefaults& element : kElements) {
    // Only the title differs between the copies; it is overwritten on each pass before the record
    // is assigned.
    view.title = element.title;
    *style.SectionViewPrametersStyle().SVPDataForElement(element.type) = record;
  }
}

void InitializeDrawingLayoutByDefaults(XevrDgStyle& style) {
  XevrDgStyleCommonDataDL position;
  // The members not set here keep their initial zero or false, so length6 starts at 0 and the
  // later scaling leaves it there.
  position.setting3 = position.setting5 = 1;

  for (const ElementDefaults& element : kElements) {
    XevrDgStyleDataDL& layout = *style.DrawingLayoutStyle().DLDataForElement(element.type);
    for (std::int32_t i = 0; i < XevrDgStyleDataDL::kAlignCount; ++i) {
      // Code and scale are replaced for each position, and the two settings above are carried
      // through to all of them.
      position.viewCode = element.views[i].code;
      position.scale = element.views[i].scale;
      layout.CDDLDataForAlign(XevrDgStyleDataDL::eAlign{i}) = position;
    }
  }
}

// Gives every element type of the part this record, with this view in each of its places.
template <class Record>
void FillAll(auto& part, Record& record, const auto& view) {
  // The views go into the caller's record first, because the whole record is then copied to each
  // element type. Its other members must be set before the call.
  for (std::int32_t i = 0; i < Record::kViewCount; ++i) record.CDDDataForView(typename Record::eView{i}) = view;
  for (const ElementDefaults& element : kElements) *part.SDDataForElement(element.type) = record;
}

}  // namespace

// Writes through DimensioningStyle(), so the style must be open for writing, as it is while its
// fields are being read.
void InitializeDimensioningByDefaults(XevrDgStyle& style) {
  XevrDgStyleDimensioningViewCommonData view;
  view.flag1 = view.flag4 = view.flag6 = view.flag9 = view.flag10 = true;
  view.setting2 = view.setting3 = 1;

  XevrDgStyleDataD record;
  record.dimensionStyle = XevtDictUtil::GetCurrentDimStyleId(nullptr);
  record.length2 = JobLengths().dimensioning2;
  record.length3 = JobLengths().dimensioning3;
  FillAll(style.DimensioningStyle(), record, view);
}

void InitializeReinfDescByDefaults(XevrDgStyle& style) {
  XevrDgStyleReinfDescViewCommonData view;
  // Both lengths get the same value, 10 mm or 0.4 inches.
  view.lengths.fill(JobLengths().description);
  view.settings = {0, 0, 2, 2, 0, 0};
  // The first two styles are of the same kind; the second takes its name from a separate job
  // setting instead of the list by kind.
  view.descriptionStyles = {
      JobDescriptionStyle(kViewDescription1And2),
      NamedStyle(DESC_BAR(), kViewDescription1And2, JobSettings().secondBarDescriptionStyle),
      JobDescriptionStyle(kViewDescription3),
      JobDescriptionStyle(kViewDescription4),
  };

  XevrDgStyleDataRD record;
  record.flag1 = record.flag4 = true;
  record.descriptionStyle = JobDescriptionStyle(kElementDescription);
  // The table style comes from the table document, unlike the description styles, which come from
  // DESC_BAR().
  record.tableStyle = NamedStyle(DESC_TAB(), kElementTable, JobSettings().tableStyles[kElementTable]);
  FillAll(style.ReinfDescStyle(), record, view);
}

// The scaling comes last because the steps write plain millimetres or inches; a step run after it
// would put unscaled lengths back.
bool XevrDgUtil::_protected::InitializeXevrDgStyleByDefaults(XevrDgStyle* style) {
  if (!style) return false;
  InitializeAdjoiningElementsByDefaults(*style);
  InitializeSectionViewParametersByDefaults(*style);
  InitializeDrawingLayoutByDefaults(*style);
  InitializeDimensioningByDefaults(*style);
  InitializeReinfDescByDefaults(*style);

  const XEVTString unit = JobSettings().lengthUnit;
  // With another unit, such as millimetres or inches, the lengths stay as filled and the call has
  // succeeded.
  if (unit != L"m" && unit != L"cm") return true;
  double factor = 1;
  // For "m" the factor is 0.001, so a description length of 10 becomes 0.01, while an adjoining
  // distance of 500 stays 500.
  if (!ConvertLengthValue(L"mm", unit, 1, factor)) return false;
  style->ScaleObject(factor, true);
  return true;
}
