/*
 * Fills one shared map from type number to editor factory, here with the table, surface and radial
 * families. The Register templates create a factory and hand it to Insert, which does the writing
 * to the map.
 */
#include "XEVRKemDbEdit/framework/EkEdFactoryRegistrar.h"

#include "XEVRKemDbEdit/framework/EkTSurfaceEditor.h"
#include "XEVRKemDbEdit/framework/EkTTableEditor.h"
#include "XEVRReinf/XevrClasses.h"

namespace {

// The tables share their object and entity classes and differ in the style class alone.
template <class Style>
using Table = EkTTableEdFactory<XEVRTableDrawObject, XEVRTableDrawEntity, Style>;

}  // namespace

void EkEdFactoryRegistrar::Insert(std::int32_t number, EkIEdFactory* factory) {
  const EkEdFactoryPointer handle(factory);
  // Inserting, unlike assigning by key, leaves an existing entry alone, so the order of
  // registration decides which factory a number keeps.
  EkEdFactoryMapSingleton::Instance().insert({number, handle});
}

void EkEdFactoryRegistrar::RegisterTableEdFactories() {
  Register<Table<XevrTableStyleBars>>();
  Register<Table<XevrTableStyleSteel>>();
  Register<Table<XevrTableStyleDeta>>();
  Register<Table<XevrTableStyleMeshMain>>();
  Register<Table<XevrTableStyleMeshSums>>();
  Register<Table<XevrTableStyleElem>>();
  Register<Table<XevrTableStyleProfile>>();
  Register<Table<XevrTableStyleColumn>>();
  Register<Table<XevrTableStyleBeam>>();
}

void EkEdFactoryRegistrar::RegisterSurfaceEdFactories() {
  Register<EkTSurfaceEdFactory<XevrReSurface, XevrEnSurface, XevrEarSlabSurface>>();
  Register<EkTSurfaceEdFactory<XevrReSurfaceFan, XevrEnSurfaceFan, XevrEarSlabSurface>>();
}

void EkEdFactoryRegistrar::RegisterRadialEdFactories() {
  Register<EkTObjEntEdFactory<XevrBoRadialAreaRing, XevrEnRadialArea>>();
  // The ring and its section are two object classes with one entity class, so the entity class
  // alone does not tell which registration applies.
  Register<EkTObjEntEdFactory<XevrBoRadialAreaRingSection, XevrEnRadialArea>>();
  Register<EkTObjEntEdFactory<XevrBoRadialSupportCircle, XevrEnRadialSupport>>();
  Register<EkTObjEntEdFactory<XevrBoRadialSupportCircleSection, XevrEnRadialSupport>>();
  Register<EkTSurfaceEdFactory<XevrRadialSurfaceRadial, XevrEnRadialSurfaceRadial, XevrEarSlabSurface>>();
  Register<EkTSurfaceEdFactory<XevrRadialSurfaceCircle, XevrEnRadialSurfaceCircle, XevrEarSlabSurface>>();
}
