/*
 * Implements a filer over a list of typed items held in memory. Reads go through Take, which
 * demands the exact type at the current position, and writes go through Put, which appends. Both
 * do nothing once the filer has an error status.
 */
#include "tests/support/KpfStream.h"

#include <utility>

Stream operator+(Stream first, const Stream& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

template <class T>
void StreamFiler::Take(T& value) {
  // The end is checked first, because indexing past the last item would be undefined.
  if (Unread() == 0) setError(Gzad::eEndOfFile);
  if (filerStatus() != Gzad::eOk) return;
  const T* item = std::get_if<T>(&items_[position_]);
  // Types are not converted. Reading an int32 where the stream holds an int16 fails, and value and
  // position_ stay as they were.
  if (!item) return setError(Gzad::eWrongItemType);
  value = *item;
  ++position_;
}

void StreamFiler::Put(StreamItem item) {
  if (filerStatus() == Gzad::eOk) items_.push_back(std::move(item));
}

void StreamFiler::read(bool& value) { Take(value); }
void StreamFiler::read(std::int16_t& value) { Take(value); }
void StreamFiler::read(std::uint16_t& value) { Take(value); }
void StreamFiler::read(std::int32_t& value) { Take(value); }
void StreamFiler::read(double& value) { Take(value); }
void StreamFiler::read(std::wstring& value) { Take(value); }
void StreamFiler::read(GzGePoint3d& value) { Take(value); }
void StreamFiler::read(GzGeVector3d& value) { Take(value); }

void StreamFiler::readHardPointer(GzDbObjectId& value) {
  // Starting from the caller's id means that a failed Take writes the same id back.
  HardPointer pointer{value};
  Take(pointer);
  value = pointer.id;
}

void StreamFiler::readSoftPointer(GzDbObjectId& value) {
  SoftPointer pointer{value};
  Take(pointer);
  value = pointer.id;
}

void StreamFiler::write(bool value) { Put(value); }
void StreamFiler::write(std::int16_t value) { Put(value); }
void StreamFiler::write(std::uint16_t value) { Put(value); }
void StreamFiler::write(std::int32_t value) { Put(value); }
void StreamFiler::write(double value) { Put(value); }
// The item must own its characters, since the view may end before the stream does.
void StreamFiler::write(std::wstring_view value) { Put(std::wstring(value)); }
void StreamFiler::write(const GzGePoint3d& value) { Put(value); }
void StreamFiler::write(const GzGeVector3d& value) { Put(value); }
void StreamFiler::writeHardPointer(GzDbObjectId value) { Put(HardPointer{value}); }
void StreamFiler::writeSoftPointer(GzDbObjectId value) { Put(SoftPointer{value}); }
