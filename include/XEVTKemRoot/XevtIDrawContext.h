#pragma once

#include <cstdint>

#include "Tessary/GzDbText.h"

// What an entity of the product draws into, for display, extents and explosion alike. Lengths are model units.
// The settings start as those of the entity, and each stays until it is set again. What is handed over stays the
// caller's.
class GZ_API XevtIDrawContext {
 public:
  virtual ~XevtIDrawContext() = default;

  virtual void Polyline(int count, const GzGePoint3d* points, GzGsMarker marker) = 0;
  virtual void Polyline(const GzGePoint3dArray& points, GzGsMarker marker) = 0;
  virtual void Circle(const GzGePoint3d& centre, double radius, const GzGeVector3d& normal, GzGsMarker marker) = 0;
  // Counter-clockwise about the normal.
  virtual void Arc(const GzGePoint3d& start, const GzGePoint3d& end, const GzGePoint3d& centre,
                   const GzGeVector3d& normal, GzGsMarker marker) = 0;
  virtual void CircularArc(const GzGeCircArc3d& arc, GzGsMarker marker) = 0;
  // Texts keep their own colour. The stand-in draws a multiline text alike in both forms and with either flag.
  virtual void MText(const GzDbMText& text, bool flag) = 0;
  virtual void Text(const GzDbText& text, GzGsMarker marker) = 0;
  virtual void FormworkMText(const GzDbMText& text, bool flag) = 0;
  // One of the host's own entities. The flags say whether the context's colour, and its line type, scale and weight,
  // take the place of the entity's.
  virtual void Entity(const GzDbEntity& entity, GzGsMarker marker, bool contextColour, bool contextLine) = 0;
  // A line with a head of that length at its end. Whatever the block and the flag, the stand-in's head is a filled
  // triangle, a third as wide as it is long.
  virtual void Arrow(const GzGePoint3d& start, const GzGePoint3d& end, const wchar_t* headBlock, double headSize,
                     bool flag) = 0;

  virtual void SetColourIndex(std::int16_t colour) = 0;
  // A GzGiFillType.
  virtual void SetFillType(std::int32_t type) = 0;
  virtual void SetLineType(GzDbObjectId linetype) = 0;
  virtual void SetLineWeight(std::int32_t weight) = 0;
  virtual void SetLineTypeScale(double scale) = 0;
};
