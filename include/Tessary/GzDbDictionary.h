#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "Tessary/GzDbObject.h"

class GzDbDictionaryIterator;

// Owns objects by case-sensitive key. Erased entries are left out of everything. Look-ups and the count take constant
// time.
class GZ_API GzDbDictionary : public GzDbObject {
  GZ_DECLARE_CLASS(GzDbDictionary);

  GzDbDictionary() = default;
  // An object has one owner, so entries are neither copied nor assigned.
  GzDbDictionary(const GzDbDictionary& source) : GzDbObject(source) {}
  GzDbDictionary& operator=(const GzDbDictionary&) { return *this; }

  // eKeyNotFound for a missing key; on failure the result is null.
  Gzad::ErrorStatus getAt(std::wstring_view key, GzDbObjectId& id) const;
  template <class T>
  Gzad::ErrorStatus getAt(std::wstring_view key, T*& object, GzDb::OpenMode mode) const {
    object = nullptr;
    GzDbObjectId id;
    const Gzad::ErrorStatus status = getAt(key, id);
    return status == Gzad::eOk ? gzdbOpenAs(object, id, mode) : status;
  }
  bool has(std::wstring_view key) const;
  std::int32_t numEntries() const;

  // Stores a new object under a free key; the dictionary is stored and open for write. The drawing then owns the
  // object, which the caller closes. On failure the identity is null and the object is still the caller's.
  Gzad::ErrorStatus setAt(std::wstring_view key, GzDbObject* object, GzDbObjectId& id);

  // The caller deletes it.
  GzDbDictionaryIterator* newIterator() const;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 protected:
  Gzad::ErrorStatus subEraseOwned(GzDbObjectId owned, bool erasing) override;

 private:
  friend class GzDbDictionaryIterator;

  struct Entry {
    std::wstring key;
    GzDbObjectId id;
  };

  // Finds a key by open addressing. The keys themselves lie in entries_, whose elements never move.
  class Index {
   public:
    // Null for a key that was never assigned.
    const GzDbObjectId* find(std::wstring_view key) const;
    void assign(const std::wstring& key, GzDbObjectId id);

   private:
    struct Slot {
      std::size_t hash = 0;
      const std::wstring* key = nullptr;  // Null while the slot is free.
      GzDbObjectId id;
    };

    // The slot that holds the key, or the free one where it belongs.
    std::size_t position(std::size_t hash, std::wstring_view key) const;
    void grow();

    std::vector<Slot> slots_;  // A power of two in size, never more than three quarters used.
    std::size_t used_ = 0;
  };

  GzDbObjectId find(std::wstring_view key) const;
  void enter(std::wstring_view key, GzDbObjectId id);

  std::deque<Entry> entries_;
  Index index_;
  std::int32_t count_ = 0;
};

// Walks a dictionary in the order of insertion. Entries may be added and erased meanwhile.
class GZ_API GzDbDictionaryIterator {
 public:
  explicit GzDbDictionaryIterator(const GzDbDictionary& dictionary);

  bool done() const { return position_ >= dictionary_.entries_.size(); }
  void next();
  // Null and empty at the end.
  GzDbObjectId objectId() const { return done() ? GzDbObjectId() : dictionary_.entries_[position_].id; }
  const wchar_t* name() const { return done() ? L"" : dictionary_.entries_[position_].key.c_str(); }

 private:
  void skipErased();

  const GzDbDictionary& dictionary_;
  std::size_t position_ = 0;
};
