#pragma once

#include <cstdint>
#include <vector>

#include "XEVRKemDbEdit/descriptions/EkTabletManipulator.h"
#include "XEVRKemDbEditRoot/EkIDataEditor.h"

// Gives the tablets of a set that was just written their position numbers, and ties them to their associations.
//
// A tablet whose bar shape is labelled already is tied under that label's number and then gets its own back; if it
// asks for no association, it keeps the borrowed number instead. What does not open is passed over. Nothing stays
// open, also when an association throws Gzad::eOutOfMemory.
class EkTabletNumberer {
 public:
  // `set` is the editor's manipulator, and names the set. `type` is the type number of the description.
  EkTabletNumberer(EkIDataEditor& editor, const EkTabletManipulator& set, std::int32_t type)
      : editor_(editor), set_(set), type_(type) {}

  // The first tablet, for the part of the distribution that it names itself.
  void NumberFirst();
  // All in the order of the list, each for the part that its place in the list names.
  void NumberAll();

 private:
  enum class Part { kAsItIs, kByPlace };

  std::vector<GzDbObjectId> ReadTabletIds();
  void Number(GzDbObjectId id, std::int32_t place, Part part);
  void RestorePosition(std::int32_t place, std::int32_t position);

  EkIDataEditor& editor_;
  const EkTabletManipulator& set_;
  std::int32_t type_;
};
