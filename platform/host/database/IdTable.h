#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Tessary/GzDbObjectId.h"

class GzDbObject;

namespace stand_in {

// The object behind each identity, over all drawings. Numbers are never used twice; the table is kept in pages, so that
// it shrinks again when a drawing goes.
class IdTable {
 public:
  GzDbObject* Find(GzDbObjectId id) const {
    const auto number = static_cast<std::uint32_t>(id.raw());
    const std::size_t page = number / kPageSize;
    return page < pages_.size() && pages_[page] ? pages_[page]->objects[number % kPageSize] : nullptr;
  }

  // Null when the numbers have run out.
  GzDbObjectId Add(GzDbObject* object);
  // The identity is in the table.
  void Replace(GzDbObjectId id, GzDbObject* object) {
    pages_[id.raw() / kPageSize]->objects[id.raw() % kPageSize] = object;
  }
  void Remove(GzDbObjectId id);

 private:
  static constexpr std::size_t kPageSize = 1024;

  struct Page {
    std::array<GzDbObject*, kPageSize> objects{};
    std::size_t used = 0;
  };

  std::vector<std::unique_ptr<Page>> pages_;
  std::int32_t last_ = 0;
};

extern IdTable idTable;

}  // namespace stand_in
