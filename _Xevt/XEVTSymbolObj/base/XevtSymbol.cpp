/*
 * Turns a symbol's one Draw method into its display, extents, explosion and intersections, by
 * running it against a different context for each purpose. Intersection builds on explosion: the
 * symbol is taken to pieces, and the other entity meets them one by one. The scale and the unit
 * are records tied to their symbol, so both constructors must bind them. In the kpf format the
 * scale follows the base class's data and a version.
 */
#include "XEVTSymbolObj/base/XevtSymbol.h"

#include <cmath>
#include <numbers>

#include "EkCommon/KpfFields.h"
#include "EkCommon/LqfFields.h"
#include "EkCommon/Opened.h"
#include "EkCommon/ScopeExit.h"
#include "Tessary/GzGiDraw.h"
#include "XEVTAppSet/XEVTEpsilon.h"
#include "XEVTKemRoot/XevtDrawContext.h"
#include "XEVTSymbolObj/SymbolNumbers.h"

using std::numbers::pi;

namespace {

constexpr std::int32_t kVersion = 1;

// Lets the other entity meet each piece of the symbol; `plane` is a projection plane or nothing.
Gzad::ErrorStatus IntersectPieces(const XevtSymbol& symbol, const GzDbEntity* other, GzDb::Intersect type,
                                  GzGePoint3dArray& points, const auto&... plane) {
  if (!other) return Gzad::eInvalidInput;
  GzDbEntityArray pieces;
  // The pieces belong to this function, so they are deleted on each way out, also when explode
  // fails after it has added some.
  const ScopeExit deletePieces([&pieces] {
    for (const GzDbEntity* piece : pieces) delete piece;
  });
  if (const Gzad::ErrorStatus status = symbol.explode(pieces); status != Gzad::eOk) return status;
  for (const GzDbEntity* piece : pieces) {
    GzGePoint3dArray found;
    // The other entity does the asking and the piece is its argument, so the type, which tells
    // these two roles apart, is swapped as well.
    const Gzad::ErrorStatus status = other->intersectWith(piece, GzDb::swapped(type), plane..., found, 0, 0);
    if (status != Gzad::eOk) return status;
    points.insert(points.end(), found.begin(), found.end());
  }
  return Gzad::eOk;
}

// Brings the angle into -pi..pi and takes the nearest quarter turn: 350 degrees becomes -10 and
// gives 0. A value midway between two goes to the lower one, so pi/4 gives 0.
double NearestAxis(double angle) {
  angle = std::isfinite(angle) ? std::remainder(angle, 2 * pi) : 0;
  if (angle > 3 * pi / 4) return pi;
  if (angle > pi / 4) return pi / 2;
  if (angle > -pi / 4) return 0;
  return angle > -3 * pi / 4 ? -pi / 2 : pi;
}

}  // namespace

EK_DEFINE_CLASS(XevtSymbol, XevtCurveEntity);

XevtSymbol::XevtSymbol() { BindRecords(); }

XevtSymbol::XevtSymbol(const XevtSymbol& source) : XevtCurveEntity(source), unit_(source.unit_), scale_(source.scale_) {
  BindRecords();
}

void XevtSymbol::BindRecords() {
  unit_(this);
  scale_.SetOwner(this);
}

EkIAttribute* XevtSymbol::GetAttribute(std::int32_t attribute, int /*index*/) {
  if (attribute == XevtAtt::kScale) return HandOut(*this, scale_);
  return attribute == XevtAtt::kUnit ? HandOut(*this, unit_) : nullptr;
}

void XevtSymbol::Draw(XevtIDrawContext& /*context*/) const {}

bool XevtSymbol::subWorldDraw(GzGiWorldDraw* draw) {
  XevtDrawContextDraw context(this, draw);
  Draw(context);
  return static_cast<int>(context) != 0;
}

void XevtSymbol::subViewportDraw(GzGiViewportDraw* draw) {
  XevtDrawContextViewport context(this, draw);
  Draw(context);
}

Gzad::ErrorStatus XevtSymbol::subGetGeomExtents(GzDbExtents& extents) const {
  XevtDrawContextExtents context(this, extents);
  Draw(context);
  return context;
}

Gzad::ErrorStatus XevtSymbol::subExplode(GzDbEntityArray& pieces) const {
  XevtDrawContextExplode context(this, pieces);
  Draw(context);
  return context;
}

Gzad::ErrorStatus XevtSymbol::subIntersectWith(const GzDbEntity* other, GzDb::Intersect type, GzGePoint3dArray& points,
                                               GzGsMarker /*thisMarker*/, GzGsMarker /*otherMarker*/) const {
  return IntersectPieces(*this, other, type, points);
}

Gzad::ErrorStatus XevtSymbol::subIntersectWith(const GzDbEntity* other, GzDb::Intersect type, const GzGePlane& plane,
                                               GzGePoint3dArray& points, GzGsMarker /*thisMarker*/,
                                               GzGsMarker /*otherMarker*/) const {
  return IntersectPieces(*this, other, type, points, plane);
}

double XevtSymbol::CorrectAngle(double angle) {
  angle = std::isfinite(angle) ? std::fmod(angle, 2 * pi) : 0;
  if (angle < 0) angle += 2 * pi;
  // A tiny negative angle has just been rounded to a full turn.
  if (angle >= 2 * pi) angle = 0;
  const double tolerance = XEVT_EPSILON().angle;
  // The tolerance shifts both ends of the band, so that vertical text reads one way despite
  // rounding: pi/2 stays and 3*pi/2 becomes pi/2. A slanted 3*pi/4 becomes -pi/4.
  return angle > pi / 2 + tolerance && angle < 3 * pi / 2 + tolerance ? angle - pi : angle;
}

bool XevtSymbol::AngleOrtho(double& angle) const {
  const GzDbDatabase* drawing = OrWorkingDatabase(database());
  // The angle stays untouched here, so RotateGrip can ignore the result.
  if (!drawing || !drawing->orthoMode()) return false;
  angle = NearestAxis(angle);
  return true;
}

// Adds the turn between the grip's old and new positions. With angle 0, distance 10 and offset
// (-10, 10), the grip goes from (10, 0) to (0, 10) and the angle becomes pi/2. A grip at the
// centre, before or after the move, has no direction, so the angle is kept.
void XevtSymbol::RotateGrip(double& angle, const GzGeVector3d& offset, const double& distance) const {
  if (distance < XEVT_EPSILON().length) return;
  const GzGeVector3d grip = distance * GzGeVector3d{std::cos(angle), std::sin(angle), 0};
  const GzGeVector3d moved = grip + offset;
  if (grip.isZeroLength() || moved.isZeroLength()) return;
  angle += grip.angleTo(moved, GzGeVector3d::kZAxis);
  AngleOrtho(angle);
}

Gzad::ErrorStatus XevtSymbol::kpfInFields(GzDbKpfFiler* filer) {
  assertWriteEnabled(true, true);
  // The base class reads its part while the reader is being made, so its data come before the
  // version. kpfOutFields keeps the same order, and the two must change together.
  KpfReader reader(filer, XevtCurveEntity::kpfInFields(filer));
  reader.Version(kVersion);
  reader.Field(scale_);
  return reader.Status();
}

Gzad::ErrorStatus XevtSymbol::kpfOutFields(GzDbKpfFiler* filer) const {
  assertReadEnabled();
  KpfWriter writer(filer, XevtCurveEntity::kpfOutFields(filer));
  writer.Version(kVersion);
  writer.Field(scale_);
  return writer.Status();
}

Gzad::ErrorStatus XevtSymbol::lqfInFields(GzDbLqfFiler* filer) {
  assertWriteEnabled(true, true);
  LqfReader reader(filer, XevtCurveEntity::lqfInFields(filer));
  reader.Level(L"XevtSymbol", kVersion);
  reader.Field(scale_);
  return reader.Status();
}

Gzad::ErrorStatus XevtSymbol::lqfOutFields(GzDbLqfFiler* filer) const { return NoLqfData(filer); }
