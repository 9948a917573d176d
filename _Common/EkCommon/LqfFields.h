#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "Tessary/GzDbFiler.h"
#include "XeVTCore/XEVTString.h"

// The interchange format's counterparts of KpfReader and KpfWriter:
//
//   void Label::Groups(auto& filer, auto& label) {
//     filer.Level(L"Label", kVersion);
//     filer.Group(40, label.radius_);
//     filer.Field(label.style_);
//   }
//
// Both keep the first failure, the filer's or a member's, and do nothing after it.
class LqfFields {
 public:
  static constexpr std::int16_t kCountGroup = 70;
  static constexpr std::int16_t kVersionGroup = 90;
  static constexpr std::wstring_view kExpectedGroup = L"\nError: expected group code %d";

  // `base` is what the base class's filing returned.
  explicit LqfFields(GzDbLqfFiler* filer, Gzad::ErrorStatus base = Gzad::eOk)
      : filer_(filer), status_(filer ? base : Gzad::eInvalidInput) {}

  // The filer's failure, or else the first other one.
  Gzad::ErrorStatus Status() const {
    return filer_ && filer_->filerStatus() != Gzad::eOk ? filer_->filerStatus() : status_;
  }
  // False after a failure, and when the data turned out not to hold the level.
  bool Active() const { return !absent_ && Status() == Gzad::eOk; }
  // Keeps the status unless filing has stopped already.
  void Fail(Gzad::ErrorStatus status) {
    if (Active()) status_ = status;
  }

 protected:
  GzDbLqfFiler* filer_;
  bool absent_ = false;

 private:
  Gzad::ErrorStatus status_;
};

class LqfReader : public LqfFields {
 public:
  using LqfFields::LqfFields;

  // The subclass marker and the stored version; a newer one is the failure eNewerVersion. Data without the marker is
  // no failure, but nothing more is read.
  std::int32_t Level(std::wstring_view name, std::int32_t current, std::wstring_view noVersion = kExpectedGroup) {
    if (Active() && !filer_->atSubclassData(name)) absent_ = true;
    std::int32_t stored = current;
    Take(kVersionGroup, stored, noVersion);
    if (stored > current) Fail(Gzad::eNewerVersion);
    return stored;
  }

  // Any other item is pushed back, and is the failure eMalformedRecord. A truth value is stored as a 32-bit number.
  template <class T>
  void Group(std::int16_t code, T& value) {
    if constexpr (std::is_same_v<T, XEVTString>) {
      if (std::wstring text; Take(code, text)) value = text;
    } else if constexpr (std::is_same_v<T, bool>) {
      if (std::int32_t number = 0; Take(code, number)) value = number > 0;
    } else {
      Take(code, value);
    }
  }

  // Members that file themselves.
  template <class... T>
  void Field(T&... members) {
    ((Active() ? Fail(members.lqfInFields(filer_)) : void()), ...);
  }

  // A 16-bit count, then the items. The list is replaced. A negative count is the failure eNewerVersion.
  template <class Items>
  void List(Items& items) {
    std::int16_t count = 0;
    if (!Take(kCountGroup, count)) return;
    items.clear();
    if (count < 0) Fail(Gzad::eNewerVersion);
    for (; count > 0 && Active(); --count) {
      auto& item = items.emplace_back();
      ExpectMarker(item.GetLqfName());
      Field(item);
      if (!Active()) items.pop_back();
    }
  }

 private:
  // A record without its marker reads nothing and reports nothing, so a list that is cut short would pass unnoticed.
  void ExpectMarker(std::wstring_view expected) {
    std::wstring name;
    if (!Take(GzDbLqfItem::kSubclassMarker, name)) return;
    filer_->pushBackItem();
    if (name != expected) filer_->setError(Gzad::eMalformedRecord, kExpectedGroup, GzDbLqfItem::kSubclassMarker);
  }

  template <class T>
  bool Take(std::int16_t code, T& value, std::wstring_view complaint = kExpectedGroup) {
    if (!Active()) return false;
    const GzDbLqfItem item = filer_->readItem();
    if (const T* stored = std::get_if<T>(&item.value); stored && item.code == code) {
      value = *stored;
      return true;
    }
    filer_->pushBackItem();
    filer_->setError(Gzad::eMalformedRecord, complaint, code);
    return false;
  }
};

class LqfWriter : public LqfFields {
 public:
  using LqfFields::LqfFields;

  std::int32_t Level(std::wstring_view name, std::int32_t current) {
    Group(GzDbLqfItem::kSubclassMarker, std::wstring(name));
    Group(kVersionGroup, current);
    return current;
  }

  template <class T>
  void Group(std::int16_t code, const T& value) {
    if constexpr (std::is_same_v<T, XEVTString>) {
      Group(code, std::wstring(value.View()));
    } else if constexpr (std::is_same_v<T, bool>) {
      Group(code, std::int32_t{value});
    } else if (Active()) {
      filer_->writeItem({code, value});
    }
  }

  template <class... T>
  void Field(const T&... members) {
    ((Active() ? Fail(members.lqfOutFields(filer_)) : void()), ...);
  }
};

// What a class answers that files nothing in this direction.
inline Gzad::ErrorStatus NoLqfData(GzDbLqfFiler* filer) { return LqfFields(filer).Status(); }
