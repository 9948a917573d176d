#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "Tessary/GzDbObjectId.h"
#include "Tessary/GzGeVector.h"

// Reads or writes one object in the drawing format. Items keep their types: reading another type, or past the end, is
// an error. The first error stays; from then on reads leave their targets alone and writes do nothing.
class GZ_API GzDbKpfFiler {
 public:
  virtual ~GzDbKpfFiler() = default;

  virtual void read(bool& value) = 0;
  virtual void read(std::int16_t& value) = 0;
  virtual void read(std::uint16_t& value) = 0;
  virtual void read(std::int32_t& value) = 0;
  virtual void read(double& value) = 0;
  virtual void read(std::wstring& value) = 0;
  virtual void read(GzGePoint3d& value) = 0;
  virtual void read(GzGeVector3d& value) = 0;
  virtual void readHardPointer(GzDbObjectId& value) = 0;
  virtual void readSoftPointer(GzDbObjectId& value) = 0;

  virtual void write(bool value) = 0;
  virtual void write(std::int16_t value) = 0;
  virtual void write(std::uint16_t value) = 0;
  virtual void write(std::int32_t value) = 0;
  virtual void write(double value) = 0;
  virtual void write(std::wstring_view value) = 0;
  virtual void write(const GzGePoint3d& value) = 0;
  virtual void write(const GzGeVector3d& value) = 0;
  virtual void writeHardPointer(GzDbObjectId value) = 0;
  virtual void writeSoftPointer(GzDbObjectId value) = 0;
  // A pointer would be taken for a truth value: pass a string view.
  void write(const void*) = delete;

  Gzad::ErrorStatus filerStatus() const { return status_; }
  void setError(Gzad::ErrorStatus status) {
    if (status_ == Gzad::eOk) status_ = status;
  }

 private:
  Gzad::ErrorStatus status_ = Gzad::eOk;
};

// One group of the interchange format.
struct GzDbLqfItem {
  static constexpr std::int16_t kNoCode = -1;
  static constexpr std::int16_t kSubclassMarker = 100;

  std::int16_t code = kNoCode;
  std::variant<std::monostate, bool, std::int16_t, std::int32_t, double, std::wstring, GzGePoint3d, GzDbObjectId>
      value{};

  friend bool operator==(const GzDbLqfItem&, const GzDbLqfItem&) = default;
};

// Reads or writes one object in the interchange format, a sequence of groups. After an error nothing moves.
class GZ_API GzDbLqfFiler {
 public:
  virtual ~GzDbLqfFiler() = default;

  // Past the end: an item without a code, and the status eEndOfFile.
  virtual GzDbLqfItem readItem() = 0;
  // The item just read will be read again.
  virtual void pushBackItem() = 0;
  // Consumes the next item if it is the subclass marker with this name. Never sets an error.
  virtual bool atSubclassData(std::wstring_view name) = 0;
  virtual void writeItem(const GzDbLqfItem& item) = 0;

  virtual Gzad::ErrorStatus filerStatus() const = 0;
  // The first error stays, except that eEndOfFile gives way to what the reader has to say about it.
  // "%d" in the message stands for the number.
  virtual void setError(Gzad::ErrorStatus status, std::wstring_view message = {}, std::int32_t number = 0) = 0;
  virtual const std::wstring& errorMessage() const = 0;
};
