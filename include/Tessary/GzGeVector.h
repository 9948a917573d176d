#pragma once

#include <cmath>
#include <vector>

#include "Tessary/Gzad.h"

class GzGeMatrix3d;

// Below these, two points or two directions count as equal.
struct GzGeTol {
  double equalPoint = 1e-10;
  double equalVector = 1e-10;
};

struct GzGeContext {
  static constexpr GzGeTol gTol{};
};

struct GzGeVector2d {
  double x = 0, y = 0;

  double length() const { return std::hypot(x, y); }
  double dotProduct(const GzGeVector2d& v) const { return x * v.x + y * v.y; }
  // Turned a quarter turn counter-clockwise; the length stays.
  GzGeVector2d perpVector() const { return {-y, x}; }

  GzGeVector2d operator*(double factor) const { return {x * factor, y * factor}; }
  friend bool operator==(const GzGeVector2d&, const GzGeVector2d&) = default;
};

struct GzGePoint2d {
  double x = 0, y = 0;

  double distanceTo(const GzGePoint2d& p) const { return (*this - p).length(); }

  GzGePoint2d operator+(const GzGeVector2d& v) const { return {x + v.x, y + v.y}; }
  GzGeVector2d operator-(const GzGePoint2d& p) const { return {x - p.x, y - p.y}; }
  friend bool operator==(const GzGePoint2d&, const GzGePoint2d&) = default;
};

// `==` is exact. No operation turns finite input into NaN.
struct GZ_API GzGeVector3d {
  double x = 0, y = 0, z = 0;

  static const GzGeVector3d kXAxis, kYAxis, kZAxis;

  double length() const { return std::hypot(x, y, z); }
  double dotProduct(const GzGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  GzGeVector3d crossProduct(const GzGeVector3d& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  bool isZeroLength() const { return length() <= GzGeContext::gTol.equalVector; }
  // In the same or the opposite direction; a zero vector is parallel to none.
  bool isParallelTo(const GzGeVector3d& v) const;

  // The unit vector; zero for a zero vector.
  GzGeVector3d normal() const;
  // A unit vector at right angles: that of (-y, x, 0), or the X axis for a vector along Z. Zero for a zero vector.
  GzGeVector3d perpVector() const;
  // In [0, pi]; 0 when either vector is zero.
  double angleTo(const GzGeVector3d& v) const;
  // Counter-clockwise about the axis, in [0, 2 pi); 0 when either vector is zero.
  double angleTo(const GzGeVector3d& v, const GzGeVector3d& axis) const;

  GzGeVector3d& rotateBy(double angle, const GzGeVector3d& axis);
  GzGeVector3d& transformBy(const GzGeMatrix3d& matrix);

  GzGeVector3d operator-() const { return {-x, -y, -z}; }
  GzGeVector3d operator+(const GzGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  GzGeVector3d operator-(const GzGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  GzGeVector3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
  GzGeVector3d operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  friend GzGeVector3d operator*(double factor, const GzGeVector3d& v) { return v * factor; }
  friend bool operator==(const GzGeVector3d&, const GzGeVector3d&) = default;
};

// `==` is exact; isEqualTo allows the tolerance.
struct GZ_API GzGePoint3d {
  double x = 0, y = 0, z = 0;

  GzGeVector3d asVector() const { return {x, y, z}; }
  double distanceTo(const GzGePoint3d& p) const { return (*this - p).length(); }
  bool isEqualTo(const GzGePoint3d& p) const { return distanceTo(p) <= GzGeContext::gTol.equalPoint; }

  GzGePoint3d& transformBy(const GzGeMatrix3d& matrix);

  GzGePoint3d operator+(const GzGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  GzGePoint3d operator-(const GzGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  GzGeVector3d operator-(const GzGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  GzGePoint3d& operator+=(const GzGeVector3d& v) { return *this = *this + v; }
  friend bool operator==(const GzGePoint3d&, const GzGePoint3d&) = default;
};

using GzGePoint2dArray = std::vector<GzGePoint2d>;
using GzGePoint3dArray = std::vector<GzGePoint3d>;

// Between space and the XY plane.
inline GzGePoint2d gzgeTo2d(const GzGePoint3d& p) { return {p.x, p.y}; }
inline GzGeVector2d gzgeTo2d(const GzGeVector3d& v) { return {v.x, v.y}; }
inline GzGePoint3d gzgeTo3d(const GzGePoint2d& p, double z = 0) { return {p.x, p.y, z}; }
inline GzGeVector3d gzgeTo3d(const GzGeVector2d& v) { return {v.x, v.y, 0}; }

inline GzGePoint2d gzgeMidpoint(const GzGePoint2d& a, const GzGePoint2d& b) { return a + (b - a) * 0.5; }
inline GzGePoint3d gzgeMidpoint(const GzGePoint3d& a, const GzGePoint3d& b) { return a + (b - a) * 0.5; }
// The X axis turned by the angle about Z.
inline GzGeVector3d gzgeDirection(double angle) { return {std::cos(angle), std::sin(angle), 0}; }
