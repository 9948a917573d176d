#include "XEVRKemDbEdit/associations/EkPositionsInUse.h"

#include <algorithm>

#include "XEVRKemDbEdit/framework/EkScopes.h"

void EkPositionsInUse::Add(std::uint32_t position) {
  min_ = std::min(min_, position);
  max_ = std::max(max_, position);
  used_.push_back(position);
  distinct_.insert(position);
}

std::uint32_t EkPositionsInUse::FindFirstFreePosition(std::uint32_t start) const {
  const EkDataRootScope root;
  const std::uint32_t firstNumber = root.Get() ? root.Get()->GetFirstPositionNumber() : 1;
  std::uint32_t position = start == kFromFirstNumber ? firstNumber : start;
  while (!IsPositionFree(position)) ++position;
  return position;
}

std::uint32_t EkPositionsInUse::NextPosition(std::uint32_t firstFree) const { return std::max(max_ + 1, firstFree); }
