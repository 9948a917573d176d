#include "XEVTSymbolObj/levels/ElevationFormat.h"

#include <cmath>
#include <string>
#include <utility>

#include "EkCommon/Opened.h"
#include "XEVTAppSet/XEVTJobSettings.h"
#include "XEVTSymbolObj/base/DrawingSteps.h"
#include "XEVTSymbolObj/base/XevtUnitFormatUtl.h"

namespace {

constexpr double kZeroLevelMm = 0.01;

// A number with both a comma and a point stays whole: there is no telling which of them starts the decimals.
std::wstring_view WithoutTrailingZeros(std::wstring_view number) {
  const std::size_t comma = number.find(L',');
  const std::size_t point = number.find(L'.');
  if ((comma == number.npos) == (point == number.npos)) return number;
  const std::size_t separator = comma == number.npos ? point : comma;
  const std::size_t last = number.find_last_not_of(L'0');
  return number.substr(0, last == separator ? last : last + 1);
}

}  // namespace

ElevationFormat::ElevationFormat(const XevtAStyleElevation& mark, const XevtAStyleDescText& text, double scale,
                                 double mmPerModelUnit)
    : mark_(mark),
      text_(text),
      mmPerModelUnit_(mmPerModelUnit),
      paperPerModel_(scale * mmPerModelUnit > 0 ? scale * mmPerModelUnit : 1) {}

XEVTString ElevationFormat::Number(double level, double plainFactor) const {
  XEVTString number;
  if (IS_REINF_JOBSET()) {
    XevtUnitFormatUtl::FormatUserDef(number, std::abs(level), mmPerModelUnit_, text_.unitKey, text_.precision);
  } else {
    XevtUnitFormatUtl::Format(number, std::abs(level), plainFactor, text_.unitKey, text_.precision);
  }
  return number;
}

void ElevationFormat::Write(std::wstring_view number, std::wstring_view suffix, wchar_t* buffer) const {
  std::wstring whole(mark_.suppressTrailingZeros != 0 ? WithoutTrailingZeros(number) : number);
  whole.append(L" ").append(suffix.substr(0, kLevelTextLength));
  buffer[whole.copy(buffer, kLevelTextLength - 1)] = L'\0';
}

const wchar_t* ElevationFormat::Sign(double level) const {
  const double zero = kZeroLevelMm / mmPerModelUnit_;
  if (level < -zero) return L"-";
  if (level <= zero) return L"\u00B1";
  return mark_.plusSign != 0 ? L"+" : L"";
}

void ElevationFormat::DrawText(XevtIDrawContext& context, const wchar_t* contents, GzDbObjectId textStyle,
                               const GzGePoint3d& point, GzDb::TextHorzMode horizontal, GzDb::TextVertMode vertical,
                               GzGsMarker marker) const {
  GzDbText text(point, contents, textStyle, TextHeight(), 0);
  text.setHorizontalMode(horizontal);
  text.setVerticalMode(vertical);
  text.setAlignmentPoint(point);
  text.adjustAlignment(WorkingDatabase());
  text.setColourIndex(static_cast<std::int16_t>(text_.colour));
  context.SetColourIndex(text.colourIndex());
  context.Text(text, marker);
}

void ElevationFormat::DrawFill(XevtIDrawContext& context, const GzGePoint3dArray& points,
                               const std::vector<double>& bulges) const {
  if (points.size() < 3) return;
  GzGiLoop loop{{}, bulges};
  for (const GzGePoint3d& point : points) loop.points.push_back(gzgeTo2d(point));
  DrawSolidFill(context, std::move(loop), mark_.colour, true);
  context.SetFillType(kGzGiFillNever);
}
