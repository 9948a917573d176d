#include "platform/host/database/IdTable.h"

#include <limits>

#include "Tessary/GzDbObject.h"

namespace stand_in {

constinit IdTable idTable;

GzDbObjectId IdTable::Add(GzDbObject* object) {
  if (last_ == std::numeric_limits<std::int32_t>::max()) return {};
  const std::size_t number = ++last_;
  pages_.resize(number / kPageSize + 1);
  std::unique_ptr<Page>& page = pages_.back();
  if (!page) page = std::make_unique<Page>();
  page->objects[number % kPageSize] = object;
  ++page->used;
  return GzDbObjectId::fromRaw(last_);
}

void IdTable::Remove(GzDbObjectId id) {
  if (!Find(id)) return;
  const std::size_t number = id.raw();
  std::unique_ptr<Page>& page = pages_[number / kPageSize];
  page->objects[number % kPageSize] = nullptr;
  if (--page->used == 0) page.reset();
}

}  // namespace stand_in

bool GzDbObjectId::isValid() const { return stand_in::idTable.Find(*this) != nullptr; }

bool GzDbObjectId::isErased() const {
  const GzDbObject* object = stand_in::idTable.Find(*this);
  return object && object->isErased();
}

GzDbDatabase* GzDbObjectId::database() const {
  const GzDbObject* object = stand_in::idTable.Find(*this);
  return object ? object->database() : nullptr;
}
