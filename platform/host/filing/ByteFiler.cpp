/*
 * Turns the fields of an object into tagged items in a string, and back. ReadObject and
 * WriteObject start the object's own filing, which calls read or write here for its fields; these
 * pass through BeginRead or BeginWrite, which deal with the tag and let no further item through
 * once the filer's status is bad. Reading must ask for the same types in the same order as writing
 * did, since another tag is an error.
 */
#include "platform/host/filing/ByteFiler.h"

#include <utility>

#include "platform/host/database/ObjectAccess.h"

namespace stand_in {

// Stored in files: append only.
enum class ByteFiler::Tag : char {
  kBool = 1,
  kInt16,
  kUInt16,
  kInt32,
  kDouble,
  kText,
  kPoint,
  kVector,
  kHardPointer,
  kSoftPointer,
};

Gzad::ErrorStatus ByteFiler::ReadObject(GzDbObject& object) {
  // The object's own failure, such as eNewerVersion, goes out before the check for leftover bytes,
  // which a newer version may well have.
  if (const Gzad::ErrorStatus status = object.kpfInFields(this); status != Gzad::eOk) return status;
  if (!in_.AtEnd()) setError(Gzad::eDamagedData);
  return filerStatus();
}

Gzad::ErrorStatus ByteFiler::WriteObject(const GzDbObject& object) {
  const Gzad::ErrorStatus status = object.kpfOutFields(this);
  return status != Gzad::eOk ? status : filerStatus();
}

bool ByteFiler::BeginWrite(Tag tag) {
  if (!out_) setError(Gzad::eUnsupported);
  if (filerStatus() != Gzad::eOk) return false;
  *out_ += static_cast<char>(tag);
  return true;
}

bool ByteFiler::BeginRead(Tag tag) {
  // A filer made for writing has an empty source, so a read from it ends here.
  if (in_.AtEnd()) setError(Gzad::eEndOfFile);
  if (filerStatus() == Gzad::eOk && in_.Fixed<Tag>() != tag) setError(Gzad::eWrongItemType);
  return filerStatus() == Gzad::eOk;
}

// The value is set only after a successful decode, so on failure the caller's field keeps what it
// held. The decode function may set an error of its own.
void ByteFiler::ReadItem(Tag tag, auto& value, const auto& decode) {
  if (!BeginRead(tag)) return;
  auto decoded = decode();
  if (in_.Failed()) setError(Gzad::eEndOfFile);
  if (filerStatus() == Gzad::eOk) value = std::move(decoded);
}

// The sign travels in the lowest bit, so that small numbers of either sign are short.
template <class Integer>
void ByteFiler::ReadInteger(Tag tag, Integer& value) {
  ReadItem(tag, value, [this] {
    const std::uint64_t bits = in_.Count();
    // Bits of 6 give 3, and bits of 5 give ~2, which is -3.
    const auto number = static_cast<std::int64_t>(bits & 1 ? ~(bits >> 1) : bits >> 1);
    const auto narrow = static_cast<Integer>(number);
    // A number that does not fit is damage: 40000 narrows to -25536 as int16, and 2 becomes 1 as
    // bool.
    if (static_cast<std::int64_t>(narrow) != number) setError(Gzad::eDamagedData);
    return narrow;
  });
}

void ByteFiler::WriteInteger(Tag tag, std::int64_t value) {
  // The reverse of ReadInteger: 3 becomes 6, while -3 shifts to -6, whose complement is 5.
  const std::uint64_t bits = static_cast<std::uint64_t>(value) << 1;
  if (BeginWrite(tag)) PutCount(*out_, value < 0 ? ~bits : bits);
}

void ByteFiler::ReadId(Tag tag, GzDbObjectId& value) {
  ReadItem(tag, value, [this] {
    const std::uint64_t number = in_.Count();
    if (!drawing_) return GzDbObjectId::fromRaw(static_cast<std::int32_t>(number));
    return ObjectAccess::IdAt(*drawing_, number);
  });
}

void ByteFiler::WriteId(Tag tag, GzDbObjectId value) {
  // Comes first, so that it is the new identity that is turned into a handle.
  if (redirect_) value = redirect_(value);
  if (!BeginWrite(tag)) return;
  // Going through 32 unsigned bits keeps a negative number to five bytes instead of ten; the cast
  // to int32 in ReadId brings the sign back.
  PutCount(*out_, static_cast<std::uint32_t>(drawing_ ? ObjectAccess::HandleIn(*drawing_, value) : value.raw()));
}

void ByteFiler::read(bool& value) { ReadInteger(Tag::kBool, value); }

void ByteFiler::read(std::int16_t& value) { ReadInteger(Tag::kInt16, value); }

void ByteFiler::read(std::uint16_t& value) { ReadInteger(Tag::kUInt16, value); }

void ByteFiler::read(std::int32_t& value) { ReadInteger(Tag::kInt32, value); }

void ByteFiler::read(double& value) {
  ReadItem(Tag::kDouble, value, [this] { return in_.Fixed<double>(); });
}

void ByteFiler::read(std::wstring& value) {
  ReadItem(Tag::kText, value, [this] { return in_.Text(); });
}

void ByteFiler::read(GzGePoint3d& value) {
  ReadItem(Tag::kPoint, value, [this] { return in_.Fixed<GzGePoint3d>(); });
}

void ByteFiler::read(GzGeVector3d& value) {
  ReadItem(Tag::kVector, value, [this] { return in_.Fixed<GzGeVector3d>(); });
}

void ByteFiler::readHardPointer(GzDbObjectId& value) { ReadId(Tag::kHardPointer, value); }

void ByteFiler::readSoftPointer(GzDbObjectId& value) { ReadId(Tag::kSoftPointer, value); }

void ByteFiler::write(bool value) { WriteInteger(Tag::kBool, value); }

void ByteFiler::write(std::int16_t value) { WriteInteger(Tag::kInt16, value); }

void ByteFiler::write(std::uint16_t value) { WriteInteger(Tag::kUInt16, value); }

void ByteFiler::write(std::int32_t value) { WriteInteger(Tag::kInt32, value); }

void ByteFiler::write(double value) {
  if (BeginWrite(Tag::kDouble)) PutFixed(*out_, value);
}

void ByteFiler::write(std::wstring_view value) {
  if (BeginWrite(Tag::kText)) PutText(*out_, value);
}

void ByteFiler::write(const GzGePoint3d& value) {
  if (BeginWrite(Tag::kPoint)) PutFixed(*out_, value);
}

void ByteFiler::write(const GzGeVector3d& value) {
  if (BeginWrite(Tag::kVector)) PutFixed(*out_, value);
}

void ByteFiler::writeHardPointer(GzDbObjectId value) { WriteId(Tag::kHardPointer, value); }

void ByteFiler::writeSoftPointer(GzDbObjectId value) { WriteId(Tag::kSoftPointer, value); }

}  // namespace stand_in
