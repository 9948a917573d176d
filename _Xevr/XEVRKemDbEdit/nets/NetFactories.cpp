#include "XEVRKemDbEdit/framework/EkEdFactoryRegistrar.h"
#include "XEVRKemDbEdit/nets/EkTNetEditor.h"
#include "XEVRKemDbEdit/nets/EkTNetSideDistrEditor.h"
#include "XEVRKemDbEdit/nets/EkTReinfEditor.h"

namespace {

template <class Bo, class ReD, class EnD>
using Points = EkTReinfDistrEdFactory<Bo, ReD, EnD, XevrDescDistrEnd, XevrEarFresh>;

}  // namespace

void EkEdFactoryRegistrar::RegisterPointDistrEdFactories() {
  Register<Points<XevrBoPointList, XevrReDPointFree, XevrEnDPointFree>>();
  Register<Points<XevrBoArea, XevrReDPointRegular, XevrEnDPointRegular>>();
  Register<Points<XevrBoPointComplex, XevrReDPointComplex, XevrEnDPointComplex>>();
}

void EkEdFactoryRegistrar::RegisterNetEdFactories() {
  Register<EkTNetEdFactory<XevrReNet, XevrEnNet, XevrDescDistrMesh, XevrEarSlabNet>>();
  Register<EkTNetDistrEdFactory<XevrReNetDistribution, XevrEnNetDistribution, XevrDescDistrMesh,
                                XevrEarSlabNetDistribution>>();
  Register<EkTObjEntEdFactory<XevrBoNetArea, XevrEnNetArea>>();
  Register<EkTObjEntEdFactory<XevrBoSupportIntermediate, XevrEnSupportIntermediate>>();
  Register<EkTObjEntEdFactory<XevrBoSupportTerminal, XevrEnSupportTerminal>>();
  Register<EkTReinfEdFactory<XevrReBarSegmentBoundary, XevrReNetSide, XevrEnNetSide>>();
}

void EkEdFactoryRegistrar::RegisterNetSideDistrEdFactories() {
  Register<EkTNetSideDistrEdFactory<XevrBoArea, XevrReNetSideDVarLine, XevrEnNetSideDVarLine, XevrEarFresh>>();
  Register<EkTNetSideDistrEdFactory<XevrBoPointPair, XevrReNetSideDConstLine, XevrEnNetSideDConstLine, XevrEarFresh>>();
}
