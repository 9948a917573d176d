#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Tessary/GzDbEntity.h"
#include "Tessary/GzGeCurve.h"

namespace GzDb {

// The point of a multiline text's box that lies at its location.
enum AttachmentPoint : std::int32_t {
  kTopLeft = 1,
  kTopCenter,
  kTopRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kBottomLeft,
  kBottomCenter,
  kBottomRight,
};

enum TextHorzMode : std::int32_t { kTextLeft = 0, kTextCenter = 1, kTextRight = 2 };
// The bottom is that of the descenders; the middle and the top are those of the capitals.
enum TextVertMode : std::int32_t { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };

}  // namespace GzDb

// Whether circles and closed polylines are filled.
enum GzGiFillType : std::int32_t { kGzGiFillAlways = 1, kGzGiFillNever = 2 };

enum GzGiRegenType : std::int32_t { kGzGiStandardDisplay = 2, kGzGiSaveWorldDrawForProxy = 6 };

// The pen. The host sets it from the entity before the entity is asked to draw.
struct GzGiTraits {
  std::int16_t colour = GzCm::kByLayer;
  GzDb::LineWeight lineWeight = GzDb::kLineWeightByLayer;
  GzDbObjectId linetype{};
  double linetypeScale = 1;
  GzGiFillType fillType = kGzGiFillNever;
  GzGsMarker marker = 0;
  GzDbObjectId layer{};
};

// A closed outline in plan, with one bulge for each point: that of the edge which starts there. The first point may
// be repeated at the end.
struct GzGiLoop {
  GzGePoint2dArray points;
  std::vector<double> bulges;
};

// A solid area in plan; a loop inside another is a hole.
struct GzGiFill {
  std::vector<GzGiLoop> loops;
  double elevation = 0;
};

// A text in plan. The modes say which point of it lies at `position`.
struct GzGiText {
  std::wstring contents;
  GzGePoint3d position{};
  double height = 1;
  double rotation = 0;
  GzDb::TextHorzMode horizontal = GzDb::kTextLeft;
  GzDb::TextVertMode vertical = GzDb::kTextBase;
  GzDbObjectId style{};
  bool multiline = false;  // Only then may the contents hold format codes.
};

// Measures text. All fonts have the same metrics, in proportion to the height of the capitals. Format codes, and blanks
// at the end of a line, have no width.
struct GZ_API GzGiTextStyle {
  static constexpr double kAdvance = 0.7;  // Of every character.
  static constexpr double kDescent = 0.25;
  static constexpr double kLineSpacing = 1.5;

  // The width and height of a multiline text with these contents. One line is as high as its capitals.
  GzGePoint2d extents(std::wstring_view contents) const;

  GzDbObjectId id{};
  double textSize = 1;
};

// Takes what an entity draws, in model coordinates, each piece with the traits in force.
class GZ_API GzGiGeometry {
 public:
  virtual ~GzGiGeometry() = default;

  virtual void polyline(std::span<const GzGePoint3d> points) = 0;
  virtual void circularArc(const GzGeCircArc3d& arc) = 0;
  virtual void xline(const GzGeLine3d& line) = 0;
  virtual void fill(const GzGiFill& area) = 0;
  virtual void text(const GzGiText& text) = 0;

  GzGiTraits traits;
};

// A request for the drawing that all viewports share.
class GZ_API GzGiWorldDraw {
 public:
  virtual ~GzGiWorldDraw() = default;

  virtual GzGiRegenType regenType() const = 0;
  virtual GzGiGeometry& geometry() = 0;
};

// A request for the drawing in one viewport.
class GZ_API GzGiViewportDraw {
 public:
  virtual ~GzGiViewportDraw() = default;

  virtual GzGiGeometry& geometry() = 0;
  // 0 and null when the model is drawn without a GzDbViewport.
  virtual std::int32_t viewportId() const = 0;
  virtual bool isValidId(std::int32_t viewportId) const = 0;
  virtual GzDbObjectId viewportObjectId() const = 0;
};
