#include <algorithm>

#include "XeVTRoot/XevtGePolygon.h"

namespace XevtGe {
namespace {

bool Meet(const GzGePoint2d& a, const GzGePoint2d& b) { return a.distanceTo(b) <= g_eps.Length(); }

bool IsSame(const Segment& a, const Segment& b) {
  return Meet(a.first, b.first) && Meet(a.last, b.last) && std::abs(a.bulge - b.bulge) <= g_eps.Math();
}

bool HasSegment(const Polyline& polyline, const Segment& wanted) {
  const Segment backwards{wanted.last, wanted.first, -wanted.bulge};
  Segment segment;
  for (int i = 0; polyline.GetSegment(i, segment); ++i) {
    if (IsSame(segment, wanted) || IsSame(segment, backwards)) return true;
  }
  return false;
}

bool Covers(const Polyline& whole, const Polyline& part) {
  Segment segment;
  for (int i = 0; part.GetSegment(i, segment); ++i) {
    if (!HasSegment(whole, segment)) return false;
  }
  return true;
}

Polyline Reversed(const Polyline& polyline) {
  Polyline reversed;
  Segment segment;
  for (int i = polyline.GetSegNum() - 1; polyline.GetSegment(i, segment); --i) {
    reversed.AppendPoint(segment.last, -segment.bulge);
  }
  reversed.AppendPoint(polyline.Points().front());
  return reversed;
}

const GzGePoint2d& Start(const Polyline& polyline) { return polyline.Points().front(); }
const GzGePoint2d& End(const Polyline& polyline) { return polyline.Points().back(); }

}  // namespace

void PolygonCreator::RemoveOverlappedPolylines() {
  std::vector<Polyline> kept;
  for (Polyline& piece : pieces_) {
    if (std::ranges::any_of(kept, [&](const Polyline& other) { return Covers(other, piece); })) continue;
    std::erase_if(kept, [&](const Polyline& other) { return Covers(piece, other); });
    kept.push_back(std::move(piece));
  }
  pieces_ = std::move(kept);
}

// Grows a chain at its end. When that meets the start of one of its links, the loop is cut off as a polygon; at a dead
// end the last link is dropped.
void PolygonCreator::JoinIntoPolygons() {
  polygons_.clear();
  std::vector<Polyline> unused = pieces_;
  std::erase_if(unused, [](const Polyline& piece) { return piece.GetSegNum() == 0; });
  std::vector<Polyline> chain;
  while (!unused.empty()) {
    const auto next = std::ranges::find_if(unused, [&](const Polyline& piece) {
      return chain.empty() || Meet(Start(piece), End(chain.back())) || Meet(End(piece), End(chain.back()));
    });
    if (next == unused.end()) {
      chain.pop_back();
      continue;
    }
    const bool forwards = chain.empty() || Meet(Start(*next), End(chain.back()));
    chain.push_back(forwards ? std::move(*next) : Reversed(*next));
    unused.erase(next);

    const auto loop =
        std::ranges::find_if(chain, [&](const Polyline& link) { return Meet(Start(link), End(chain.back())); });
    if (loop == chain.end()) continue;
    Polyline outline;
    std::for_each(loop, chain.end(), [&](const Polyline& link) { outline.AppendPolyline(link); });
    chain.erase(loop, chain.end());
    if (outline.GetSegNum() > 2 || outline.HasAnyArc()) polygons_.emplace_back(outline);
  }
}

}  // namespace XevtGe
