#include "XEVRKemDbEdit/descriptions/EkTDescEditor.h"
#include "XEVRKemDbEdit/framework/EkEdFactoryRegistrar.h"
#include "XEVRStyles/XevrStyles.h"

namespace {

template <class ReDesc, class EnDesc, class Style>
using Description = EkTDescEdFactory<XevrReBarTablet, ReDesc, EnDesc, Style, XevrEarFreshTablet>;

}  // namespace

void EkEdFactoryRegistrar::RegisterDescEdFactories() {
  Register<Description<XevrReBarShapeDesc, XevrEnBarShapeDesc, XevrDescShapeBar>>();
  Register<Description<XevrReBarDDesc, XevrEnBarDDesc, XevrDescReinView>>();
  Register<Description<XevrReDMultiDesc, XevrEnDMultiDesc, XevrDescReinView>>();
  Register<Description<XevrReBarProjDDesc, XevrEnBarProjDDesc, XevrDescReinProj>>();
  Register<Description<XevrReSurfaceDesc, XevrEnSurfaceDesc, XevrDescReinView>>();
  Register<Description<XevrReNetSideDesc, XevrEnNetSideDesc, XevrDescShapeMesh>>();
  Register<Description<XevrRePolarDesc, XevrEnPolarDesc, XevrDescReinView>>();
  Register<Description<XevrReRadialDesc, XevrEnRadialDesc, XevrDescReinView>>();
  Register<Description<XevrRePolylineDesc, XevrEnPolylineDesc, XevrDescReinView>>();
}
