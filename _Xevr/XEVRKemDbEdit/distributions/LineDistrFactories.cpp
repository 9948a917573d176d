/*
 * Registers the editor factories of line distributions, each pairing a boundary class with a
 * distribution class and its entity. Six kinds come in threes: an area for the Var class, then a
 * point pair and a polyline for the Const class. Registering only fills the registry; an editor is
 * made when a factory is asked for one.
 */
#include "XEVRKemDbEdit/distributions/EkTReinfDistrEditor.h"
#include "XEVRKemDbEdit/framework/EkEdFactoryRegistrar.h"
#include "XEVRKemDbEdit/framework/PolylineTypes.h"
#include "XEVRReinf/XevrClasses.h"
#include "XEVRStyles/XevrStyles.h"

namespace {

// Mode 0 gives the editor with entity and ear, mode 2 the one for object and boundary alone;
// another mode, such as 1, gives null.
template <class Bo, class ReD, class EnD>
using Line = EkTReinfDistrEdFactory<Bo, ReD, EnD, XevrDescDistrEnd, XevrEarFresh>;

}  // namespace

void EkEdFactoryRegistrar::RegisterLineDistrEdFactories() {
  Register<Line<XevrBoArea, XevrReDVarLineZone, XevrEnDVarLineZone>>();
  Register<Line<XevrBoPointPair, XevrReDConstLineZone, XevrEnDConstLineZone>>();
  // The distribution class is that of the point-pair line above, so its type number is already
  // taken. Without a number of its own this factory would not get into the registry.
  Register<Line<XevrBoPolyline, XevrReDConstLineZone, XevrEnDConstLineZone>>(kTypeZonePolyline);
  Register<Line<XevrBoArea, XevrReDVarLineModule, XevrEnDVarLineModule>>();
  Register<Line<XevrBoPointPair, XevrReDConstLineModule, XevrEnDConstLineModule>>();
  Register<Line<XevrBoPolyline, XevrReDConstLineModule, XevrEnDConstLineModule>>(kTypeModulePolyline);
  Register<Line<XevrBoArea, XevrReDVarLineCaquot, XevrEnDVarLineCaquot>>();
  Register<Line<XevrBoPointPair, XevrReDConstLineCaquot, XevrEnDConstLineCaquot>>();
  Register<Line<XevrBoPolyline, XevrReDConstLineCaquot, XevrEnDConstLineCaquot>>(kTypeCaquotPolyline);
  Register<Line<XevrBoArea, XevrReDVarLineZoneMult, XevrEnDVarLineZoneMult>>();
  Register<Line<XevrBoPointPair, XevrReDConstLineZoneMult, XevrEnDConstLineZoneMult>>();
  Register<Line<XevrBoPolyline, XevrReDConstLineZoneMult, XevrEnDConstLineZoneMult>>(kTypeZoneMultPolyline);
  Register<Line<XevrBoArea, XevrReDVarLineModuleMult, XevrEnDVarLineModuleMult>>();
  Register<Line<XevrBoPointPair, XevrReDConstLineModuleMult, XevrEnDConstLineModuleMult>>();
  Register<Line<XevrBoPolyline, XevrReDConstLineModuleMult, XevrEnDConstLineModuleMult>>(kTypeModuleMultPolyline);
  Register<Line<XevrBoArea, XevrReDVarLineCaquotMult, XevrEnDVarLineCaquotMult>>();
  Register<Line<XevrBoPointPair, XevrReDConstLineCaquotMult, XevrEnDConstLineCaquotMult>>();
  Register<Line<XevrBoPolyline, XevrReDConstLineCaquotMult, XevrEnDConstLineCaquotMult>>(kTypeCaquotMultPolyline);
  // Each of the last two distribution classes has a single boundary class here, so its own type
  // number is enough.
  Register<Line<XevrBoPolyline, XevrReDMulti, XevrEnDMulti>>();
  Register<Line<XevrBoPositionList, XevrReDShapeFree, XevrEnDShapeFree>>();
}
