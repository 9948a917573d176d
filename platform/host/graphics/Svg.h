#pragma once

#include <span>
#include <string>

#include "platform/host/graphics/Recorder.h"

class GzDbDatabase;

namespace stand_in {

// The plan of what was drawn, as a print on white paper that is just large enough. `scale` is millimetres of paper for
// each model unit; 0 fits the longer side to 400 mm. Line weights are true on the paper, and pale pens are darkened
// until they can be read. A piece with coordinates that are not finite is left out.
GZ_API std::string ToSvg(std::span<const Primitive> primitives, double scale = 0);

// The same for the whole model space. On failure `svg` is left alone.
GZ_API Gzad::ErrorStatus ModelSpaceToSvg(const GzDbDatabase& drawing, std::string& svg, double scale = 0);

}  // namespace stand_in
