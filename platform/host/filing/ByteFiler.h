#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Tessary/GzDbFiler.h"
#include "platform/host/filing/Bytes.h"

class GzDbObject;

namespace stand_in {

// The drawing format as bytes: each item is a type tag and a value. A filer either writes or reads.
// For the file of a drawing, identities travel as that drawing's handles, and those of erased objects and of other
// drawings become null. Without a drawing they travel as they are, which holds only within the process.
class GZ_API ByteFiler final : public GzDbKpfFiler {
 public:
  // Appends to the string.
  explicit ByteFiler(std::string& bytes, const GzDbDatabase* drawing = nullptr) : out_(&bytes), drawing_(drawing) {}
  explicit ByteFiler(std::string_view bytes, const GzDbDatabase* drawing = nullptr) : in_(bytes), drawing_(drawing) {}

  // The object's failure or the filer's; bytes that are left over are a failure too.
  Gzad::ErrorStatus ReadObject(GzDbObject& object);
  Gzad::ErrorStatus WriteObject(const GzDbObject& object);

  // From now on each identity is written as what the function makes of it.
  void Redirect(std::function<GzDbObjectId(GzDbObjectId)> redirect) { redirect_ = std::move(redirect); }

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
  enum class Tag : char;

  // Both answer whether the item's value is to follow.
  bool BeginWrite(Tag tag);
  bool BeginRead(Tag tag);

  void ReadItem(Tag tag, auto& value, const auto& decode);
  template <class Integer>
  void ReadInteger(Tag tag, Integer& value);
  void ReadId(Tag tag, GzDbObjectId& value);
  void WriteInteger(Tag tag, std::int64_t value);
  void WriteId(Tag tag, GzDbObjectId value);

  std::string* out_ = nullptr;
  ByteSource in_;
  const GzDbDatabase* drawing_;
  std::function<GzDbObjectId(GzDbObjectId)> redirect_;
};

}  // namespace stand_in
