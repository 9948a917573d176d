#include "XEVRKemDbEdit/framework/EkEdFactoryRegistrar.h"
#include "XEVRKemDbEdit/framework/EkTObjectEditors.h"
#include "XEVRKemDbEdit/nets/EkTReinfEditor.h"
#include "XEVRKemDbEdit/shapes/EkTReinfPullEditor.h"
#include "XEVRStyles/XevrStyles.h"

namespace {

template <class T>
using EkTObjectEdFactory = EkTEdFactory<T, EkInAnyMode<EkTObjectEditor<T>>>;

template <class Bo, class Re, class En>
using BarPull = EkTReinfPullEdFactory<Bo, Re, En, XevrDescBarSchem, XevrDescLenBarSchem, XevrEarFresh>;

template <class Bo, class Re, class En>
using MeshPull = EkTReinfPullEdFactory<Bo, Re, En, XevrDescSchemMesh, XevrDescSchemMesh, XevrEarFresh>;

}  // namespace

void EkEdFactoryRegistrar::RegisterSpiralSpringEdFactories() {
  Register<EkTReinfEdFactory<XevrReBarSegmentBoundary, XevrReBarSpiral, XevrEnBarSpiral>>();
  Register<EkTReinfEdFactory<XevrBoArea, XevrReBarSpringSide, XevrEnBarSpringSide>>();
  Register<EkTReinfEdFactory<XevrReBarSegmentBoundary, XevrReBarSpringTop, XevrEnBarSpringTop>>();
  Register<EkTReinfEdFactory<XevrBoArea, XevrReDbBarSpringSide, XevrEnDbBarSpringSide>>();
  Register<EkTReinfEdFactory<XevrReBarSegmentBoundary, XevrReDbBarSpringTop, XevrEnDbBarSpringTop>>();
}

void EkEdFactoryRegistrar::RegisterPullEdFactories() {
  Register<EkTObjectEdFactory<XevrRePointShape>>();
  Register<BarPull<XevrReBarSegmentBoundary, XevrReBarPull, XevrEnBarPull>>();
  Register<BarPull<XevrReBarSegmentBoundary, XevrReSurfacePull, XevrEnSurfacePull>>();
  Register<BarPull<XevrBoArea, XevrReBarSpringPull, XevrEnBarSpringPull>>();
  Register<MeshPull<XevrReBarSegmentBoundary, XevrReNetSidePull, XevrEnNetSidePull>>();
  Register<EkTObjectEdFactory<XevrFilterData>>();
}
