#pragma once

#include <cstdint>

// The attributes of the reinforcement classes, and their items. An attribute takes items of any number up to 16383,
// and has no value for an item until one is set.
namespace xevr {

// Every object: the caller's own values.
inline constexpr std::int32_t kAttrParameters = 100;
// Boundaries: kItemPoint by index.
inline constexpr std::int32_t kAttrOutline = 101;
// Reinforcement: kItemLength, as RefreshFromBoundary measured it.
inline constexpr std::int32_t kAttrMeasures = 102;
// Distributions: kItemObject and kItemKind by index, the shape and the segment of each part.
inline constexpr std::int32_t kAttrParts = 103;
// Net distributions and net-side lines: kItemPosition by sector.
inline constexpr std::int32_t kAttrSectors = 104;
// Tablets: kItemAssociate, kItemWithTable, and kItemObject for the entity that is described.
inline constexpr std::int32_t kAttrTablet = 300;
// Tables: kItemKind, the type number of the table's style.
inline constexpr std::int32_t kAttrTable = 314;
// Nets: kItemWithTable.
inline constexpr std::int32_t kAttrNet = 316;
// Entities: kItemName of the current, the default and the selection representation.
inline constexpr std::int32_t kAttrRepresentation = 501;
inline constexpr std::int32_t kAttrDefaultRepresentation = 518;
inline constexpr std::int32_t kAttrSelectRepresentation = 519;
// Reinforcement and descriptions: kItemDrawingValue.
inline constexpr std::int32_t kAttrDrawing = 526;
// Descriptions: kItemKind, the index of the segment that is labelled.
inline constexpr std::int32_t kAttrSegment = 533;
// Position data: the four k...Position items; kItemPosition by index.
inline constexpr std::int32_t kAttrPositionRange = 1700;
inline constexpr std::int32_t kAttrPositionList = 1701;
// Entities of surfaces, nets and net distributions: kItemEdited.
inline constexpr std::int32_t kAttrSlabEntity = 1801;
// Nets, net distributions and net-side lines: kItemKind.
inline constexpr std::int32_t kAttrMesh = 1803;
// Their entities: kItemMeshKind.
inline constexpr std::int32_t kAttrMeshEntity = 2310;

inline constexpr std::int32_t kItemPoint = 1;
inline constexpr std::int32_t kItemLength = 2;
inline constexpr std::int32_t kItemObject = 3;
inline constexpr std::int32_t kItemName = 601;
inline constexpr std::int32_t kItemKind = 605;
inline constexpr std::int32_t kItemPosition = 620;
inline constexpr std::int32_t kItemWithTable = 1214;
inline constexpr std::int32_t kItemAssociate = 1243;
inline constexpr std::int32_t kItemDrawingValue = 2103;
inline constexpr std::int32_t kItemSmallestPosition = 2500;
inline constexpr std::int32_t kItemLargestPosition = 2501;
inline constexpr std::int32_t kItemFirstFreePosition = 2502;
inline constexpr std::int32_t kItemNextPosition = 2503;
inline constexpr std::int32_t kItemEdited = 3015;
inline constexpr std::int32_t kItemMeshKind = 4522;

}  // namespace xevr
