#include "platform/reinforcement/objects/ClassTraits.h"

#include <algorithm>
#include <vector>

#include "XEVRReinf/XevrClasses.h"
#include "XEVRStyles/XevrStyles.h"
#include "platform/host/Host.h"
#include "platform/reinforcement/Probes.h"

namespace {

using ClassOf = GzRxClass* (*)();

// A row holds for its class and for all that derive from it.
constexpr struct {
  std::int32_t attribute;
  ClassOf owner;
} kAttributes[] = {
    {xevr::kAttrParameters, GzDbObject::desc},
    {xevr::kAttrOutline, XevrReDefiningBoundary::desc},
    {xevr::kAttrMeasures, XevrReinforcement::desc},
    {xevr::kAttrParts, XevrReDistribution::desc},
    {xevr::kAttrSectors, XevrReNetDistribution::desc},
    {xevr::kAttrSectors, XevrReNetSideDLineBase::desc},
    {xevr::kAttrTablet, XevrReTablet::desc},
    {xevr::kAttrTable, XEVRTableDrawObject::desc},
    {xevr::kAttrNet, XevrReNet::desc},
    {xevr::kAttrRepresentation, XevrEntity::desc},
    {xevr::kAttrDefaultRepresentation, XevrEntity::desc},
    {xevr::kAttrSelectRepresentation, XevrEntity::desc},
    {xevr::kAttrDrawing, XevrReinforcement::desc},
    {xevr::kAttrDrawing, XevrReCompoundTablet::desc},
    {xevr::kAttrSegment, XevrReCompoundTablet::desc},
    {xevr::kAttrSlabEntity, XevrEnSlabReinforcement::desc},
    {xevr::kAttrMesh, XevrReNet::desc},
    {xevr::kAttrMesh, XevrReNetDistribution::desc},
    {xevr::kAttrMesh, XevrReNetSideDLineBase::desc},
    {xevr::kAttrMeshEntity, XevrEnNet::desc},
    {xevr::kAttrMeshEntity, XevrEnNetDistribution::desc},
    {xevr::kAttrMeshEntity, XevrEnNetSideDLineBase::desc},
};

// The first row that fits holds.
constexpr struct {
  ClassOf owner;
  ClassOf style;
} kOwnStyles[] = {
    {XevrReNetSideDLineBase::desc, XevrDescDistrMesh::desc},
    {XevrReDistribution::desc, XevrDescDistrEnd::desc},
    {XevrReNet::desc, XevrDescDistrMesh::desc},
    {XevrReNetDistribution::desc, XevrDescDistrMesh::desc},
    {XevrReBarShapeDesc::desc, XevrDescShapeBar::desc},
    {XevrReBarProjDDesc::desc, XevrDescReinProj::desc},
    {XevrReNetSideDesc::desc, XevrDescShapeMesh::desc},
    {XevrReCompoundTablet::desc, XevrDescReinView::desc},
    {XevrReBarPull::desc, XevrDescBarSchem::desc},
    {XevrReBarSpringPull::desc, XevrDescBarSchem::desc},
    {XevrReNetSidePull::desc, XevrDescSchemMesh::desc},
};

struct Override {
  const GzRxClass* owner;
  std::int32_t attribute;
  std::int32_t item = 0;
  std::int32_t value = 0;

  bool Concerns(const GzRxObject& object, std::int32_t number) const {
    return attribute == number && object.isKindOf(owner);
  }
};

std::vector<Override> removed;
std::vector<Override> presets;  // The latest first.

const stand_in::Component kComponent(nullptr, [] { removed = presets = {}; });

}  // namespace

bool stand_in::HasAttribute(const GzRxObject& object, std::int32_t attribute) {
  const auto gives = [&](const auto& row) { return row.attribute == attribute && object.isKindOf(row.owner()); };
  const auto takes = [&](const Override& row) { return row.Concerns(object, attribute); };
  return std::ranges::any_of(kAttributes, gives) && std::ranges::none_of(removed, takes);
}

bool stand_in::GetPreset(const GzRxObject& object, std::int32_t attribute, std::int32_t item, std::int32_t& value) {
  const auto fits = [&](const Override& row) { return row.item == item && row.Concerns(object, attribute); };
  const auto preset = std::ranges::find_if(presets, fits);
  if (preset == presets.end()) return false;
  value = preset->value;
  return true;
}

const GzRxClass* stand_in::OwnStyleClass(const GzRxObject& object) {
  for (const auto& row : kOwnStyles) {
    if (object.isKindOf(row.owner())) return row.style();
  }
  return nullptr;
}

void probes::RemoveAttribute(const GzRxClass* objectClass, std::int32_t attribute) {
  removed.push_back({objectClass, attribute});
}

void probes::PresetValue(const GzRxClass* objectClass, std::int32_t attribute, std::int32_t item, std::int32_t value) {
  presets.insert(presets.begin(), {objectClass, attribute, item, value});
}
