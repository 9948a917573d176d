#pragma once

#include <cstddef>
#include <string_view>

#include "XEVTKemRoot/XevtIDrawContext.h"
#include "XEVTSymbolObj/records/XevtAStyleDescText.h"
#include "XEVTSymbolObj/records/XevtAStyleRecords.h"

// Of the buffers that take a level's text, the terminator included.
inline constexpr std::size_t kLevelTextLength = 100;

// The style of a cote or a level at the symbol's scale: how large it is in the model, and how it writes a level.
// It refers to the two records, and lives for one operation.
class ElevationFormat {
 public:
  ElevationFormat(const XevtAStyleElevation& mark, const XevtAStyleDescText& text, double scale, double mmPerModelUnit);

  double SymbolSize() const { return mark_.size / paperPerModel_; }
  double TextHeight() const { return text_.height / paperPerModel_; }

  // The level without its sign. A reinforcement job has it written by the units service, in millimetres; otherwise it
  // is multiplied by `plainFactor`.
  XEVTString Number(double level, double plainFactor) const;
  // Fills the buffer with the number, trimmed if the style says so, a blank and the suffix, as far as they fit.
  void Write(std::wstring_view number, std::wstring_view suffix, wchar_t* buffer) const;
  // Plus-or-minus within a hundredth of a millimetre of zero. Empty above that, unless the style asks for a plus.
  const wchar_t* Sign(double level) const;

  // One horizontal line of text, whose colour stays set in the context.
  void DrawText(XevtIDrawContext& context, const wchar_t* contents, GzDbObjectId textStyle, const GzGePoint3d& point,
                GzDb::TextHorzMode horizontal, GzDb::TextVertMode vertical, GzGsMarker marker) const;
  // In the symbol's colour; nothing for fewer than three points.
  void DrawFill(XevtIDrawContext& context, const GzGePoint3dArray& points, const std::vector<double>& bulges) const;

 private:
  const XevtAStyleElevation& mark_;
  const XevtAStyleDescText& text_;
  double mmPerModelUnit_;
  double paperPerModel_;
};
