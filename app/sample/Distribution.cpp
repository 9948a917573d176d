/*
 * Looks up the zone's type number by name, has that type's factory make an editor, and fills the
 * boundary behind the zone point by point. AppendToDatabase comes last, so that the outline is
 * complete when the linked objects are written.
 */
#include "app/sample/Distribution.h"

#include <memory>

#include "XEVRKemDbEditRoot/EkIEdFactory.h"
#include "XEVRReinf/XevrClasses.h"
#include "XeVTCore/XEVTObjectMaps.h"

GzDbObjectId CreateDistribution(std::span<const GzGePoint3d> outline) {
  const std::int32_t type = GetObjectMaps(kContextReinforcement)->Obj2Num(L"XEVR_OBJ_RED_VARLINEZONE");
  const std::unique_ptr<EkIDataEditor> editor(EkEdFactoryMapSingleton::Instance().at(type)->CreateEditor(0, 0));

  editor->InitNew();  // Boundary, ear, distribution and entity, linked in memory.
  auto* zone = XevrReDVarLineZone::cast(editor->GetObjectW());
  auto* boundary = zone ? XevrBoArea::cast(zone->GetBoundaryLink().GetAccessor()->Open(GzDb::kForWrite)) : nullptr;
  // Nothing is appended yet, so giving up here adds nothing to the drawing.
  if (!boundary) return {};
  for (int i = 0; i < std::ssize(outline); ++i) {
    boundary->SetValue(xevr::kAttrOutline, xevr::kItemPoint, outline[i], kNoIndex, i);
  }
  return editor->AppendToDatabase();
}
