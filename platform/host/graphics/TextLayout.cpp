#include "platform/host/graphics/TextLayout.h"

#include <algorithm>

namespace stand_in {
namespace {

std::vector<std::wstring> VisibleLines(std::wstring_view contents) {
  constexpr std::wstring_view kCodesWithArgument = L"ACFHQTWcf";
  constexpr std::wstring_view kEscaped = L"\\{}";
  std::vector<std::wstring> lines(1);
  for (std::size_t at = 0; at < contents.size(); ++at) {
    const wchar_t c = contents[at];
    const wchar_t code = c == L'\\' && at + 1 < contents.size() ? contents[at + 1] : L'\0';
    if (code == L'P') {
      lines.emplace_back();
      ++at;
    } else if (kCodesWithArgument.find(code) != std::wstring_view::npos) {
      at = std::min(contents.find(L';', at), contents.size());
    } else if (kEscaped.find(code) != std::wstring_view::npos) {
      lines.back() += contents[++at];
    } else if (c != L'{' && c != L'}') {
      lines.back() += c;
    }
  }
  return lines;
}

double ShareLeftOfAnchor(GzDb::TextHorzMode mode) {
  if (mode == GzDb::kTextCenter) return 0.5;
  return mode == GzDb::kTextRight ? 1 : 0;
}

double AnchorHeight(const GzGiText& text, double boxHeight) {
  switch (text.vertical) {
    case GzDb::kTextTop:
      return boxHeight;
    case GzDb::kTextVertMid:
      return boxHeight / 2;
    case GzDb::kTextBottom:
      return -GzGiTextStyle::kDescent * text.height;
    default:
      return 0;
  }
}

}  // namespace

TextLayout::TextLayout(const GzGiText& text)
    : lines_(text.multiline ? VisibleLines(text.contents) : std::vector{text.contents}),
      anchor_(text.position),
      direction_(gzgeDirection(text.rotation)),
      size_(text.height),
      shareLeftOfAnchor_(ShareLeftOfAnchor(text.horizontal)),
      anchorHeight_(AnchorHeight(text, Height())) {
  for (std::wstring& line : lines_) line.erase(line.find_last_not_of(L' ') + 1);
}

GzGePoint3d TextLayout::LineStart(std::size_t line) const {
  const auto linesBelow = static_cast<double>(lines_.size() - 1 - line);
  return At(-shareLeftOfAnchor_ * WidthOf(lines_[line]), linesBelow * GzGiTextStyle::kLineSpacing * size_);
}

double TextLayout::Height() const {
  return size_ * (1 + GzGiTextStyle::kLineSpacing * static_cast<double>(lines_.size() - 1));
}

double TextLayout::Width() const { return WidthOf(*std::ranges::max_element(lines_, {}, &std::wstring::size)); }

GzGePoint3dArray TextLayout::Corners() const {
  const double width = Width();
  if (width == 0) return {};
  const double left = -shareLeftOfAnchor_ * width;
  return {At(left, 0), At(left + width, 0), At(left + width, Height()), At(left, Height())};
}

double TextLayout::WidthOf(const std::wstring& line) const {
  return GzGiTextStyle::kAdvance * size_ * static_cast<double>(line.size());
}

GzGePoint3d TextLayout::At(double x, double y) const {
  return anchor_ + direction_ * x + direction_.perpVector() * (y - anchorHeight_);
}

}  // namespace stand_in

GzGePoint2d GzGiTextStyle::extents(std::wstring_view contents) const {
  const stand_in::TextLayout layout({.contents = std::wstring(contents), .height = textSize, .multiline = true});
  return {layout.Width(), layout.Height()};
}
