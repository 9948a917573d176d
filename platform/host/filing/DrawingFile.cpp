/*
 * Writes a drawing to a file and reads it back. Save lets an Encoder stream the body into a file
 * replacement, then fills in the header and commits. Load checks the header and the checksum
 * before Decode runs a Decoder, which makes the objects in order and then fills them in. Encoder
 * and Decoder must agree byte for byte. A record does not state its own handle, which follows from
 * its place, so gaps have to be kept.
 */
#include "platform/host/filing/DrawingFile.h"

#include <zlib.h>

#include <deque>
#include <functional>
#include <map>
#include <new>
#include <vector>

#include "EkCommon/ScopeExit.h"
#include "platform/host/database/ObjectAccess.h"
#include "platform/host/filing/ByteFiler.h"
#include "platform/host/filing/WholeFile.h"
#include "platform/host/runtime/ClassRecords.h"

namespace stand_in {
namespace {

constexpr std::string_view kMagic = "EKAD-DRW";
constexpr std::uint32_t kFormat = 1;
constexpr std::uint64_t kGap = 0;
constexpr std::size_t kPieceSize = 1 << 16;
// Each proxy holds its class name, so without a bound a small file could fill the memory.
constexpr std::size_t kLongestClassName = 255;

// Given the checksum of the earlier pieces, the result is that of all pieces joined, so Save never
// needs the whole body at once.
std::uint32_t Checksum(std::string_view bytes, std::uint32_t soFar = 0) {
  return static_cast<std::uint32_t>(crc32_z(soFar, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// All widths are fixed, 8 + 4 + 4 + 8 = 24 bytes, so Save can leave room for the header before it
// knows the values.
std::string Header(std::uint32_t checksum, std::uint64_t length) {
  std::string header(kMagic);
  PutFixed(header, kFormat);
  PutFixed(header, checksum);
  PutFixed(header, length);
  return header;
}

}  // namespace

// Hands the body over piece by piece, so that saving needs little memory however large the drawing is.
class DrawingFile::Encoder {
 public:
  explicit Encoder(const GzDbDatabase& drawing) : drawing_(drawing) {}

  Gzad::ErrorStatus Run(const std::function<void(std::string_view)>& take) {
    PutCount(body_, drawing_.variables_.size());
    for (const auto& [name, value] : drawing_.variables_) {
      PutText(body_, name);
      PutFixed(body_, value);
    }
    PutCount(body_, drawing_.objects_.size());
    for (const std::unique_ptr<GzDbObject>& object : drawing_.objects_) {
      // Tested ahead of IsAlive, so even an erased object that is open for writing stops the save.
      if (object && object->isWriteEnabled()) return Gzad::eInUse;
      // Gaps get an entry too, which keeps the index equal to the handle: objects_[0] has handle
      // 1, after the entry for null.
      saved_.push_back(object && IsAlive(*object));
      if (!saved_.back()) {
        PutCount(body_, kGap);
      } else if (const Gzad::ErrorStatus status = PutRecord(*object); status != Gzad::eOk) {
        return status;
      }
      if (body_.size() < kPieceSize) continue;
      take(body_);
      body_.clear();
    }
    take(body_);
    return Gzad::eOk;
  }

 private:
  std::int32_t Handle(GzDbObjectId id) const { return ObjectAccess::HandleIn(drawing_, id); }

  // What an erased object owns goes with it.
  bool IsAlive(const GzDbObject& object) const {
    // Looks up the owner's entry in saved_, so owners must come earlier in objects_. An owner that
    // is not null but has handle 0 here finds false, and the object becomes a gap.
    return !object.isErased() && (object.ownerId().isNull() || saved_[Handle(object.ownerId())]);
  }

  Gzad::ErrorStatus PutRecord(GzDbObject& object) {
    if (!object.isA()) return Gzad::eUnknownClass;
    const GzDbProxyObject* proxy = GzDbProxyObject::cast(&object);
    // A proxy goes out under its original class name and with the bytes it holds, so that a host
    // that knows the class can read the object again.
    PutClass(proxy ? proxy->originalClassName().c_str() : object.isA()->name());
    PutHandles(object);

    if (proxy) {
      fields_ = proxy->bytes();
    } else if (const Gzad::ErrorStatus status = WriteFields(object); status != Gzad::eOk) {
      return status;
    }
    PutCount(body_, fields_.size());
    body_ += fields_;
    return Gzad::eOk;
  }

  void PutClass(std::wstring_view name) {
    // The number is worked out before the insertion, so the first class gets 1 and 0 stays free
    // for gaps. The keys are views, so the names must last as long as the map.
    const auto [entry, isNew] = classes_.try_emplace(name, classes_.size() + 1);
    PutCount(body_, entry->second);
    if (isNew) PutText(body_, name);
  }

  void PutHandles(const GzDbObject& object) {
    PutCount(body_, Handle(object.ownerId()));
    PutCount(body_, Handle(object.extensionDictionary()));
    reactors_.clear();
    if (const GzDbReactorList* list = object.reactors()) {
      for (const GzDbReactorEntry& entry : *list) {
        // Reactors without a handle in this drawing are dropped, which is why the count is written
        // only after the list has been gathered.
        if (const std::int32_t handle = Handle(entry.persistent)) reactors_.push_back(handle);
      }
    }
    PutCount(body_, reactors_.size());
    for (const std::int32_t handle : reactors_) PutCount(body_, handle);
  }

  Gzad::ErrorStatus WriteFields(GzDbObject& object) {
    fields_.clear();
    ObjectAccess::Enter(object, GzDb::kForRead);
    const ScopeExit leave([&object] { ObjectAccess::Leave(object); });
    return ByteFiler(fields_, &drawing_).WriteObject(object);
  }

  const GzDbDatabase& drawing_;
  std::string body_;                // What has not been handed over yet.
  std::vector<bool> saved_{false};  // By handle.
  std::map<std::wstring_view, std::size_t> classes_;
  std::vector<std::int32_t> reactors_;
  std::string fields_;
};

// Makes every object first and reads their fields afterwards, since an object may name a later one.
class DrawingFile::Decoder {
 public:
  Decoder(std::string_view body, GzDbDatabase& drawing) : in_(body), drawing_(drawing) {}

  Gzad::ErrorStatus Run() {
    for (std::size_t count = in_.Length(); count > 0; --count) {
      // Read ahead of the call, since the order in which arguments are evaluated is not fixed and
      // the name comes first in the bytes.
      const std::wstring name = in_.Text();
      drawing_.setVariable(name, in_.Fixed<double>());
    }
    for (std::size_t count = in_.Length(); count > 0; --count) {
      if (const Gzad::ErrorStatus status = MakeObject(); status != Gzad::eOk) return status;
    }
    // A source that has failed gives zeros, which MakeObject takes for gaps, so a body that is cut
    // short is caught here.
    if (in_.Failed() || !in_.AtEnd() || !drawing_.hasFixedObjects()) return Gzad::eDamagedData;

    for (Record& record : records_) {
      ReadAttachments(record.attachments, record.object);
      if (const Gzad::ErrorStatus status = ReadFields(record); status != Gzad::eOk) return status;
    }
    // Asked again because ReadFields may have put proxies in place of objects that hasFixedObjects
    // looks for.
    return drawing_.hasFixedObjects() ? Gzad::eOk : Gzad::eNewerVersion;
  }

 private:
  struct Class {
    std::wstring name;
    const GzRxClass* record;  // Null when the host cannot make its objects.
  };

  struct Record {
    GzDbObject* object;
    std::size_t classIndex;
    ByteSource attachments;
    std::string_view fields;
  };

  void ReadClass() {
    std::wstring name = in_.Text();
    const GzRxClass* record = ClassRecords::Instance().Find(name);
    // A class that fails this test still gets its number, and its objects become proxies.
    const bool usable = record && record->isDerivedFrom(GzDbObject::desc()) && record->registration().constructor;
    classes_.push_back({std::move(name), usable ? record : nullptr});
  }

  Gzad::ErrorStatus MakeObject() {
    const std::uint64_t number = in_.Count();
    if (number == kGap) {
      drawing_.objects_.emplace_back();
      return Gzad::eOk;
    }
    // With two classes known, 3 brings in a third and its name, while 4 is damage.
    if (number == classes_.size() + 1) ReadClass();
    if (number > classes_.size() || classes_[number - 1].name.size() > kLongestClassName) return Gzad::eDamagedData;
    const std::uint64_t ownerHandle = in_.Count();
    const GzDbObjectId owner = ObjectAccess::IdAt(drawing_, ownerHandle);
    // Copies the source at this point, so that Run can read the attachments once all objects
    // exist.
    Record record{nullptr, number - 1, in_, {}};
    ReadAttachments(in_, nullptr);
    record.fields = in_.Take(in_.Length());
    if (in_.Failed() || (ownerHandle != 0 && owner.isNull())) return Gzad::eDamagedData;

    const GzRxClass* known = classes_[record.classIndex].record;
    std::unique_ptr<GzDbObject> object(known ? static_cast<GzDbObject*>(known->create()) : NewProxy(record));
    if (!object || !ObjectAccess::Adopt(drawing_, *object, owner)) return Gzad::eOutOfMemory;
    // The drawing owns the object from here on; before that, each failure leaves it to the
    // unique_ptr to delete.
    record.object = object.release();
    records_.push_back(record);
    return Gzad::eOk;
  }

  GzDbObject* NewProxy(const Record& record) const {
    return new GzDbProxyObject(classes_[record.classIndex].name, std::string(record.fields));
  }

  // Without an object, only passes over them.
  void ReadAttachments(ByteSource& in, GzDbObject* object) const {
    const auto next = [&] { return ObjectAccess::IdAt(drawing_, in.Count()); };
    if (const GzDbObjectId id = next(); object && !id.isNull()) {
      ObjectAccess::Attachments(*object).extensionDictionary = id;
    }
    for (std::size_t count = in.Length(); count > 0; --count) {
      if (const GzDbObjectId id = next(); object && !id.isNull()) {
        ObjectAccess::Attachments(*object).reactors.push_back({.persistent = id});
      }
    }
  }

  Gzad::ErrorStatus ReadFields(const Record& record) {
    if (!classes_[record.classIndex].record) return Gzad::eOk;
    Gzad::ErrorStatus status = Gzad::eOk;
    {
      ObjectAccess::Enter(*record.object, GzDb::kForWrite);
      const ScopeExit leave([&record] { ObjectAccess::Leave(*record.object); });
      status = ByteFiler(record.fields, &drawing_).ReadObject(*record.object);
    }
    if (status != Gzad::eNewerVersion) return status;

    // The object was filed by a later version than this host reads, so a proxy with the untouched
    // bytes takes its place, and a later save writes them back as they were. The scope above has
    // ended the write access by now.
    std::unique_ptr<GzDbObject> proxy(NewProxy(record));
    if (!proxy) return Gzad::eOutOfMemory;
    ObjectAccess::Replace(*record.object, std::move(proxy));
    return Gzad::eOk;
  }

  ByteSource in_;
  GzDbDatabase& drawing_;
  std::vector<Class> classes_;
  std::deque<Record> records_;
};

Gzad::ErrorStatus DrawingFile::Encode(const GzDbDatabase& drawing, std::string& body) {
  body.clear();
  return Encoder(drawing).Run([&body](std::string_view piece) { body += piece; });
}

Gzad::ErrorStatus DrawingFile::Decode(std::string_view body, std::unique_ptr<GzDbDatabase>& drawing) {
  // Cleared first, so that a failure leaves the caller with null.
  drawing.reset();
  std::unique_ptr<GzDbDatabase> loaded(new GzDbDatabase(GzDbDatabase::Empty{}));
  const Gzad::ErrorStatus status = Decoder(body, *loaded).Run();
  if (status == Gzad::eOk) drawing = std::move(loaded);
  return status;
}

Gzad::ErrorStatus DrawingFile::Save(const GzDbDatabase& drawing, const std::filesystem::path& file) {
  FileReplacement replacement(file);
  const std::size_t start = Header(0, 0).size();
  std::uint32_t checksum = 0;
  std::uint64_t length = 0;
  const Gzad::ErrorStatus status = Encoder(drawing).Run([&](std::string_view piece) {
    replacement.WriteAt(start + length, piece);
    checksum = Checksum(piece, checksum);
    length += piece.size();
  });
  // Leaving without Commit removes the temporary file, and the old file stays as it was. Failed
  // writes show up only in what Commit returns.
  if (status != Gzad::eOk) return status;
  replacement.WriteAt(0, Header(checksum, length));
  return replacement.Commit();
}

Gzad::ErrorStatus DrawingFile::Load(const std::filesystem::path& file, std::unique_ptr<GzDbDatabase>& drawing) try {
  drawing.reset();
  // The first bytes alone turn away a file of another kind, however large.
  std::string bytes;
  Gzad::ErrorStatus status = ReadWholeFile(file, bytes, kMagic.size());
  if (status == Gzad::eOk && bytes == kMagic) status = ReadWholeFile(file, bytes);
  if (status != Gzad::eOk) return status;
  ByteSource in(bytes);
  // A file shorter than the magic, even an empty one, ends here too, since Take then gives
  // nothing.
  if (in.Take(kMagic.size()) != kMagic) return Gzad::eNotADrawing;
  const auto format = in.Fixed<std::uint32_t>();
  // Judged before length and checksum, since a newer format may arrange the rest differently.
  if (format > kFormat) return Gzad::eNewerVersion;
  const auto checksum = in.Fixed<std::uint32_t>();
  // A length beyond the end makes Take fail, which counts as eEndOfFile, while bytes after the
  // body count as damage.
  const std::string_view body = in.Take(in.Fixed<std::uint64_t>());
  if (in.Failed()) return Gzad::eEndOfFile;
  if (format != kFormat || !in.AtEnd() || checksum != Checksum(body)) return Gzad::eDamagedData;
  return Decode(body, drawing);
} catch (const std::bad_alloc&) {
  return Gzad::eOutOfMemory;
}

}  // namespace stand_in
