#pragma once

#include <algorithm>
#include <limits>

#include "Tessary/GzGeVector.h"

// A box along the axes. It starts empty and grows to hold what is added.
class GzDbExtents {
 public:
  bool isEmpty() const { return min_.x > max_.x; }
  const GzGePoint3d& minPoint() const { return min_; }
  const GzGePoint3d& maxPoint() const { return max_; }

  void addPoint(const GzGePoint3d& p) {
    min_ = {std::min(min_.x, p.x), std::min(min_.y, p.y), std::min(min_.z, p.z)};
    max_ = {std::max(max_.x, p.x), std::max(max_.y, p.y), std::max(max_.z, p.z)};
  }
  void addExt(const GzDbExtents& other) {
    if (other.isEmpty()) return;
    addPoint(other.min_);
    addPoint(other.max_);
  }

 private:
  static constexpr double kFar = std::numeric_limits<double>::max();

  GzGePoint3d min_{kFar, kFar, kFar};
  GzGePoint3d max_{-kFar, -kFar, -kFar};
};
