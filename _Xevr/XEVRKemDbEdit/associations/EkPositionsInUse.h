#pragma once

#include <cstdint>
#include <limits>
#include <unordered_set>
#include <vector>

// The position numbers of some associations. They compare unsigned, so -1 is the largest there is.
class EkPositionsInUse {
 public:
  // As the start of a search: the drawing's first position number.
  static constexpr std::uint32_t kFromFirstNumber = 0;

  void Add(std::uint32_t position);

  // While there are none, the smallest has all bits set and the largest is 0.
  std::uint32_t Min() const { return min_; }
  std::uint32_t Max() const { return max_; }
  // In the order of adding, with duplicates.
  const std::vector<std::uint32_t>& Used() const { return used_; }

  bool IsPositionFree(std::uint32_t position) const { return !distinct_.contains(position); }
  // The first free number at or after the start. Without a data root, a drawing's first number counts as 1.
  std::uint32_t FindFirstFreePosition(std::uint32_t start) const;
  // The number after the largest, but no less than the first free one, which is given.
  std::uint32_t NextPosition(std::uint32_t firstFree) const;

 private:
  std::uint32_t min_ = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t max_ = 0;
  std::vector<std::uint32_t> used_;
  std::unordered_set<std::uint32_t> distinct_;
};
