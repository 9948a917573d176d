#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Tessary/GzGiDraw.h"

namespace stand_in {

// Where the lines of a text lie, by the metrics of GzGiTextStyle.
class GZ_API TextLayout {
 public:
  explicit TextLayout(const GzGiText& text);

  // At least one, each without format codes and without blanks at its end.
  const std::vector<std::wstring>& Lines() const { return lines_; }
  // The left end of that line's base line.
  GzGePoint3d LineStart(std::size_t line) const;

  // From the last base line to the top of the first line's capitals.
  double Height() const;
  double Width() const;
  // Of that box; none when the text shows nothing.
  GzGePoint3dArray Corners() const;

 private:
  double WidthOf(const std::wstring& line) const;
  // The point at x from the anchor and y above the last base line.
  GzGePoint3d At(double x, double y) const;

  std::vector<std::wstring> lines_;
  GzGePoint3d anchor_;
  GzGeVector3d direction_;
  double size_;
  double shareLeftOfAnchor_;
  double anchorHeight_;
};

}  // namespace stand_in
