/*
 * Ties each style class to what general code needs to handle it: its object number, class
 * descriptor, factory, dictionary key and the records that refer to drawing tables. Callers find a
 * row by index or by an object's runtime class and then work from the row, so they need no switch
 * over the classes. The rows are constants with static storage, so a returned pointer or span
 * stays valid for the whole run.
 */
#include "XEVTSymbolObj/styles/StyleKinds.h"

#include <algorithm>

#include "XEVTSymbolObj/styles/XevtSymbolStyles.h"

namespace {

template <class Style>
constexpr StyleKind Kind(const wchar_t* dataKey, StyleKind::References references = {}) {
  // Stores the address of desc, not its result, so the table can be a constant and the descriptor
  // is fetched only at lookup.
  return {Style::kObjectNumber, Style::desc, []() -> XevtBaseStyle* { return new Style; }, dataKey, references};
}

constexpr StyleKind kKinds[] = {
    Kind<XevtSymbolStyleAxis>(L"XEVT_OBJ_SYMBOL_AXIS_DATA",
                              {.textStyleNames = {XevtAtt::kDescText}, .linetypeNames = {XevtAtt::kAxis}}),
    Kind<XevtSymbolStyleCote>(L"XEVT_OBJ_SYMBOL_COTE_DATA", {.textStyleNames = {XevtAtt::kDescText}}),
    Kind<XevtSymbolStyleSection>(L"XEVT_OBJ_SYMBOL_SECTION_DATA",
                                 {.textStyleNames = {XevtAtt::kSectionMarkText, XevtAtt::kSectionDescText}}),
    Kind<XevtSymbolStyleVerticalSection>(
        L"XEVT_OBJ_SYMBOL_VERTICAL_SECTION_DATA",
        {.textStyleNames = {XevtAtt::kSectionMarkText}, .linetypeIds = {XevtAtt::kLine}}),
    Kind<XevtSymbolStyleHole>(L"XEVT_OBJ_SYMBOL_HOLE_DATA"),
    Kind<XevtSymbolStyleHoleCast>(L"XEVT_OBJ_SYMBOL_HOLECAST_DATA"),
    Kind<XevtSymbolStylePlateMainDirection>(L"XEVT_OBJ_SYMBOL_PLATE_MAIN_DIRECTION_DATA",
                                            {.linetypeIds = {XevtAtt::kSymbolMainDirectionStyle}}),
    Kind<XevtSymbolStyleDetailMark>(L"XEVT_OBJ_SYMBOL_DETAIL_MARK", {.linetypeIds = {XevtAtt::kLine}}),
    Kind<XevtSymbolStyleLevel>(L"XEVT_OBJ_SYMBOL_LEVEL_DATA", {.textStyleNames = {XevtAtt::kDescText}}),
};

}  // namespace

std::span<const StyleKind> StyleKinds() { return kKinds; }

// With nine rows the indexes 0 to 8 give a row; -1 and 9 give null.
const StyleKind* StyleKindAt(int index) { return index >= 0 && index < std::ssize(kKinds) ? &kKinds[index] : nullptr; }

const StyleKind* StyleKindOf(const GzRxObject* object) {
  // A null object matches no row. isKindOf also accepts derived classes, so the first matching row
  // wins.
  const StyleKind* kind =
      std::ranges::find_if(kKinds, [object](const StyleKind& row) { return object && object->isKindOf(row.desc()); });
  return kind == std::end(kKinds) ? nullptr : kind;
}
