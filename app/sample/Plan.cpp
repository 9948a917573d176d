// One storey of a small building and a cut through it, in millimetres, for printing at 1:100. The concrete is plain
// lines and fills of the host; everything else is a symbol, filled through its attribute records as a command would.

#include <initializer_list>
#include <memory>
#include <numbers>

#include "EkCommon/Opened.h"
#include "EkCommon/Text.h"
#include "Tessary/GzDbCurve.h"
#include "Tessary/GzDbHatch.h"
#include "XEVTSymbolObj/axes/XevtSymbolAxis.h"
#include "XEVTSymbolObj/levels/XevtSymbolCote.h"
#include "XEVTSymbolObj/levels/XevtSymbolLevel.h"
#include "XEVTSymbolObj/sections/XevtSymbolSectionDesc.h"
#include "XEVTSymbolObj/sections/XevtSymbolSectionMark.h"
#include "app/Failure.h"
#include "app/FormworkSymbols.h"
#include "app/sample/Sample.h"

namespace {

constexpr double kScale = 1.0 / 100;
// The last entries here and in kAxesY equal kLength and kWidth, so that the outer walls stand on
// axes; change them together. Entries 1 to 3 also place the columns, in the plan and in the cut.
constexpr double kAxesX[] = {0, 6000, 12000, 18000, 24000};
constexpr double kAxesY[] = {0, 5000, 10000};
constexpr double kLength = 24000;
constexpr double kWidth = 10000;
// Walls and columns are centred on their axes, so a wall is 300 thick and a column 400 square.
constexpr double kHalfWall = 150;
constexpr double kHalfColumn = 200;
constexpr double kSlab = 250;
constexpr double kStorey = 3200;
// The cut's roof comes to -9000 + 3200 = -5800 and its title to -4500, which keeps both below the
// plan, whose axes reach down to -1600.
constexpr double kCutGround = -9000;  // Where level 0 of the cut is drawn.

constexpr std::int32_t kRed = 1;
constexpr std::int32_t kBlue = 5;
constexpr std::int32_t kConcreteGrey = 253;
constexpr std::int32_t kThin = 18;
constexpr std::int32_t kBold = 35;
constexpr std::int32_t kMetres = 3;
constexpr const wchar_t* kDashDot = L"DashDot";

// Corners run anticlockwise from the lower left as long as left < right and bottom < top, which
// nothing here checks. Corners() leaves the loop open with four points; Outline() repeats the
// first to close it.
struct Box {
  double left, bottom, right, top;

  GzGePoint2dArray Corners() const { return {{left, bottom}, {right, bottom}, {right, top}, {left, top}}; }
  XevtGe::Polyline Outline() const {
    GzGePoint2dArray points = Corners();
    points.push_back(points.front());
    return XevtGe::Polyline(points);
  }
};

// Puts the entity into the model space of the working drawing. The pointer keeps ownership until
// the append has succeeded; from then on the database owns the entity, so it is released and
// closed, not deleted. Callers must read what they need from a symbol before they hand it over.
GzDbObjectId Append(std::unique_ptr<GzDbEntity> entity) {
  const Opened<GzDbBlockTableRecord> model(WorkingDatabase()->modelSpaceId(), GzDb::kForWrite);
  GzDbObjectId id;
  Require(model && model->appendGzDbEntity(id, entity.get()) == Gzad::eOk, "add to the plan");
  entity.release()->close();
  return id;
}

// The value goes to SetValue in the very type that the caller passes, so a real number is written
// 30.0 and an enumerator is turned into std::int32_t first. The index picks one of several records
// of an attribute, and those must have been made with SetAttrNum.
void Set(EkIData& data, std::int32_t attribute, std::int32_t parameter, auto value, int index = kNoIndex) {
  Require(data.SetValue(attribute, parameter, value, index), "set parameter " + std::to_string(parameter));
}

template <class Symbol>
std::unique_ptr<Symbol> NewSymbol() {
  auto symbol = std::make_unique<Symbol>();
  Require(symbol != nullptr, "make a symbol");
  // The defaults come before any attribute, so that what is set here and by the caller has the
  // last word.
  symbol->setDatabaseDefaults();
  Set(*symbol, XevtAtt::kScale, XevtPar::kScale, kScale);
  return symbol;
}

void AddEdges(const Box& box, std::int32_t weight) {
  // Five points for four sides: the last repeats the first to close the outline.
  auto edges = std::make_unique<GzDbPolyline>(GzGePoint3dArray{{box.left, box.bottom, 0},
                                                               {box.right, box.bottom, 0},
                                                               {box.right, box.top, 0},
                                                               {box.left, box.top, 0},
                                                               {box.left, box.bottom, 0}});
  edges->setLineWeight(static_cast<GzDb::LineWeight>(weight));
  Append(std::move(edges));
}

// Concrete that the drawing cuts through.
void AddConcrete(std::initializer_list<Box> boxes) {
  for (const Box& box : boxes) {
    auto fill = std::make_unique<GzDbHatch>(GzGiFill{.loops = {{box.Corners(), {0, 0, 0, 0}}}});
    fill->setColourIndex(kConcreteGrey);
    Append(std::move(fill));
    // Added after the fill, so that the bold edge is drawn over the grey and not hidden by it.
    AddEdges(box, kBold);
  }
}

void AddDashDot() {
  const Opened<GzDbLinetypeTable> table(WorkingDatabase()->symbolTableId(GzDbLinetypeTable::desc()), GzDb::kForWrite);
  auto linetype = std::make_unique<GzDbLinetypeTableRecord>();
  linetype->setName(kDashDot);
  // A positive length is a dash and a negative one a gap: 800 drawn, 150 left out, 50 drawn, 150
  // left out, a pattern of 1150 that repeats.
  linetype->setDashes({800, -150, 50, -150});
  GzDbObjectId id;
  Require(table && table->add(id, linetype.get()) == Gzad::eOk, "add a line type");
  linetype.release()->close();
}

// Gives the name that the numbering chose.
std::string AddAxis(const GzGePoint3d& begin, const GzGePoint3d& end, std::int32_t numberKind) {
  std::unique_ptr<XevtSymbolAxis> axis(XevtSymbolAxis::Create(/*arc=*/false, /*movable=*/true));
  // Makes the two point records that indices 0 and 1 fill below.
  Require(axis && axis->SetAttrNum(XevtAtt::kPoint, 2), "make an axis");
  Set(*axis, XevtAtt::kPoint, XevtPar::kPoint, begin, 0);
  Set(*axis, XevtAtt::kPoint, XevtPar::kPoint, end, 1);
  Set(*axis, XevtAtt::kDescPoint, XevtPar::kPoint, begin);
  Set(*axis, XevtAtt::kEndDescPoint, XevtPar::kPoint, end);

  EkIData& style = *axis->GetDescStyle();
  Set(style, XevtAtt::kDescText, XevtPar::kNumberKind, numberKind);
  Set(style, XevtAtt::kAxis, XevtPar::kLinetypeName, kDashDot);
  Set(style, XevtAtt::kAxis, XevtPar::kColour, kRed);
  Set(style, XevtAtt::kAxis, XevtPar::kLineWeight, kThin);
  Set(style, XevtAtt::kDescTablet, XevtPar::kLineWeight, kThin);
  // Read before Append, which takes the axis away.
  std::string name = ek_text::ToUtf8(axis->GetAxisDescription());
  Append(std::move(axis));
  return name;
}

std::string AddGrid() {
  constexpr double kOverhang = 1600;
  // The axes refer to this line type by name, so it has to be in the drawing before the first of
  // them.
  AddDashDot();
  std::string names;
  for (const double x : kAxesX) {
    // Each name brings its own leading space, so DrawPlan can put the list straight after a word.
    // The axes are added from left to right, then from bottom to top, and the numbering meets them
    // in that order.
    names += " " + AddAxis({x, -kOverhang, 0}, {x, kWidth + kOverhang, 0}, EkEDescription::kArabic);
  }
  for (const double y : kAxesY) {
    names += " " + AddAxis({-kOverhang, y, 0}, {kLength + kOverhang, y, 0}, EkEDescription::kLargeLetter);
  }
  return names;
}

void AddHoleCast(const Box& opening) {
  auto cast = NewSymbol<SampleHoleCast>();
  cast->AddPolyline(opening.Outline());
  const double middle = (opening.bottom + opening.top) / 2;
  // The path is the centre line of the wall that the opening breaks: for an opening from -150 to
  // 150 the middle is 0, and the path runs the whole length of the building there.
  cast->SetPath({{0, middle, 0}, {kLength, middle, 0}});
  Set(cast->Style(), XevtAtt::kHoleCastSymbolStyle, XevtPar::kColour, kBlue);
  Set(cast->Style(), XevtAtt::kHoleCastSymbolStyle, XevtPar::kFillColour, kBlue);
  Append(std::move(cast));
  AddEdges(opening, kThin);
}

void AddHole(const Box& opening) {
  auto hole = NewSymbol<SampleHole>();
  hole->AddPolyline(opening.Outline());
  Set(hole->Style(), XevtAtt::kHoleSymbolStyle, XevtPar::kHoleOffset, 0.8);
  Set(hole->Style(), XevtAtt::kHoleSymbolStyle, XevtPar::kColour, kBlue);
  Set(hole->Style(), XevtAtt::kHoleSymbolStyle, XevtPar::kFillColour, kBlue);
  Append(std::move(hole));
  AddEdges(opening, kBold);
}

void AddWallsAndColumns() {
  const Box opening{7800, -kHalfWall, 10200, kHalfWall};
  // The lower wall is left out between 7800 and 10200, where the hole cast goes. The long walls
  // start and stop at the inner faces of the end walls, at 150 and 23850, so that the boxes meet
  // without overlapping.
  AddConcrete({{kHalfWall, -kHalfWall, opening.left, kHalfWall},
               {opening.right, -kHalfWall, kLength - kHalfWall, kHalfWall},
               {kHalfWall, kWidth - kHalfWall, kLength - kHalfWall, kWidth + kHalfWall},
               {-kHalfWall, -kHalfWall, kHalfWall, kWidth + kHalfWall},
               {kLength - kHalfWall, -kHalfWall, kLength + kHalfWall, kWidth + kHalfWall}});
  AddHoleCast(opening);
  for (const double x : {kAxesX[1], kAxesX[2], kAxesX[3]}) {
    // For the axis at 6000 this is a square from 5800 to 6200, and from 4800 to 5200 on the middle
    // axis.
    AddConcrete({{x - kHalfColumn, kAxesY[1] - kHalfColumn, x + kHalfColumn, kAxesY[1] + kHalfColumn}});
  }
}

void AddPlateDirection(const GzGePoint3d& centre, XevtSymbolPlateMainDirection::SymbolTypeEnum type) {
  auto plate = NewSymbol<SamplePlateDirection>();
  plate->SetCrossInsertionPoint(centre);
  // In radians, a quarter turn.
  plate->SetCrossAngle(std::numbers::pi / 2);
  plate->SetSymbolType(type);
  Set(*plate, XevtAtt::kStyle, XevtPar::kSize, 30.0);
  Set(*plate, XevtAtt::kStyle, XevtPar::kLineWeight, kBold);
  Append(std::move(plate));
}

// Of a cote or a level, whose own record is the given attribute of its style.
void SetElevationStyle(XevtSymbol& symbol, std::int32_t record, std::int32_t kind, double size) {
  EkIData& style = *symbol.GetDescStyle();
  Set(style, record, XevtPar::kSymbol, kind);
  Set(style, record, XevtPar::kSize, size);
  Set(style, record, XevtPar::kPlusSign, 1);
  Set(style, record, XevtPar::kHasAddLine, 1);
  Set(style, record, XevtPar::kLineWeight, kThin);
  Set(style, XevtAtt::kDescText, XevtPar::kSize, 3.0);
  // The plan is drawn in millimetres but heights are given in metres, so a storey of 3200 stands
  // for 3.2.
  Set(style, XevtAtt::kDescText, XevtPar::kUnitKey, kMetres);
}

void AddLevel(const GzGePoint3d& point, double height) {
  constexpr std::int32_t kQuarteredCircle = 5;
  auto level = NewSymbol<XevtSymbolLevel>();
  SetElevationStyle(*level, XevtAtt::kLevel, kQuarteredCircle, 5);
  Set(*level, XevtAtt::kLevel, XevtPar::kPoint, point);
  // On the plan a point's y is a place on the floor and says nothing about height, so the height
  // is given outright, unlike in AddCotes.
  Set(*level, XevtAtt::kLevel, XevtPar::kCoteLevel, height);
  Append(std::move(level));
}

// The first is the main cote, at level 0; the symbol works the other levels out.
void AddCotes(std::initializer_list<GzGePoint3d> points) {
  constexpr std::int32_t kHalfFilledWithLeader = 2;
  auto cote = NewSymbol<XevtSymbolCote>();
  SetElevationStyle(*cote, XevtAtt::kCote, kHalfFilledWithLeader, 6);
  // One record for each point must exist before the loop sets them by index.
  Require(cote->SetAttrNum(XevtAtt::kSingleCote, static_cast<int>(points.size())), "make cotes");
  int index = 0;
  for (const GzGePoint3d& point : points) Set(*cote, XevtAtt::kSingleCote, XevtPar::kPoint, point, index++);
  Set(*cote, XevtAtt::kSingleCote, XevtPar::kCoteIsMain, 1, 0);
  // Comes once the points and the main cote are set, since the other levels are worked out from
  // them. In the cut, points at y -9000 and -5800 lie 3200 apart, which is the storey.
  cote->Refresh();
  Append(std::move(cote));
}

GzDbObjectId AddSectionMark(double y) {
  constexpr double kOverhang = 1200;
  auto mark = NewSymbol<XevtSymbolSectionMark>();
  Require(mark->SetAttrNum(XevtAtt::kSectionMark, 2), "make a section mark");
  // Both ends lie 1200 beyond the outer axes, clear of the walls, with the right one first. The
  // entity's id is given back because the title of the cut has to point to this mark.
  Set(*mark, XevtAtt::kSectionMark, XevtPar::kPoint, GzGePoint3d{kLength + kOverhang, y, 0}, 0);
  Set(*mark, XevtAtt::kSectionMark, XevtPar::kPoint, GzGePoint3d{-kOverhang, y, 0}, 1);
  Set(*mark->GetDescStyle(), XevtAtt::kSectionMarkStyle, XevtPar::kShape, std::int32_t{EkEDescription::kMarkArrow});
  Set(*mark->GetDescStyle(), XevtAtt::kSectionMarkStyle, XevtPar::kLineWeight, kBold);
  Set(*mark->GetDescStyle(), XevtAtt::kDescText, XevtPar::kNumberKind, std::int32_t{EkEDescription::kLargeLetter});
  mark->SetPolarTextPosition(0);
  return Append(std::move(mark));
}

// Gives the title, which follows from the mark.
std::string AddCut(GzDbObjectId mark) {
  const double roof = kCutGround + kStorey;
  // With the roof at -5800, the floor slab fills -9250 to -9000 and the roof slab -6050 to -5800.
  // The end walls stand between them, from -9000 to -6050, so no two boxes overlap.
  AddConcrete({{-kHalfWall, kCutGround - kSlab, kLength + kHalfWall, kCutGround},
               {-kHalfWall, roof - kSlab, kLength + kHalfWall, roof},
               {-kHalfWall, kCutGround, kHalfWall, roof - kSlab},
               {kLength - kHalfWall, kCutGround, kLength + kHalfWall, roof - kSlab}});
  for (const double x : {kAxesX[1], kAxesX[2], kAxesX[3]}) {
    // The cut at y 2500 does not pass through the columns, which stand at y 5000, so they get thin
    // edges and no fill.
    AddEdges({x - kHalfColumn, kCutGround, x + kHalfColumn, roof - kSlab}, kThin);
  }
  // The ground comes first, as AddCotes makes its first point the main cote.
  AddCotes({{kLength + 900, kCutGround, 0}, {kLength + 900, roof, 0}});

  auto title = NewSymbol<XevtSymbolSectionDesc>();
  Set(*title, XevtAtt::kSectionDesc, XevtPar::kPoint, GzGePoint3d{kLength / 2, roof + 1300, 0});
  Set(*title->GetDescStyle(), XevtAtt::kSectionDescStyle, XevtPar::kUnderline, 1);
  // The title's text follows from the mark, so this link has to be set before GetText, and the
  // text read before Append takes the title.
  Set(*title, XevtAtt::kPointer, XevtPar::kObjectId, mark);
  XEVTString text;
  title->GetText(text);
  Append(std::move(title));
  return ek_text::ToUtf8(text);
}

}  // namespace

// Draws into the working drawing, each part being added as soon as it is made, and gives a phrase
// for the report. That phrase holds the axis names and the title as the symbols themselves worked
// them out.
std::string DrawPlan() {
  AddWallsAndColumns();
  AddHole({19200, 6200, 22800, 8800});
  AddPlateDirection({3000, 7500, 0}, XevtSymbolPlateMainDirection::kMainAndCrossDirection);
  AddPlateDirection({15000, 7500, 0}, XevtSymbolPlateMainDirection::kMainDirection);
  AddLevel({8200, 7200, 0}, kStorey);
  AddLevel({20200, 2200, 0}, kStorey);
  const std::string axes = AddGrid();
  // The mark is in the drawing before AddCut starts, so the title has an entity to point to.
  const std::string cut = AddCut(AddSectionMark(2500));
  return "a floor plan with the grid axes" + axes + ", a cut through it titled " + cut +
         ", heights as cotes and levels, a hole, a hole cast and plate directions";
}
