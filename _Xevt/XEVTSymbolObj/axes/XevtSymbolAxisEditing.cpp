/*
 * Moves the axis by transformation, grips and stretch points, and offers its snap points. Grip and
 * stretch edits of an end meet in MoveEnd, which carries the tablet along and, when sliding, keeps
 * the end on its segment. Grip indices depend on the order in which subGetGripPoints adds the
 * points, so MoveGrip must change together with it. The checks with HasItsPoints come before
 * FromEnd, which has no check of its own.
 */
#include "XEVTAppSet/XEVTEpsilon.h"
#include "XEVTSymbolObj/axes/XevtSymbolAxis.h"

Gzad::ErrorStatus XevtSymbolAxis::subTransformBy(const GzGeMatrix3d& matrix) {
  // Success is reported although nothing moves. The middle grips also end here through
  // transformBy, so they have no effect on a locked axis.
  if (moveDisabled_) return Gzad::eOk;
  assertWriteEnabled(true, true);
  for (XevtAPoint3d& point : points_) point.TransformDataBy(matrix);
  for (XevtADescPoint& point : tabletPoints_) point.TransformDataBy(matrix);
  SetChangeType(kLeftItsLine);
  return Gzad::eOk;
}

void XevtSymbolAxis::BeforeSetScale(double scale) {
  assertWriteEnabled(true, true);
  if (points_.empty() || !(Scale() > 0 && scale > 0)) return;
  for (const End end : kEnds) {
    GzGePoint3d& tablet = tabletPoints_[end].point;
    // Scale() still has the old value here. From 0.01 to 0.02 the ratio is 0.5, so a tablet 800
    // units from its end moves to 400, which is 8 on paper both times.
    tablet = FromEnd(end) + (tablet - FromEnd(end)) * (Scale() / scale);
  }
}

Gzad::ErrorStatus XevtSymbolAxis::subGetGripPoints(GzGePoint3dArray& points, GzDbIntArray& /*snapModes*/,
                                                   GzDbIntArray& /*geometryIds*/) const {
  if (!HasItsPoints()) return Gzad::eOk;
  // An arc axis takes one step of four, from point 0 to point 4, and so gets three grips: both
  // ends and the middle of the straight line between them.
  const std::size_t step = IsArc() ? kArcPoints - 1 : 1;
  for (std::size_t i = step; i < points_.size(); i += step) {
    points.push_back(Point(i - step));
    points.push_back(gzgeMidpoint(Point(i - step), Point(i)));
  }
  points.push_back(FromEnd(kEnd));
  for (const End end : kEnds) getTabletGripPoints(end, points);
  return Gzad::eOk;
}

void XevtSymbolAxis::getTabletGripPoints(End end, GzGePoint3dArray& points) const {
  if (ShowsTablet(end)) XevtPseudoDiTablet::GetTabletGripPoints(getTabletGripType(), TabletAt(end), points);
}

Gzad::ErrorStatus XevtSymbolAxis::subMoveGripPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset) {
  if (!HasItsPoints()) return Gzad::eOk;
  assertWriteEnabled(true, true);
  for (const int index : indices) {
    if (index >= 0) MoveGrip(index, offset);
  }
  return Gzad::eOk;
}

void XevtSymbolAxis::MoveGrip(int index, const GzGeVector3d& offset) {
  // The index of the last grip on the line: 2 for an arc axis or two points, 4 for three points.
  // Even indices are points, odd ones are middles, and higher ones belong to the tablets.
  const int endGrip = IsArc() ? 2 : 2 * static_cast<int>(points_.size()) - 2;
  if (index > endGrip) {
    int tabletGrip = index - endGrip - 1;
    // The tablets are numbered one after the other, so the count of the first is taken off before
    // the second is asked. A hidden tablet counts 0, just as it adds no grips.
    for (const End end : kEnds) tabletGrip -= moveTabletGripPointsAt(end, tabletGrip, offset);
  } else if (index % 2 == 1) {
    transformBy(GzGeMatrix3d::translation(offset));
  } else if (index == 0 || index == endGrip) {
    const bool slide = moveDisabled_ || IsArc();
    // The direction has to be compared before MoveEnd changes the end. An end that slides stays on
    // its segment and sets no flag.
    if (!slide && !offset.isParallelTo(FromEnd(kBegin) - FromEnd(kEnd))) SetChangeType(kLeftItsLine);
    MoveEnd(index == 0 ? kBegin : kEnd, offset, slide);
  }
}

int XevtSymbolAxis::moveTabletGripPointsAt(End end, int index, const GzGeVector3d& offset) {
  if (!ShowsTablet(end)) return 0;
  XevtPseudoDiTablet::Tablet tablet = TabletAt(end);
  const int count = XevtPseudoDiTablet::MoveTabletGripPointsAt(getTabletGripType(), index, offset, tablet);
  // TabletAt gave a copy, so the angle and its switch must be stored back.
  UseUserAngle(end) = tablet.useUserAngle;
  tabletPoints_[end].angle = tablet.userAngle;
  return count;
}

void XevtSymbolAxis::MoveEnd(End end, const GzGeVector3d& offset, bool slide) {
  const GzGePoint3d dragged = FromEnd(end) + offset;
  const GzGePoint3d moved = slide ? GetGripPointForArcEnd(FromEnd(end, 1), FromEnd(end), dragged) : dragged;
  (end == kBegin ? points_.front() : points_.back()).Set(moved);
  GzGePoint3d& tablet = tabletPoints_[end].point;
  // After sliding, the tablet point lies on the end itself; otherwise it keeps its distance from
  // the end.
  tablet = slide ? moved : tablet + offset;
}

GzGePoint3d XevtSymbolAxis::GetGripPointForArcEnd(const GzGePoint3d& anchor, const GzGePoint3d& through,
                                                  const GzGePoint3d& dragged) {
  constexpr double kShortestSegment = 0.01;
  const GzGePoint3d start = gzgeTo3d(gzgeTo2d(anchor), dragged.z);
  const GzGeVector3d direction = gzgeTo3d(gzgeTo2d(through - anchor)).normal();
  const double distance = direction.dotProduct(dragged - start);
  // With the anchor at (0,0) and the old end at (5,0), a drag to (8,3) projects to 8 and lands on
  // (8,0). A drag to (-2,1) projects to -2 and lands on (0.01,0). The height is that of the
  // dragged point.
  return start + direction * (distance >= XEVT_EPSILON().length ? distance : kShortestSegment);
}

Gzad::ErrorStatus XevtSymbolAxis::subGetStretchPoints(GzGePoint3dArray& points) const {
  assertReadEnabled();
  if (HasItsPoints()) points.insert(points.end(), {FromEnd(kBegin), FromEnd(kEnd)});
  return Gzad::eOk;
}

Gzad::ErrorStatus XevtSymbolAxis::subMoveStretchPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset) {
  if (!HasItsPoints()) return Gzad::eOk;
  assertWriteEnabled(true, true);
  // Both ends together mean a move of the whole axis, which a locked axis refuses; a single end
  // may still slide.
  if (indices.size() == 2 && moveDisabled_) return Gzad::eOk;
  for (const int index : indices) {
    if (index == kBegin || index == kEnd) MoveEnd(static_cast<End>(index), offset, moveDisabled_);
  }
  return Gzad::eOk;
}

Gzad::ErrorStatus XevtSymbolAxis::subGetOsnapPoints(GzDb::OsnapMode mode, GzGsMarker marker,
                                                    const GzGePoint3d& pickPoint, const GzGePoint3d& lastPoint,
                                                    const GzGeMatrix3d& /*view*/, GzGePoint3dArray& points,
                                                    GzDbIntArray& /*geometryIds*/) const {
  if (marker <= 0) return Gzad::eOk;
  if (mode == GzDb::kOsModeEnd) {
    for (const XevtAPoint3d& point : points_) points.push_back(point.Get());
  }
  // The remaining modes work on one segment, so an arc axis or a longer polyline offers just its
  // points.
  if (points_.size() != 2) return Gzad::eOk;

  const GzGeLineSeg3d segment(Point(0), Point(1));
  if (mode == GzDb::kOsModeMid) {
    points.push_back(gzgeMidpoint(Point(0), Point(1)));
  } else if (mode == GzDb::kOsModePerp) {
    // The foot counts only where the perpendicular through the last point meets the segment
    // itself.
    const GzGePoint3dArray feet = segment.intersectWith(GzGeLine3d(lastPoint, segment.direction().perpVector()));
    points.insert(points.end(), feet.begin(), feet.end());
  } else if (mode == GzDb::kOsModeNear) {
    points.push_back(segment.closestPointTo(pickPoint));
  }
  return Gzad::eOk;
}
