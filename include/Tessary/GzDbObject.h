#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Tessary/GzDbObjectId.h"
#include "Tessary/GzRxObject.h"

class GzDbIdMapping;
class GzDbKpfFiler;
class GzDbLqfFiler;
class GzDbObject;

namespace stand_in {
class ObjectAccess;
}

namespace GzDb {

enum OpenMode : std::int32_t { kForRead = 0, kForWrite = 1 };

}  // namespace GzDb

// Hears of changes to an object for as long as it is in that object's list. It is not filed.
class GZ_API GzDbObjectReactor {
 public:
  virtual ~GzDbObjectReactor() = default;
  // As a modified object is closed.
  virtual void modified(const GzDbObject* /*notifier*/) {}
  virtual void erased(const GzDbObject* /*notifier*/, bool /*erasing*/) {}
};

// An entry of a reactor list: a transient reactor, or the identity of a persistent one.
struct GzDbReactorEntry {
  GzDbObjectReactor* transient = nullptr;
  GzDbObjectId persistent{};

  friend bool operator==(const GzDbReactorEntry&, const GzDbReactorEntry&) = default;
};
using GzDbReactorList = std::vector<GzDbReactorEntry>;

inline bool gzdbIsPersistentReactor(const GzDbReactorEntry& entry) { return !entry.transient; }
inline GzDbObjectId gzdbPersistentReactorObjectId(const GzDbReactorEntry& entry) { return entry.persistent; }

// An object that can be stored in a drawing. Until it is, it belongs to whoever made it and is always readable and
// writable. Storing it hands it to the drawing, open for write; from then on it has many readers or one writer, each of
// whom closes it once, and its address stays the same.
//
// Copying and assigning touch nothing at this level: identity, owner, reactors and open state are never copied.
class GZ_API GzDbObject : public GzRxObject {
  GZ_DECLARE_CLASS(GzDbObject);

  GzDbObject();
  GzDbObject(const GzDbObject& source);
  GzDbObject& operator=(const GzDbObject&) { return *this; }
  ~GzDbObject() override;

  // All null until the object is stored.
  GzDbObjectId objectId() const { return id_; }
  GzDbObjectId ownerId() const { return owner_; }
  GzDbDatabase* database() const { return database_; }

  bool isReadEnabled() const { return !database_ || opens_ > 0 || keptReadable_; }
  bool isWriteEnabled() const { return !database_ || writer_; }
  bool isErased() const { return erased_; }
  // These three describe the current open only.
  bool isNewObject() const { return new_; }
  bool isModified() const { return modified_; }
  bool hasUndoMark() const { return undoMark_; }
  // How many closes are owed; during subClose the close under way still counts.
  std::int32_t openCount() const { return opens_; }

  // Called before reading and before changing. The host notes a call on an object that is not open that way as misuse.
  void assertReadEnabled() const;
  void assertWriteEnabled(bool recordUndo = true, bool recordModified = true);
  // From now on the object may be read while it is closed, as the styles in a style document are.
  void keepReadable() { keptReadable_ = true; }

  // Closes even when subClose fails. eNoDatabase, and nothing else, for an object that is not stored.
  Gzad::ErrorStatus close();
  // Turns the only reader into the writer.
  Gzad::ErrorStatus upgradeOpen();
  // Needs write access. Marks the object, stored or not, and never deletes it; an erased object cannot be stored.
  Gzad::ErrorStatus erase(bool erasing = true);

  // In the order of adding; null when there never were any. Adding twice is adding once.
  const GzDbReactorList* reactors() const;
  void addReactor(GzDbObjectReactor* reactor);
  void removeReactor(GzDbObjectReactor* reactor);
  // These two need write access, and do not count as a modification.
  Gzad::ErrorStatus addPersistentReactor(GzDbObjectId reactor);
  Gzad::ErrorStatus removePersistentReactor(GzDbObjectId reactor);

  // The dictionary of data that others attach to this object; null until it is created.
  GzDbObjectId extensionDictionary() const;
  // The object is stored and open for write.
  Gzad::ErrorStatus createExtensionDictionary();

  // Takes over what the source, an object of the same class, files in the drawing format.
  Gzad::ErrorStatus copyFrom(const GzDbObject& source);
  // A new object of the same class after copyFrom, which the caller owns; null on failure.
  GzDbObject* clone() const;
  // Stores a clone in the owner, which is open for write: an entity in a block, anything else in a dictionary under the
  // key that it has now. The clone is entered in the mapping and left open for the caller; on failure it is null. Its
  // references are still those of the source: gzdbDeepCloneObjects does the whole job.
  Gzad::ErrorStatus deepClone(GzDbObject* owner, GzDbObject*& clone, GzDbIdMapping& mapping,
                              bool isPrimary = true) const;

  // Hooks. A failure of subOpen or subErase refuses the operation; subClose runs while the object is still open.
  virtual Gzad::ErrorStatus subOpen(GzDb::OpenMode mode);
  virtual Gzad::ErrorStatus subClose();
  virtual Gzad::ErrorStatus subErase(bool erasing);
  virtual Gzad::ErrorStatus subDeepClone(GzDbObject* owner, GzDbObject*& clone, GzDbIdMapping& mapping,
                                         bool isPrimary) const;

  // This level files a 16-bit version in the drawing format, and nothing in the interchange format.
  virtual Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer);
  virtual Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const;
  virtual Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* filer);
  virtual Gzad::ErrorStatus lqfOutFields(GzDbLqfFiler* filer) const;

  // What this object hears as a persistent reactor. It is not opened for the purpose.
  virtual void notifierModified(const GzDbObject* notifier);
  virtual void notifierErased(const GzDbObject* notifier, bool erasing);

 protected:
  // Asked of the owner before one of its objects is erased or brought back; a failure refuses that.
  virtual Gzad::ErrorStatus subEraseOwned(GzDbObjectId owned, bool erasing);

 private:
  friend class stand_in::ObjectAccess;
  struct Attachments;

  Attachments& attachments();

  GzDbDatabase* database_ = nullptr;
  std::unique_ptr<Attachments> attachments_;
  GzDbObjectId id_;
  GzDbObjectId owner_;
  std::int32_t handle_ = 0;  // Its number in the drawing's file.
  std::int32_t opens_ = 0;
  bool writer_ = false;
  bool erased_ = false;
  bool new_ = false;
  bool modified_ = false;
  bool undoMark_ = false;
  bool keptReadable_ = false;
};

// Constant time. On failure the object is null.
GZ_API Gzad::ErrorStatus gzdbOpenGzDbObject(GzDbObject*& object, GzDbObjectId id, GzDb::OpenMode mode,
                                            bool openErased = false);

// The same for an object of class T; one of another class is left closed and gives eWrongClass.
template <class T>
Gzad::ErrorStatus gzdbOpenAs(T*& object, GzDbObjectId id, GzDb::OpenMode mode, bool openErased = false) {
  GzDbObject* opened = nullptr;
  const Gzad::ErrorStatus status = gzdbOpenGzDbObject(opened, id, mode, openErased);
  object = T::cast(opened);
  if (object || !opened) return status;
  opened->close();
  return Gzad::eWrongClass;
}
