/*
 * Writes primitives as an SVG page seen from above, one unit of the page being a millimetre. ToSvg
 * first joins the extents of the pieces, from which Sheet takes its scale and top left corner, and
 * then adds the pieces in order, so later ones cover earlier ones. Each shape has its own Element
 * overload, whose coordinates pass through Checked; a number that is not finite drops that piece
 * and leaves the rest. Document wraps the collected elements in the page.
 */
#include "platform/host/graphics/Svg.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numbers>

#include "EkCommon/Opened.h"
#include "EkCommon/Text.h"
#include "platform/host/graphics/TextLayout.h"

namespace stand_in {
namespace {

// Millimetres of paper.
constexpr double kFittedSide = 400;
constexpr double kMargin = 10;
constexpr double kDefaultWeight = 0.25;
constexpr double kThinnestWeight = 0.1;
constexpr double kDotLength = 0.1;  // Not every renderer shows a dash without length.

// The font's own metrics, as shares of its size. It is narrowed until its advance is the host's.
constexpr const char* kFont = "DejaVu Sans Mono, monospace";
constexpr double kFontCapitals = 0.729;
constexpr double kFontAdvance = 0.602;
// Glyphs are set at this size and then scaled, since renderers round the advances of small ones.
constexpr double kFontSize = 100;

// The highest lightness that Colour allows on the white page; fills may be paler than lines and
// text.
constexpr double kPalestPen = 0.5;
constexpr double kPalestFill = 0.9;

std::string Number(double value, int decimals = 3) {
  // Room for the largest double in fixed notation: 309 digits, a sign, a point and the decimals.
  std::array<char, 330> digits{};
  std::string text(digits.data(),
                   std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, decimals).ptr);
  // Takes 2.500 to 2.5 and 10.000 to 10. At least one decimal is needed, or the zeros of a whole
  // number would go too.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  // A small negative value such as -0.0001 is rounded to -0.000 and would be left as -0.
  return text == "-0" ? "0" : text;
}

using Rgb = std::array<double, 3>;

Rgb FromHue(double degrees, double saturation, double value) {
  const auto channel = [&](double n) {
    // The three channels follow one curve, shifted by a third of the circle each. At 0 degrees k
    // is 5, 3 and 1, which gives full red and, at full saturation, no green or blue.
    const double k = std::fmod(n + degrees / 60, 6);
    return value * (1 - saturation * std::clamp(std::min(k, 4 - k), 0.0, 1.0));
  };
  return {channel(5), channel(3), channel(1)};
}

// 1 to 6 go round the colour circle from red, 10 to 249 are 24 hues in five shades, full and pale, and 8, 9 and 250 to
// 255 are greys. All others, those of the layer and the block among them, print black.
Rgb Palette(int index) {
  constexpr double kShades[] = {1, 0.8, 0.6, 0.5, 0.3};
  if (index >= 1 && index <= 6) return FromHue((index - 1) * 60, 1, 1);
  if (index == 8 || index == 9) return FromHue(0, 0, index == 8 ? 0.5 : 0.75);
  if (index >= 10 && index <= 249) {
    const int hue = index / 10 - 1;
    // Index 35 has hue 2, so 30 degrees; being odd it is pale, and 5 / 2 = 2 picks the shade 0.6.
    return FromHue(hue * 15, index % 2 ? 0.5 : 1, kShades[index % 10 / 2]);
  }
  if (index >= 250 && index <= 255) return FromHue(0, 0, 0.2 + 0.16 * (index - 250));
  return {};
}

std::string Colour(int index, double palest) {
  const Rgb rgb = Palette(index);
  const double lightness = 0.3 * rgb[0] + 0.59 * rgb[1] + 0.11 * rgb[2];
  std::string text = "#";
  for (const double channel : rgb) {
    // All channels shrink by one factor, which keeps the hue. Yellow has lightness 0.89, so for a
    // pen each full channel becomes 255 * 0.5 / 0.89, or 143, and the text #8f8f00.
    const long level = std::lround(255 * channel * (lightness > palest ? palest / lightness : 1));
    text += {"0123456789abcdef"[level / 16], "0123456789abcdef"[level % 16]};
  }
  return text;
}

std::string Escaped(std::wstring_view text) {
  // Drawings keep the 32 Cyrillic capitals as the sign-extended bytes of their code page.
  constexpr wchar_t kFirstStoredCyrillic = 0xFFC0;
  constexpr wchar_t kLastStoredCyrillic = 0xFFDF;
  constexpr wchar_t kCyrillicA = 0x0410;
  std::wstring xml;
  for (const wchar_t c : text) {
    if (c == L'&' || c == L'<' || c == L'>') {
      // Quotes stay as they are, so the result suits the content of an element but not an
      // attribute.
      xml += L"&#" + std::to_wstring(c) + L";";
    } else if (c >= kFirstStoredCyrillic && c <= kLastStoredCyrillic) {
      xml += static_cast<wchar_t>(c - kFirstStoredCyrillic + kCyrillicA);
    } else {
      // XML does not allow most control characters or these two codes, and one of them would make
      // the whole document unreadable. A space keeps the columns of the line.
      xml += c < L' ' || c == 0xFFFE || c == 0xFFFF ? L' ' : c;
    }
  }
  return ek_text::ToUtf8(xml);
}

// The value goes in unescaped, so it must hold no quote, ampersand or less-than sign.
std::string Attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + value + "\"";
}

bool IsFinite(const GzDbExtents& box) { return std::isfinite(box.minPoint().distanceTo(box.maxPoint())); }

// Paper coordinates are millimetres from the top left corner.
class Sheet {
 public:
  Sheet(const GzDbExtents& model, double scale)
      : topLeft_{model.minPoint().x, model.maxPoint().y}, size_(gzgeTo2d(model.maxPoint() - model.minPoint())) {
    const double side = std::max(size_.x, size_.y);
    // A model of 800 by 200 gets the scale 0.5 and, with margins, a page of 420 by 120 mm. One
    // without size would divide by zero and takes 1.
    const double fitted = side > GzGeContext::gTol.equalPoint ? kFittedSide / side : 1;
    scale_ = scale > 0 ? scale : fitted;
  }

  void Add(const Primitive& piece) {
    // Starts afresh for each piece, so that one dropped piece does not take the following ones
    // with it.
    finite_ = true;
    const std::string element =
        std::visit([&](const auto& shape) { return Element(shape, piece.traits); }, piece.shape);
    if (finite_) body_ += element;
  }

  std::string Document() const {
    const std::string width = Number(size_.x * scale_ + 2 * kMargin);
    const std::string height = Number(size_.y * scale_ + 2 * kMargin);
    // The size in millimetres and the view box share their numbers, which is what makes a unit one
    // millimetre. Line weights and dashes count on it.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\"" + Attribute("width", width + "mm") +
           Attribute("height", height + "mm") + Attribute("viewBox", "0 0 " + width + " " + height) +
           Attribute("font-family", kFont) + Attribute("font-size", Number(kFontSize)) +
           " fill-rule=\"evenodd\" stroke-linecap=\"round\" stroke-linejoin=\"round\" xml:space=\"preserve\">\n"
           "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n" +
           body_ + "</svg>\n";
  }

 private:
  std::string Checked(double value, int decimals = 3) {
    finite_ = finite_ && std::isfinite(value);
    return Number(value, decimals);
  }
  std::string Length(double model) { return Checked(model * scale_); }
  std::string Point(const GzGePoint3d& p) {
    // The model's y grows upwards and the page's downwards, hence the reversed difference. The z
    // coordinate is dropped.
    return Checked(kMargin + (p.x - topLeft_.x) * scale_) + " " + Checked(kMargin + (topLeft_.y - p.y) * scale_);
  }

  // From the arc's start, where the path stands.
  std::string PathAlong(const GzGeCircArc3d& arc) {
    constexpr int kChordsOfTiltedArc = 48;
    if (arc.isDegenerate()) return "L" + Point(arc.endPoint());
    std::string path;
    // Seen from above, a tilted circle is an ellipse, so it is drawn in chords instead of circular
    // steps.
    if (!arc.normal().isParallelTo(GzGeVector3d::kZAxis)) {
      for (int i = 1; i <= kChordsOfTiltedArc; ++i) path += "L" + Point(arc.pointAt(1.0 * i / kChordsOfTiltedArc));
      return path;
    }
    // In up to four steps, since one of half a turn or more leaves its centre to rounding.
    const int steps = 1 + static_cast<int>(arc.sweep() > 2) + 2 * static_cast<int>(arc.sweep() > 4);
    const std::string radius = Length(arc.radius());
    // The last two flags choose the smaller arc and its direction. The smaller one is right
    // because no step exceeds 2 radians; an upward normal runs anticlockwise on the page, which is
    // flag 0.
    const std::string step = "A" + radius + " " + radius + (arc.normal().z > 0 ? " 0 0 0 " : " 0 0 1 ");
    for (int i = 1; i <= steps; ++i) path += step + Point(arc.pointAt(1.0 * i / steps));
    return path;
  }

  std::string Dashes(const GzGiTraits& traits) {
    const Opened<GzDbLinetypeTableRecord> linetype(traits.linetype, GzDb::kForRead);
    // No linetype, or one without dashes, means a solid line and no attribute.
    if (!linetype || linetype->dashes().empty()) return {};
    const double factor = traits.linetypeScale * linetype->database()->ltscale();
    // The attribute's lengths alternate, starting with a dash.
    std::vector<double> lengths{0};
    for (const double dash : linetype->dashes()) {
      // An odd count means that the last entry is a dash. A change between dash and gap opens a
      // new entry, and two of a kind in a row add up. With factor and scale 1, the pattern 5, -2,
      // 0, -2 gives 5 2 0.1 2.
      if ((dash < 0) == (lengths.size() % 2 == 1)) lengths.push_back(0);
      // Dividing by the scale cancels the multiplication in Length, so a dot has the same size on
      // paper at any scale.
      lengths.back() += dash == 0 ? kDotLength / scale_ : std::abs(dash * factor);
    }
    // SVG repeats a list of odd length, which would swap dashes and gaps in every second round. A
    // gap of 0 prevents that.
    if (lengths.size() % 2 == 1) lengths.push_back(0);
    std::string list;
    for (const double length : lengths) list += (list.empty() ? "" : " ") + Length(length);
    return Attribute("stroke-dasharray", list);
  }

  std::string Stroked(const std::string& path, bool closed, const GzGiTraits& traits) {
    // Weights are hundredths of a millimetre, so 25 is 0.25 mm. Negative values are no widths and
    // take the default; 0 is raised to the thinnest weight below.
    const double weight = traits.lineWeight < 0 ? kDefaultWeight : static_cast<int>(traits.lineWeight) / 100.0;
    const bool filled = closed && traits.fillType == kGzGiFillAlways;
    return "<path" + Attribute("d", closed ? path + "Z" : path) +
           Attribute("fill", filled ? Colour(traits.colour, kPalestFill) : "none") +
           Attribute("stroke", Colour(traits.colour, kPalestPen)) +
           Attribute("stroke-width", Number(std::max(weight, kThinnestWeight))) + Dashes(traits) + "/>\n";
  }

  std::string Element(const GzGePoint3dArray& points, const GzGiTraits& traits) {
    std::string path;
    for (const GzGePoint3d& point : points) path += (path.empty() ? "M" : "L") + Point(point);
    // Two points that coincide are still a line, not a closed outline.
    return Stroked(path, points.size() > 2 && points.front().isEqualTo(points.back()), traits);
  }

  std::string Element(const GzGeCircArc3d& arc, const GzGiTraits& traits) {
    return Stroked("M" + Point(arc.startPoint()) + PathAlong(arc), arc.isClosed(), traits);
  }

  std::string Element(const GzGeLine3d& line, const GzGiTraits& traits) {
    // The base point lies within the extents, so this reaches past the page's edge on both sides
    // from wherever it is. The page cuts off the rest.
    const GzGeVector3d reach = line.direction() * (size_.length() + 2 * kMargin / scale_);
    return Element(GzGePoint3dArray{line.pointOnLine() - reach, line.pointOnLine() + reach}, traits);
  }

  std::string Element(const GzGiFill& area, const GzGiTraits& traits) {
    std::string path;
    // All loops go into one path, so that the even-odd rule of the page leaves inner loops open as
    // holes.
    for (const GzGiLoop& loop : area.loops) {
      // An empty loop has no front point to start from.
      if (loop.points.empty()) continue;
      path += "M" + Point(gzgeTo3d(loop.points.front()));
      for (const GzGeCircArc3d& edge : EdgesOf(loop, 0)) path += PathAlong(edge);
      path += "Z";
    }
    return "<path" + Attribute("d", path) + Attribute("fill", Colour(traits.colour, kPalestFill)) + "/>\n";
  }

  std::string Element(const GzGiText& text, const GzGiTraits& traits) {
    // The factors are small and apply to glyphs 100 units high, so three decimals would visibly
    // change the size.
    constexpr int kScaleDecimals = 7;
    const double size = text.height * scale_ / kFontSize;
    // SVG applies these from right to left: scale, turn, then move to the line's start. The angle
    // changes sign because y points down. For height 5 at scale 1 the vertical factor is 0.05 /
    // 0.729 = 0.0685871, which makes capitals of 72.9 units 5 mm high.
    const std::string turnAndSize = ") rotate(" + Checked(-text.rotation * 180 / std::numbers::pi) + ") scale(" +
                                    Checked(size * GzGiTextStyle::kAdvance / kFontAdvance, kScaleDecimals) + " " +
                                    Checked(size / kFontCapitals, kScaleDecimals) + ")";
    const TextLayout layout(text);
    std::string elements;
    for (std::size_t i = 0; i < layout.Lines().size(); ++i) {
      // An empty line writes nothing but keeps its index, so the lines below it stay in place.
      if (layout.Lines()[i].empty()) continue;
      elements += "<text" + Attribute("transform", "translate(" + Point(layout.LineStart(i)) + turnAndSize) +
                  Attribute("fill", Colour(traits.colour, kPalestPen)) + ">" + Escaped(layout.Lines()[i]) + "</text>\n";
    }
    return elements;
  }

  GzGePoint2d topLeft_;
  GzGeVector2d size_;
  double scale_;
  std::string body_;
  bool finite_ = true;  // Every number of the element that is being written.
};

}  // namespace

std::string ToSvg(std::span<const Primitive> primitives, double scale) {
  GzDbExtents model;
  for (const Primitive& piece : primitives) {
    // A box that is not finite would spoil the scale for all pieces, so it is left out here.
    if (const GzDbExtents box = ExtentsOf(piece); IsFinite(box)) model.addExt(box);
  }
  // With nothing to measure, the origin stands in, and the page is just the margins, 20 by 20 mm.
  if (model.isEmpty()) model.addPoint({});
  Sheet sheet(model, scale);
  for (const Primitive& piece : primitives) sheet.Add(piece);
  return sheet.Document();
}

Gzad::ErrorStatus ModelSpaceToSvg(const GzDbDatabase& drawing, std::string& svg, double scale) {
  Recorder recorder;
  const Gzad::ErrorStatus status = recorder.DrawModelSpace(drawing);
  // On failure `svg` keeps what it held, even if part of the drawing was recorded.
  if (status == Gzad::eOk) svg = ToSvg(recorder.Primitives(), scale);
  return status;
}

}  // namespace stand_in
