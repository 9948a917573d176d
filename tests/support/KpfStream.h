#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "Tessary/GzDbFiler.h"
#include "tests/support/Printers.h"

// Drawing-format data spelled out by hand: Stream{std::int16_t{1}, 2, 0.5, L"text", HardPointer{id}}.

struct HardPointer {
  GzDbObjectId id{};
  friend bool operator==(const HardPointer&, const HardPointer&) = default;
};

struct SoftPointer {
  GzDbObjectId id{};
  friend bool operator==(const SoftPointer&, const SoftPointer&) = default;
};

using StreamItem = std::variant<bool, std::int16_t, std::uint16_t, std::int32_t, double, std::wstring, GzGePoint3d,
                                GzGeVector3d, HardPointer, SoftPointer>;
using Stream = std::vector<StreamItem>;

Stream operator+(Stream first, const Stream& second);

// A filer over such a stream: writing appends, reading starts at the first item.
class StreamFiler final : public GzDbKpfFiler {
 public:
  explicit StreamFiler(Stream items = {}) : items_(std::move(items)) {}

  const Stream& Items() const { return items_; }
  std::size_t Unread() const { return items_.size() - position_; }

  void read(bool& value) override;
  void read(std::int16_t& value) override;
  void read(std::uint16_t& value) override;
  void read(std::int32_t& value) override;
  void read(double& value) override;
  void read(std::wstring& value) override;
  void read(GzGePoint3d& value) override;
  void read(GzGeVector3d& value) override;
  void readHardPointer(GzDbObjectId& value) override;
  void readSoftPointer(GzDbObjectId& value) override;

  void write(bool value) override;
  void write(std::int16_t value) override;
  void write(std::uint16_t value) override;
  void write(std::int32_t value) override;
  void write(double value) override;
  void write(std::wstring_view value) override;
  void write(const GzGePoint3d& value) override;
  void write(const GzGeVector3d& value) override;
  void writeHardPointer(GzDbObjectId value) override;
  void writeSoftPointer(GzDbObjectId value) override;

 private:
  template <class T>
  void Take(T& value);
  void Put(StreamItem item);

  Stream items_;
  std::size_t position_ = 0;
};

// What the object files.
Stream Written(const auto& object) {
  StreamFiler filer;
  EXPECT_EQ(object.kpfOutFields(&filer), Gzad::eOk);
  return filer.Items();
}

// What one of its bases files: the beginning of a stream that is written by hand.
template <class Base>
Stream WrittenBy(const Base& object) {
  StreamFiler filer;
  EXPECT_EQ(object.Base::kpfOutFields(&filer), Gzad::eOk);
  return filer.Items();
}

// Reads the stream into the object. Success with items left over fails the test.
Gzad::ErrorStatus Read(Stream stream, auto& object) {
  StreamFiler filer(std::move(stream));
  const Gzad::ErrorStatus status = object.kpfInFields(&filer);
  EXPECT_TRUE(status != Gzad::eOk || filer.Unread() == 0) << filer.Unread() << " items were not read";
  return status;
}
