#include "Distribution.h"

#include <memory>

#include "XEVRReinf/XevrClasses.h"
#include "XeVTCore/XEVTObjectMaps.h"

EkIEdFactory* FindFactory(const wchar_t* typeName) {
  const EkEdFactoryMapSingleton::Map& factories = EkEdFactoryMapSingleton::Instance();
  const auto found = factories.find(GetObjectMaps(kContextReinforcement)->Obj2Num(typeName));
  return found != factories.end() ? found->second.get() : nullptr;
}

GzDbObjectId CreateDistribution(std::span<const GzGePoint3d> outline) {
  EkIEdFactory* factory = FindFactory(L"XEVR_OBJ_RED_VARLINEZONE");
  const std::unique_ptr<EkIDataEditor> editor(factory ? factory->CreateEditor(0, 0) : nullptr);
  if (!editor) return {};

  editor->InitNew();  // Boundary, ear, distribution and entity, linked in memory.
  auto* zone = XevrReDVarLineZone::cast(editor->GetObjectW());
  auto* boundary = zone ? XevrBoArea::cast(zone->GetBoundaryLink().GetAccessor()->Open(GzDb::kForWrite)) : nullptr;
  if (!boundary) return {};
  for (int i = 0; i < std::ssize(outline); ++i) {
    boundary->SetValue(xevr::kAttrOutline, xevr::kItemPoint, outline[i], kNoIndex, i);
  }
  return editor->AppendToDatabase();
}
