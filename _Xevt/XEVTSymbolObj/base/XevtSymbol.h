#pragma once

#include "EkCommon/ClassRegistration.h"
#include "XEVTKemRoot/XevtCurveEntity.h"
#include "XEVTSymbolObj/base/HandOut.h"
#include "XEVTSymbolObj/base/XevtAScaleProxy.h"
#include "XEVTSymbolObj/base/XevtAUnit.h"

class XevtBaseStyle;
class XevtIDrawContext;

// The base of every symbol entity. A symbol draws only in Draw: its display, extents, explosion and intersections all
// come from there. Angles are radians.
class GZ_API XevtSymbol : public XevtCurveEntity {
  EK_DECLARE_CLASS(XevtSymbol);

  // The scale and the unit.
  EkIAttribute* GetAttribute(std::int32_t attribute, int index) override;

  // Called with the new scale while the old one is still stored.
  virtual void BeforeSetScale(double scale) = 0;
  virtual XevtBaseStyle* GetDescStyle() = 0;
  virtual void Draw(XevtIDrawContext& context) const;

  // Turns a text that would stand on its head by half a turn. The result may be negative; 0 for what is not finite.
  static double CorrectAngle(double angle);

  bool subWorldDraw(GzGiWorldDraw* draw) override;
  void subViewportDraw(GzGiViewportDraw* draw) override;
  Gzad::ErrorStatus subGetGeomExtents(GzDbExtents& extents) const override;
  Gzad::ErrorStatus subExplode(GzDbEntityArray& pieces) const override;
  // Both stop at the first piece that fails, and keep the points found until then.
  Gzad::ErrorStatus subIntersectWith(const GzDbEntity* other, GzDb::Intersect type, GzGePoint3dArray& points,
                                     GzGsMarker thisMarker, GzGsMarker otherMarker) const override;
  Gzad::ErrorStatus subIntersectWith(const GzDbEntity* other, GzDb::Intersect type, const GzGePlane& plane,
                                     GzGePoint3dArray& points, GzGsMarker thisMarker,
                                     GzGsMarker otherMarker) const override;

  // These check the access, so a derived class that calls them first need not.
  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;
  Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* filer) override;
  Gzad::ErrorStatus lqfOutFields(GzDbLqfFiler* filer) const override;

 protected:
  XevtSymbol();
  // The copy's records refer to the copy.
  XevtSymbol(const XevtSymbol& source);
  XevtSymbol& operator=(const XevtSymbol&) = default;

  // A paper length over the product of these two is a model length. Either may be zero or negative.
  double Scale() const { return scale_.Get(); }
  double MmPerModelUnit() const { return unit_; }

  bool IsOpenedForWrite() const { return IsStoredAndWritable(*this); }
  // Snaps to 0, pi or plus or minus pi/2 when the drawing's orthogonal mode is on, and tells whether it is.
  bool AngleOrtho(double& angle) const;
  // Turns the angle as a grip turns that lies at that distance in its direction and is moved by the offset.
  void RotateGrip(double& angle, const GzGeVector3d& offset, const double& distance) const;

 private:
  void BindRecords();

  XevtAUnit unit_;
  XevtAScaleProxy<XevtSymbol> scale_;
};
