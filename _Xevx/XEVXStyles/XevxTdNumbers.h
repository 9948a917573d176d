#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The numbers of the template drawings. Objects, attributes and fields are numbered apart.
namespace xevx_td {

// A pair of the formwork application's object maps.
struct NumberedName {
  const wchar_t* name;
  std::int32_t number;
};

inline constexpr NumberedName kObjDictionary = {L"XEVX_OBJ_TEMPLATE_DRAWINGS_DICT", 212};
inline constexpr NumberedName kObjTemplateDrawing = {L"XEVX_OBJ_DB_TEMPLATE_DRAWING", 1500};
inline constexpr NumberedName kObjElementSurround = {L"XEVX_OBJ_DB_TD_ELEMENT_SURROUND", 1501};
inline constexpr NumberedName kObjGraphicPresentation = {L"XEVX_OBJ_DB_TD_GRAPHIC_PRESENTATION", 1502};
inline constexpr NumberedName kObjProfilesViewsParams = {L"XEVX_OBJ_DB_TD_PROFILES_VIEWS_PARAMS", 1503};
inline constexpr NumberedName kObj3dViews = {L"XEVX_OBJ_DB_TD_3D_VIEWS", 1504};
inline constexpr NumberedName kObjDrawingsLayout = {L"XEVX_OBJ_DB_TD_DRAWINGS_LAYOUT", 1505};
inline constexpr NumberedName kObjViews = {L"XEVX_OBJ_DB_TDDL_VIEW", 1506};
inline constexpr NumberedName kObjView = {L"XEVX_OBJ_DB_TDDL_VIEW_COMMON_DATA", 1507};

inline constexpr NumberedName kDicTemplateDrawings = {L"TEMPLATE_DRAWINGS", 13};

inline constexpr std::size_t kSlotCount = 12;
inline constexpr std::size_t kViewCount = 4;

// The attribute under which each object offers its own fields.
inline constexpr std::int32_t kAttFields = 3000;

// Attributes of a template drawing.
inline constexpr std::int32_t kAttElementSurround = 1500;
inline constexpr std::int32_t kAttGraphicPresentation = 1501;
inline constexpr std::int32_t kAttProfilesViewsParams = 1502;
inline constexpr std::int32_t kAtt3dViews = 1503;
inline constexpr std::int32_t kAttDrawingsLayout = 1504;

// Attributes of a drawings layout, by slot, and of a view set, by view.
inline constexpr std::array<std::int32_t, kSlotCount> kAttSlots = {1508, 1506, 1505, 1510, 1511, 1507,
                                                                   1509, 1512, 1514, 1513, 1519, 1520};
inline constexpr std::array<std::int32_t, kViewCount> kAttViews = {1515, 1516, 1517, 1518};

// The field of a template drawing: a text.
inline constexpr std::int32_t kFieldName = 3000;

// The fields of a view: integers, but for kFieldProfDeep.
inline constexpr std::int32_t kFieldView = 1500;
inline constexpr std::int32_t kFieldVScale = 1501;
inline constexpr std::int32_t kFieldProfDeep = 1502;
inline constexpr std::int32_t kFieldProfDeepKind = 1503;
inline constexpr std::int32_t kFieldProfNumber = 1504;
inline constexpr std::int32_t kFieldProfInPoints = 1505;
inline constexpr std::int32_t kFieldProfUpColumn = 1506;
inline constexpr std::int32_t kFieldProfDownColumn = 1507;

}  // namespace xevx_td
