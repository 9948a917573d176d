#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "Tessary/GzDbFiler.h"

// KpfReader and KpfWriter have the same operations, so that one list of fields serves both directions:
//
//   void Label::Fields(auto& filer, auto& label) {
//     const auto version = filer.Version(kVersion);
//     filer.Field(label.text_);
//     if (version >= 2) filer.Field(label.radius_);
//   }
//
//   Gzad::ErrorStatus Label::kpfInFields(GzDbKpfFiler* filer) {
//     KpfReader reader(filer, Base::kpfInFields(filer));
//     Fields(reader, *this);
//     return reader.Status();
//   }
//
// Both keep the first failure, the filer's or a member's, and do nothing after it.
class KpfFields {
 public:
  // `base` is what the base class's filing returned.
  explicit KpfFields(GzDbKpfFiler* filer, Gzad::ErrorStatus base = Gzad::eOk)
      : filer_(filer), status_(filer ? base : Gzad::eInvalidInput) {}

  Gzad::ErrorStatus Status() const { return status_ != Gzad::eOk ? status_ : filer_->filerStatus(); }
  bool Ok() const { return Status() == Gzad::eOk; }
  // Keeps the status unless there is an earlier failure.
  void Fail(Gzad::ErrorStatus status) {
    if (Ok()) status_ = status;
  }

 protected:
  GzDbKpfFiler* filer_;

 private:
  Gzad::ErrorStatus status_;
};

class KpfReader : public KpfFields {
 public:
  using KpfFields::KpfFields;

  // The stored version, in the width of `current`. A newer one is the failure eNewerVersion.
  template <class Number>
  Number Version(Number current) {
    Number stored = current;
    Field(stored);
    if (stored > current) Fail(Gzad::eNewerVersion);
    return stored;
  }

  // Each a value in its own width, an enumeration in the width of its base, or something that files itself.
  template <class... T>
  void Field(T&... values) {
    (Read(values), ...);
  }

  // A value that is stored in another type than it is held in.
  template <class Stored, class T>
  void FieldAs(T& value) {
    Stored stored{};
    Read(stored);
    if (Ok()) value = static_cast<T>(stored);
  }

  void HardPointer(GzDbObjectId& id) {
    if (Ok()) filer_->readHardPointer(id);
  }
  void SoftPointer(GzDbObjectId& id) {
    if (Ok()) filer_->readSoftPointer(id);
  }

  // A count, then `each(item)` for each item. The list is replaced, and grows only by items that were really there.
  // A negative count is the failure eNewerVersion.
  template <class Count, class Items, class Each>
  void List(Items& items, Each each) {
    Count count = 0;
    Read(count);
    if (!Ok()) return;
    items.clear();
    if (std::cmp_less(count, 0)) Fail(Gzad::eNewerVersion);
    for (Count i = 0; i < count && Ok(); ++i) {
      each(items.emplace_back());
      if (!Ok()) items.pop_back();
    }
  }
  template <class Count, class Items>
  void List(Items& items) {
    List<Count>(items, [this](auto& item) { this->Field(item); });
  }

 private:
  template <class T>
  void Read(T& value) {
    if (!Ok()) return;
    if constexpr (requires { value.kpfInFields(filer_); }) {
      const Gzad::ErrorStatus status = value.kpfInFields(filer_);
      Fail(status);
    } else if constexpr (requires { value.kpfIn(filer_); }) {
      Fail(value.kpfIn(filer_));
    } else if constexpr (std::is_enum_v<T>) {
      FieldAs<std::underlying_type_t<T>>(value);
    } else {
      filer_->read(value);
    }
  }
};

class KpfWriter : public KpfFields {
 public:
  using KpfFields::KpfFields;

  template <class Number>
  Number Version(Number current) {
    Field(current);
    return current;
  }

  template <class... T>
  void Field(const T&... values) {
    (Write(values), ...);
  }

  template <class Stored, class T>
  void FieldAs(const T& value) {
    Write(static_cast<Stored>(value));
  }

  void HardPointer(GzDbObjectId id) {
    if (Ok()) filer_->writeHardPointer(id);
  }
  void SoftPointer(GzDbObjectId id) {
    if (Ok()) filer_->writeSoftPointer(id);
  }

  // More items than the count can hold are the failure eInvalidInput.
  template <class Count, class Items, class Each>
  void List(const Items& items, Each each) {
    if (std::cmp_greater(items.size(), std::numeric_limits<Count>::max())) return Fail(Gzad::eInvalidInput);
    Write(static_cast<Count>(items.size()));
    for (const auto& item : items) each(item);
  }
  template <class Count, class Items>
  void List(const Items& items) {
    List<Count>(items, [this](const auto& item) { this->Field(item); });
  }

 private:
  template <class T>
  void Write(const T& value) {
    if (!Ok()) return;
    if constexpr (requires { value.kpfOutFields(filer_); }) {
      const Gzad::ErrorStatus status = value.kpfOutFields(filer_);
      Fail(status);
    } else if constexpr (requires { value.kpfOut(filer_); }) {
      Fail(value.kpfOut(filer_));
    } else if constexpr (std::is_enum_v<T>) {
      FieldAs<std::underlying_type_t<T>>(value);
    } else {
      filer_->write(value);
    }
  }
};

// Guards the upgrade of older data inside a list of fields: `if constexpr (kReads<decltype(filer)>)`.
template <class Filer>
inline constexpr bool kReads = std::is_same_v<std::remove_cvref_t<Filer>, KpfReader>;
