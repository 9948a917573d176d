#pragma once

#include <cstdint>
#include <vector>

#include "Tessary/GzDbDatabase.h"
#include "XEVRKemDbEditRoot/EkIEdFactory.h"
#include "platform/host/Host.h"

// Ends the program when the work that is being measured has failed.
void Require(bool holds, const char* what);

// A running host with the editing module and an empty working drawing. One at a time.
class Workplace {
 public:
  Workplace();

  GzDbDatabase& Drawing() { return drawing_; }
  // The factory of variable-line zone distributions.
  EkIEdFactory& Zones() const { return *zones_; }
  // Adds zones with four boundary points, eight integers and eight reals each, and gives their entities.
  std::vector<GzDbObjectId> AddZones(std::int64_t count) const;

  // The first of the reals in a zone's parameters; it holds the zone's number.
  static constexpr std::int32_t kFirstReal = 1000;

 private:
  stand_in::Host host_;
  GzDbDatabase drawing_;
  EkIEdFactory* zones_ = nullptr;
};
