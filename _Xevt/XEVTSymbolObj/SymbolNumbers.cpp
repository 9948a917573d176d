#include "XEVTSymbolObj/SymbolNumbers.h"

#include "XeVTCore/XEVTObjectMaps.h"

namespace {

struct NamedNumber {
  const wchar_t* name;
  std::int32_t number;
};

constexpr NamedNumber kObjects[] = {
    {L"XEVT_OBJ_SYMBOL_STYLE_AXIS", XevtObj::kAxisStyle},
    {L"XEVT_OBJ_SYMBOL_STYLE_COTE", XevtObj::kCoteStyle},
    {L"XEVT_OBJ_SYMBOL_STYLE_LEVEL", XevtObj::kLevelStyle},
    {L"XEVT_OBJ_SYMBOL_STYLE_SECTION", XevtObj::kSectionStyle},
    {L"XEVT_OBJ_SYMBOL_STYLE_SECTION_DESC", XevtObj::kSectionDescStyle},
    {L"XEVT_OBJ_SYMBOL_STYLE_SECTION_MARK", XevtObj::kSectionMarkStyle},
    {L"XEVT_OBJ_SYMBOL_STYLE_VERTICAL_SECTION", XevtObj::kVerticalSectionStyle},
    {L"XEVT_OBJ_SYMBOL_STYLE_DETAIL", XevtObj::kDetailMarkStyle},
    {L"XEVT_OBJ_SYMBOL_STYLE_HOLE", XevtObj::kHoleStyle},
    {L"XEVT_OBJ_SYMBOL_STYLE_HOLECAST", XevtObj::kHoleCastStyle},
    {L"XEVT_OBJ_SYMBOL_STYLE_PLATE_MAIN_DIRECTION", XevtObj::kPlateMainDirectionStyle},
    {L"XEVT_OBJ_SYMBOL_AXIS", XevtObj::kAxis},
    {L"XEVT_OBJ_SYMBOL_SECTION", XevtObj::kSection},
    {L"XEVT_OBJ_SYMBOL_SECTION_DESC", XevtObj::kSectionDesc},
    {L"XEVT_OBJ_SYMBOL_SECTION_MARK", XevtObj::kSectionMark},
    {L"XEVT_OBJ_SYMBOL_COTE", XevtObj::kCote},
    {L"XEVT_OBJ_SYMBOL_LEVEL", XevtObj::kLevel},
    {L"XEVT_OBJ_SYMBOL_HOLE", XevtObj::kHole},
    {L"XEVT_OBJ_SYMBOL_HOLE_CAST", XevtObj::kHoleCast},
};

constexpr NamedNumber kAttributes[] = {
    {L"XEVT_ATT_DESC_TEXT", XevtAtt::kDescText},
    {L"XEVT_ATT_DESC_TABLET", XevtAtt::kDescTablet},
    {L"XEVT_ATT_AXIS", XevtAtt::kAxis},
    {L"XEVT_ATT_BASELEVEL", XevtAtt::kBaseLevel},
    {L"XEVT_ATT_COTE", XevtAtt::kCote},
    {L"XEVT_ATT_LEVEL", XevtAtt::kLevel},
    {L"XEVT_ATT_SINGLE_COTE", XevtAtt::kSingleCote},
    {L"XEVT_ATT_UNIT", XevtAtt::kUnit},
    {L"XEVT_ATT_SECTION_MARK_STYLE", XevtAtt::kSectionMarkStyle},
    {L"XEVT_ATT_SECTION_MARK_TEXT", XevtAtt::kSectionMarkText},
    {L"XEVT_ATT_SECTION_DESC_STYLE", XevtAtt::kSectionDescStyle},
    {L"XEVT_ATT_SECTION_DESC_TEXT", XevtAtt::kSectionDescText},
    {L"XEVT_ATT_NAME", XevtAtt::kName},
    {L"XEVT_ATT_SECTION_MARK", XevtAtt::kSectionMark},
    {L"XEVT_ATT_SECTION_DESC", XevtAtt::kSectionDesc},
    {L"XEVT_ATT_DEFAULT_STYLE_NAME", XevtAtt::kDefaultStyleName},
    {L"XEVT_ATT_COTE_IGNORE_MOVE", XevtAtt::kCoteIgnoreMove},
    {L"XEVT_ATT_NUMBER_DATA", XevtAtt::kNumberData},
    {L"XEVT_ATT_POINTER", XevtAtt::kPointer},
    {L"XEVT_ATT_SYMBOL_BEHAVIOR", XevtAtt::kSymbolBehavior},
    {L"XEVT_ATT_REFRESH", XevtAtt::kRefresh},
    {L"XEVT_ATT_HOLE_SYMBOL_STYLE", XevtAtt::kHoleSymbolStyle},
    {L"XEVT_ATT_HOLECAST_SYMBOL_STYLE", XevtAtt::kHoleCastSymbolStyle},
    {L"XEVT_ATT_LINE", XevtAtt::kLine},
    {L"XEVT_ATT_JUNCTION", XevtAtt::kJunction},
    {L"XEVT_ATT_DESCRIPTION_POSITION", XevtAtt::kDescriptionPosition},
    {L"XEVT_ATT_ACTION", XevtAtt::kAction},
    {L"XEVT_ATT_SYMBOL_MAIN_DIRECTION_STYLE", XevtAtt::kSymbolMainDirectionStyle},
};

constexpr NamedNumber kParameters[] = {
    {L"XEVT_PAR_SYMBOL", XevtPar::kSymbol},
    {L"XEVT_PAR_HAS_ADDLINE", XevtPar::kHasAddLine},
    {L"XEVT_PAR_PLUS_SIGN", XevtPar::kPlusSign},
    {L"XEVT_PAR_SUPPRESS_TRAILING_ZEROS", XevtPar::kSuppressTrailingZeros},
    {L"XEVT_PAR_COTE_ISMAIN", XevtPar::kCoteIsMain},
    {L"XEVT_PAR_COTE_ISINVERTED", XevtPar::kCoteIsInverted},
    {L"XEVT_PAR_COTE_LEVEL", XevtPar::kCoteLevel},
    {L"XEVT_PAR_MM_PER_MODEL_UNIT", XevtPar::kMmPerModelUnit},
    {L"XEVT_PAR_POS_MIN", XevtPar::kPosMin},
    {L"XEVT_PAR_POS_MAX", XevtPar::kPosMax},
    {L"XEVT_PAR_POS_FIRST_FREE", XevtPar::kPosFirstFree},
    {L"XEVT_PAR_POS_FIRST_MAX_FREE", XevtPar::kPosFirstMaxFree},
    {L"XEVT_PAR_POS_NEXT", XevtPar::kPosNext},
    {L"XEVT_PAR_POS_NEXT_FREE", XevtPar::kPosNextFree},
    {L"XEVT_PAR_NUMBER", XevtPar::kNumber},
    {L"XEVT_PAR_ARROW", XevtPar::kArrow},
    {L"XEVT_PAR_UNDERLINE", XevtPar::kUnderline},
    {L"XEVT_PAR_HAS_PREFIX", XevtPar::kHasPrefix},
    {L"XEVT_PAR_PREFIX", XevtPar::kPrefix},
    {L"XEVT_PAR_TXT_POINT", XevtPar::kTextPoint},
    {L"XEVT_PAR_TXT_ANGLE", XevtPar::kTextAngle},
    {L"XEVT_PAR_HAS_DESC", XevtPar::kHasDesc},
    {L"XEVT_PAR_ISINVERTED", XevtPar::kIsInverted},
    {L"XEVT_PAR_NUMBER_LONG", XevtPar::kNumberLong},
    {L"XEVT_PAR_HOLE_OFFSET", XevtPar::kHoleOffset},
    {L"XEVT_PAR_IS_FILL", XevtPar::kIsFill},
    {L"XEVT_PAR_FILLCOLOR", XevtPar::kFillColour},
    {L"XEVT_PAR_HOLE_SYMB_ORIENT", XevtPar::kHoleOrientation},
    {L"XEVT_PAR_HOLE_SYMB_TYPE", XevtPar::kHoleSymbolType},
    {L"XEVT_PAR_VISIBLE", XevtPar::kVisible},
    {L"XEVT_PAR_BEGIN_TABLET_VISIBLE", XevtPar::kBeginTabletVisible},
    {L"XEVT_PAR_END_TABLET_VISIBLE", XevtPar::kEndTabletVisible},
    {L"XEVT_PAR_BEGIN_TABLET_USE_USER_ANGLE", XevtPar::kBeginTabletUseUserAngle},
    {L"XEVT_PAR_END_TABLET_USE_USER_ANGLE", XevtPar::kEndTabletUseUserAngle},
    {L"XEVT_PAR_TYPE", XevtPar::kLinetype},
    {L"XEVT_PAR_SYMBOL_KIND", XevtPar::kSymbolKind},
    {L"XEVT_PAR_DESCRIPTION_POSITION", XevtPar::kDescriptionPosition},
    {L"XEVT_PAR_MOVE", XevtPar::kMove},
    {L"XEVT_PAR_ENDING_KIND", XevtPar::kEndingKind},
};

constexpr NamedNumber kTemporaryStyleParameters[] = {
    {L"XEVT_PAR_STYLE_CATEGORY", XevtPar::kStyleCategory},
    {L"XEVT_PAR_STYLE_CURRENT", XevtPar::kStyleCurrent},
    {L"XEVT_PAR_STYLE_ENABLE_HOLE", XevtPar::kStyleEnableHole},
    {L"XEVT_PAR_STYLENAME", XevtPar::kStyleName},
};

}  // namespace

void RegisterSymbolNames() {
  XEVTObjectMaps& maps = *GetObjectMaps(kContextCommon);
  for (const auto& [name, number] : kObjects) maps.RegisterObj(name, number);
  for (const auto& [name, number] : kAttributes) maps.RegisterAttr(name, number);
  for (const auto& [name, number] : kParameters) maps.RegisterPar(name, number);

  maps.RegisterObj(L"XEVT_OBJ_SYMBOL_STYLES_TEMP", XevtObj::kTemporaryStyles);
  maps.RegisterAttr(L"XEVT_ATT_SYMBOL_STYLES_TEMP", XevtAtt::kTemporaryStyles);
  for (const auto& [name, number] : kTemporaryStyleParameters) maps.RegisterPar(name, number);
}

const wchar_t* SymbolObjectName(std::int32_t number) { return GetObjectMaps(kContextCommon)->Num2Obj(number).c_str(); }
