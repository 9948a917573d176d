#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <vector>

#include "Tessary/GzDbFiler.h"
#include "Tessary/GzDbObject.h"
#include "XeVTCore/EkIAttribute.h"

// The values of all attributes of one object: integers, reals, texts, identities and 3D points, by attribute, item and
// index. Values of different types are apart, and a getter that finds none leaves its output alone.
// An empty set holds no memory.
class GZ_API XevrAttributes {
 public:
  XevrAttributes();
  XevrAttributes(const XevrAttributes&) = delete;
  XevrAttributes& operator=(const XevrAttributes&) = delete;
  ~XevrAttributes();

  // Names one value.
  struct Place {
    std::int32_t attribute;
    std::int32_t item;
    int index = kNoIndex;
  };

  // T is std::int32_t, double, const wchar_t*, GzDbObjectId or GzGePoint3d. Texts are copied.
  template <class T>
  bool Get(Place place, T& value) const;
  // False for a number that is out of range.
  template <class T>
  bool Set(Place place, T value);
  // One more than the item's highest index.
  int Count(std::int32_t attribute, std::int32_t item) const;
  void Clear();

  // The record of an attribute; valid until Compact. Through it, reading and writing need access to the owner, if any.
  EkIAttribute* Record(std::int32_t attribute, GzDbObject* owner);
  // Gives up the records and all spare memory.
  void Compact();

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer);
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const;

  // Attribute, item and type in one number, then the index.
  struct Key {
    std::int32_t name = 0;
    std::int32_t index = kNoIndex;

    friend auto operator<=>(const Key&, const Key&) = default;
  };
  template <class T>
  struct Entry {
    Key key{};
    T value{};
  };

 private:
  class View;

  // Both sorted. A double holds every integer exactly, and so the number of an identity or of a shared text.
  std::vector<Entry<double>> scalars_;
  std::vector<Entry<GzGePoint3d>> points_;
  std::unique_ptr<View> records_;
};
