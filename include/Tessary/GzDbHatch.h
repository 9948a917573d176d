#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Tessary/GzDbCurve.h"
#include "Tessary/GzGiDraw.h"

// A solid fill in plan. It draws nothing until it has been evaluated. Setters need write access.
class GZ_API GzDbHatch : public GzDbEntity {
  GZ_DECLARE_SHAPE(GzDbHatch);

  enum PatternType : std::int32_t { kPreDefined = 1 };
  enum HatchStyle : std::int32_t { kNormal = 0 };
  enum LoopType : std::int32_t { kDefault = 0 };

  explicit GzDbHatch(GzGiFill area) : area_(std::move(area)), evaluated_(true) {}

  // The stand-in has the normal +Z, the pattern "SOLID" and the normal style only: anything else is eNotApplicable.
  Gzad::ErrorStatus setNormal(const GzGeVector3d& normal);
  Gzad::ErrorStatus setPattern(PatternType type, std::wstring_view name);
  Gzad::ErrorStatus setHatchStyle(HatchStyle style);

  bool associative() const { return associative_; }
  void setAssociative(bool associative);
  double elevation() const { return area_.elevation; }
  void setElevation(double elevation);

  const std::vector<GzGiLoop>& loops() const { return area_.loops; }
  // Bulges that are missing are 0. eInvalidInput for an index outside the list.
  Gzad::ErrorStatus appendLoop(LoopType type, const GzGePoint2dArray& points, const std::vector<double>& bulges);
  Gzad::ErrorStatus insertLoopAt(int index, LoopType type, const GzGePoint2dArray& points,
                                 const std::vector<double>& bulges);
  // eInvalidInput without loops, or with one that has no area.
  Gzad::ErrorStatus evaluateHatch();

 private:
  GzGiFill area_;
  bool associative_ = false;
  bool evaluated_ = false;
};
