#pragma once

#include <cstdint>

#include "XEVRKemDbEdit/framework/EkCreatorBase.h"

// Gives the pending object the mesh kind that its entity was built with, if the entity has one.
inline void CopyMeshKind(EkCreatorBase& creator) {
  EkIData* object = creator.GetData();
  EkIData* entity = creator.GetEntityData();
  std::int32_t kind = 0;
  if (object && entity && entity->GetValue(xevr::kAttrMeshEntity, xevr::kItemMeshKind, kind)) {
    object->SetValue(xevr::kAttrMesh, xevr::kItemKind, kind);
  }
}
