#include "XEVTSymbolObj/records/XevtAStyleRecords.h"

#include "XEVTSymbolObj/SymbolNumbers.h"

namespace {

// A row is: parameter, member, interchange group, first version that stores it.
using Field = XevtTableRecord::Field;
using Layout = XevtTableRecord::Layout;
constexpr std::int16_t kNoGroup = XevtTableRecord::kNoGroup;

constexpr Field kTabletFields[] = {
    {XevtPar::kColour, &XevtAStyleDescTablet::colour, 91},
    {XevtPar::kShape, &XevtAStyleDescTablet::shape, 92},
    {XevtPar::kSize, &XevtAStyleDescTablet::size, 40},
    {XevtPar::kLineWeight, &XevtAStyleDescTablet::lineWeight, 93},
};
constexpr Layout kTablet{L"XEVT_STYLE_DESCTABLET", 1, LqfSupport::kReadOnly, kTabletFields};

constexpr Field kAxisFields[] = {
    {XevtPar::kColour, &XevtAStyleAxis::colour, 91},
    {XevtPar::kLineWeight, &XevtAStyleAxis::lineWeight, 92},
    {XevtPar::kLinetypeName, &XevtAStyleAxis::linetypeName, 1},
    {XevtPar::kBeginTabletVisible, &XevtAStyleAxis::beginTabletVisible, kNoGroup, 2},
    {XevtPar::kEndTabletVisible, &XevtAStyleAxis::endTabletVisible, kNoGroup, 2},
    {XevtPar::kBeginTabletUseUserAngle, &XevtAStyleAxis::beginTabletUseUserAngle, kNoGroup, 3},
    {XevtPar::kEndTabletUseUserAngle, &XevtAStyleAxis::endTabletUseUserAngle, kNoGroup, 3},
};
constexpr Layout kAxis{L"XEVT_STYLE_AXIS", 3, LqfSupport::kReadOnly, kAxisFields};

constexpr Field kCoteFields[] = {
    {XevtPar::kColour, &XevtAStyleCote::colour, 91},
    {XevtPar::kSymbol, &XevtAStyleCote::symbol, 92},
    {XevtPar::kLineWeight, &XevtAStyleCote::lineWeight, 93},
    {XevtPar::kHasAddLine, &XevtAStyleCote::hasAddLine, 94},
    {XevtPar::kSize, &XevtAStyleCote::size, 40},
    {XevtPar::kPlusSign, &XevtAStyleCote::plusSign, 95, 2},
    {XevtPar::kSuppressTrailingZeros, &XevtAStyleCote::suppressTrailingZeros, 96, 3},
};
constexpr Layout kCote{L"XEVT_STYLE_COTE", 3, LqfSupport::kReadOnly, kCoteFields};

constexpr Field kLevelFields[] = {
    {XevtPar::kColour, &XevtAStyleLevel::colour, 91},
    {XevtPar::kSymbol, &XevtAStyleLevel::symbol, 92},
    {XevtPar::kLineWeight, &XevtAStyleLevel::lineWeight, 93},
    {XevtPar::kSize, &XevtAStyleLevel::size, 40},
    {XevtPar::kPlusSign, &XevtAStyleLevel::plusSign, 94},
    {XevtPar::kSuppressTrailingZeros, &XevtAStyleLevel::suppressTrailingZeros, 95},
    {XevtPar::kHasAddLine, &XevtAStyleLevel::hasAddLine, 96, 2},
};
constexpr Layout kLevel{L"XEVT_STYLE_LEVEL", 2, LqfSupport::kReadAndWrite, kLevelFields};

constexpr Field kSectionMarkFields[] = {
    {XevtPar::kColour, &XevtAStyleSectionMark::colour, 91},
    {XevtPar::kShape, &XevtAStyleSectionMark::shape, 92},
    {XevtPar::kSize, &XevtAStyleSectionMark::size, 40},
    {XevtPar::kLineWeight, &XevtAStyleSectionMark::lineWeight, 93},
    {XevtPar::kArrow, &XevtAStyleSectionMark::arrow, 1},
};
constexpr Layout kSectionMark{L"XEVT_STYLE_SECTION_MARK", 1, LqfSupport::kReadOnly, kSectionMarkFields};

constexpr Field kSectionDescFields[] = {
    {XevtPar::kColour, &XevtAStyleSectionDesc::colour, 91},
    {XevtPar::kLineWeight, &XevtAStyleSectionDesc::lineWeight, 92},
    {XevtPar::kUnderline, &XevtAStyleSectionDesc::underline, 70},
    {XevtPar::kHasPrefix, &XevtAStyleSectionDesc::hasPrefix, 71},
    {XevtPar::kPrefix, &XevtAStyleSectionDesc::prefix, 1},
};
constexpr Layout kSectionDesc{L"XEVT_STYLE_SECTION_DESC", 1, LqfSupport::kReadOnly, kSectionDescFields};

constexpr Field kHoleFields[] = {
    {XevtPar::kColour, &XevtAStyleHoleSymbol::colour},
    {XevtPar::kLineWeight, &XevtAStyleHoleSymbol::lineWeight},
    {XevtPar::kFillColour, &XevtAStyleHoleSymbol::fillColour},
    {XevtPar::kHoleOrientation, &XevtAStyleHoleSymbol::orientation},
    {XevtPar::kAngle, &XevtAStyleHoleSymbol::angle},
    {XevtPar::kHoleOffset, &XevtAStyleHoleSymbol::offset},
    {XevtPar::kIsFill, &XevtAStyleHoleSymbol::isFill},
};
constexpr Layout kHole{L"XEVT_STYLE_HOLESYMBOL", 1, LqfSupport::kNone, kHoleFields};

constexpr Field kHoleCastFields[] = {
    {XevtPar::kColour, &XevtAStyleHoleCastSymbol::colour},
    {XevtPar::kLineWeight, &XevtAStyleHoleCastSymbol::lineWeight},
    {XevtPar::kFillColour, &XevtAStyleHoleCastSymbol::fillColour},
    {XevtPar::kHoleSymbolType, &XevtAStyleHoleCastSymbol::symbolType},
};
constexpr Layout kHoleCast{L"XEVT_STYLE_HOLECASTSYMBOL", 1, LqfSupport::kNone, kHoleCastFields};

constexpr Field kLineFields[] = {
    {XevtPar::kVisible, &XevtAStyleVerticalSectionLine::visible},
    {XevtPar::kLinetype, &XevtAStyleVerticalSectionLine::linetype},
    {XevtPar::kColour, &XevtAStyleVerticalSectionLine::colour},
    {XevtPar::kLineWeight, &XevtAStyleVerticalSectionLine::lineWeight},
};
constexpr Layout kLine{L"XEVT_STYLE_VERTICAL_SECTION", 1, LqfSupport::kRefused, kLineFields};

constexpr Field kJunctionFields[] = {
    {XevtPar::kVisible, &XevtAStyleVerticalSectionJunction::visible},
    {XevtPar::kSymbolKind, &XevtAStyleVerticalSectionJunction::symbolKind},
    {XevtPar::kColour, &XevtAStyleVerticalSectionJunction::colour},
    {XevtPar::kLineWeight, &XevtAStyleVerticalSectionJunction::lineWeight},
    {XevtPar::kSize, &XevtAStyleVerticalSectionJunction::size},
};
constexpr Layout kJunction{L"XEVT_STYLE_VERTICAL_SECTION", 1, LqfSupport::kRefused, kJunctionFields};

constexpr Field kPositionFields[] = {{XevtPar::kDescriptionPosition, &XevtAStyleDescriptionPosition::position}};
constexpr Layout kPosition{L"XEVT_STYLE_DESCIPTION_POSITION", 1, LqfSupport::kNone, kPositionFields};

constexpr Field kDetailPositionFields[] = {{XevtPar::kDescriptionPosition, &XevtADetailMarkDescPosition::position}};
constexpr Layout kDetailPosition{L"XEVT_STYLE_DETAIL_MARK_DESCIPTION_POSITION", 1, LqfSupport::kNone,
                                 kDetailPositionFields, /*shortVersion=*/true};

constexpr Field kActionFields[] = {{XevtPar::kMove, &XevtAStyleAction::move}};
constexpr Layout kAction{L"XEVT_OBJ_NOT_SERIALIZED", XevtTableRecord::kNeverFiled, LqfSupport::kNone, kActionFields};

}  // namespace

XevtAStyleDescTablet::XevtAStyleDescTablet() : XevtTableRecord(kTablet) {}
XevtAStyleAxis::XevtAStyleAxis() : XevtTableRecord(kAxis) {}
XevtAStyleCote::XevtAStyleCote() : XevtAStyleElevation(kCote) {}
XevtAStyleLevel::XevtAStyleLevel() : XevtAStyleElevation(kLevel) {}
XevtAStyleSectionMark::XevtAStyleSectionMark() : XevtTableRecord(kSectionMark) {}
XevtAStyleSectionDesc::XevtAStyleSectionDesc() : XevtTableRecord(kSectionDesc) {}
XevtAStyleHoleSymbol::XevtAStyleHoleSymbol() : XevtTableRecord(kHole) {}
XevtAStyleHoleCastSymbol::XevtAStyleHoleCastSymbol() : XevtTableRecord(kHoleCast) {}
XevtAStyleVerticalSectionLine::XevtAStyleVerticalSectionLine() : XevtTableRecord(kLine) {}
XevtAStyleVerticalSectionJunction::XevtAStyleVerticalSectionJunction() : XevtTableRecord(kJunction) {}
XevtAStyleDescriptionPosition::XevtAStyleDescriptionPosition() : XevtTableRecord(kPosition) {}
XevtADetailMarkDescPosition::XevtADetailMarkDescPosition() : XevtTableRecord(kDetailPosition) {}
XevtAStyleAction::XevtAStyleAction() : XevtTableRecord(kAction) {}

void XevtAStyleAxis::Upgrade(std::int32_t storedVersion) {
  if (storedVersion < 2) {
    beginTabletVisible = 0;
    endTabletVisible = 1;
  }
  if (storedVersion < 3) beginTabletUseUserAngle = endTabletUseUserAngle = 0;
}
