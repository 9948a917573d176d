#include "Tessary/GzDbObject.h"

#include <algorithm>

#include "EkCommon/KpfFields.h"
#include "EkCommon/ScopeExit.h"
#include "platform/host/PlatformClass.h"
#include "platform/host/database/ObjectAccess.h"
#include "platform/host/filing/ByteFiler.h"

using stand_in::ObjectAccess;

GZ_DEFINE_CLASS(GzDbObject, GzRxObject);

namespace {

constexpr std::int16_t kVersion = 1;

// A reactor may change the list while it is told, so the walk is over a copy and passes over those that have left.
void TellReactors(const GzDbObject& notifier, const auto& tellTransient, const auto& tellPersistent) {
  const GzDbReactorList* list = notifier.reactors();
  if (!list) return;
  const GzDbReactorList present = *list;
  for (std::size_t at = 0; at < present.size(); ++at) {
    const GzDbReactorEntry& entry = present[at];
    const bool inPlace = at < list->size() && (*list)[at] == entry;
    if (!inPlace && std::ranges::find(*list, entry) == list->end()) continue;
    if (entry.transient) {
      tellTransient(*entry.transient);
    } else if (GzDbObject* reactor = stand_in::idTable.Find(entry.persistent); reactor && !reactor->isErased()) {
      tellPersistent(*reactor);
    }
  }
}

void AddOnce(GzDbReactorList& list, const GzDbReactorEntry& entry) {
  if (std::ranges::find(list, entry) == list.end()) list.push_back(entry);
}

}  // namespace

GzDbObject::GzDbObject() { ++ObjectAccess::liveObjects; }

GzDbObject::GzDbObject(const GzDbObject& /*source*/) : GzDbObject() {}

GzDbObject::~GzDbObject() {
  if (opens_ > 0) --ObjectAccess::openObjects;
  --ObjectAccess::liveObjects;
  stand_in::idTable.Remove(id_);
}

void GzDbObject::assertReadEnabled() const {
  if (!isReadEnabled()) probes::ReportMisuse("read while it is closed", this);
}

void GzDbObject::assertWriteEnabled(bool recordUndo, bool recordModified) {
  if (!isWriteEnabled()) return probes::ReportMisuse("changed while it is not open for write", this);
  probes::Trace("assertWriteEnabled", this);
  undoMark_ |= recordUndo;
  modified_ |= recordModified;
}

Gzad::ErrorStatus GzDbObject::close() {
  if (!database_) return Gzad::eNoDatabase;
  if (opens_ == 0) {
    probes::ReportMisuse("closed while it is not open", this);
    return Gzad::eNotOpen;
  }
  const ScopeExit leave([this] { ObjectAccess::Leave(*this); });
  const Gzad::ErrorStatus status = subClose();
  if (modified_ && !erased_) {
    TellReactors(
        *this, [this](GzDbObjectReactor& reactor) { reactor.modified(this); },
        [this](GzDbObject& reactor) { reactor.notifierModified(this); });
  }
  probes::Trace("close", this);
  return status;
}

Gzad::ErrorStatus GzDbObject::upgradeOpen() {
  if (isWriteEnabled()) return Gzad::eOk;
  if (opens_ != 1) return opens_ == 0 ? Gzad::eNotOpen : Gzad::eInUse;
  if (probes::Refuses(probes::kOpen)) return Gzad::eRefused;
  writer_ = true;
  return Gzad::eOk;
}

Gzad::ErrorStatus GzDbObject::erase(bool erasing) {
  if (!isWriteEnabled()) return Gzad::eNotWritable;
  if (erasing == erased_) return erasing ? Gzad::eErased : Gzad::eOk;
  if ((database_ && handle_ <= stand_in::kLastFixedHandle) || probes::Refuses(probes::kErase)) return Gzad::eRefused;

  GzDbObject* owner = stand_in::idTable.Find(owner_);
  if (const auto status = owner ? owner->subEraseOwned(id_, erasing) : Gzad::eOk; status != Gzad::eOk) return status;
  if (const auto status = subErase(erasing); status != Gzad::eOk) {
    if (owner) owner->subEraseOwned(id_, !erasing);
    return status;
  }
  erased_ = erasing;
  modified_ = undoMark_ = true;
  probes::Trace(erasing ? "erase" : "unerase", this);
  TellReactors(
      *this, [&](GzDbObjectReactor& reactor) { reactor.erased(this, erasing); },
      [&](GzDbObject& reactor) { reactor.notifierErased(this, erasing); });
  return Gzad::eOk;
}

GzDbObject::Attachments& GzDbObject::attachments() {
  if (!attachments_) attachments_ = std::make_unique<Attachments>();
  return *attachments_;
}

const GzDbReactorList* GzDbObject::reactors() const { return attachments_ ? &attachments_->reactors : nullptr; }

void GzDbObject::addReactor(GzDbObjectReactor* reactor) {
  if (reactor) AddOnce(attachments().reactors, {.transient = reactor});
}

void GzDbObject::removeReactor(GzDbObjectReactor* reactor) {
  if (attachments_) std::erase(attachments_->reactors, GzDbReactorEntry{.transient = reactor});
}

Gzad::ErrorStatus GzDbObject::addPersistentReactor(GzDbObjectId reactor) {
  if (!isWriteEnabled()) return Gzad::eNotWritable;
  if (reactor.isNull()) return Gzad::eNullId;
  AddOnce(attachments().reactors, {.persistent = reactor});
  return Gzad::eOk;
}

Gzad::ErrorStatus GzDbObject::removePersistentReactor(GzDbObjectId reactor) {
  if (!isWriteEnabled()) return Gzad::eNotWritable;
  if (attachments_) std::erase(attachments_->reactors, GzDbReactorEntry{.persistent = reactor});
  return Gzad::eOk;
}

GzDbObjectId GzDbObject::extensionDictionary() const {
  return attachments_ ? attachments_->extensionDictionary : GzDbObjectId();
}

Gzad::ErrorStatus GzDbObject::createExtensionDictionary() {
  if (stand_in::IsOwnedBy(extensionDictionary(), *this)) return Gzad::eOk;
  auto made = std::make_unique<GzDbDictionary>();
  if (!made) return Gzad::eOutOfMemory;
  if (const auto status = ObjectAccess::Store(*this, made.get(), probes::kInsert); status != Gzad::eOk) return status;
  GzDbDictionary* dictionary = made.release();
  attachments().extensionDictionary = dictionary->objectId();
  return dictionary->close();
}

Gzad::ErrorStatus GzDbObject::copyFrom(const GzDbObject& source) {
  if (&source == this) return Gzad::eOk;
  if (typeid(source) != typeid(*this)) return Gzad::eWrongClass;
  if (!isWriteEnabled()) return Gzad::eNotWritable;
  std::string bytes;
  stand_in::ByteFiler writer(bytes);
  if (const auto status = writer.WriteObject(source); status != Gzad::eOk) return status;
  return stand_in::ByteFiler(std::string_view(bytes)).ReadObject(*this);
}

GzDbObject* GzDbObject::clone() const {
  const GzRxClass* record = isA();
  std::unique_ptr<GzDbObject> copy(static_cast<GzDbObject*>(record ? record->create() : nullptr));
  return copy && copy->copyFrom(*this) == Gzad::eOk ? copy.release() : nullptr;
}

Gzad::ErrorStatus GzDbObject::subOpen(GzDb::OpenMode /*mode*/) { return Gzad::eOk; }

Gzad::ErrorStatus GzDbObject::subClose() { return Gzad::eOk; }

Gzad::ErrorStatus GzDbObject::subErase(bool /*erasing*/) { return Gzad::eOk; }

Gzad::ErrorStatus GzDbObject::subEraseOwned(GzDbObjectId /*owned*/, bool /*erasing*/) { return Gzad::eOk; }

Gzad::ErrorStatus GzDbObject::kpfInFields(GzDbKpfFiler* filer) {
  assertWriteEnabled();
  KpfReader reader(filer);
  reader.Version(kVersion);
  return reader.Status();
}

Gzad::ErrorStatus GzDbObject::kpfOutFields(GzDbKpfFiler* filer) const {
  assertReadEnabled();
  KpfWriter writer(filer);
  writer.Version(kVersion);
  return writer.Status();
}

Gzad::ErrorStatus GzDbObject::lqfInFields(GzDbLqfFiler* filer) {
  assertWriteEnabled();
  return filer ? filer->filerStatus() : Gzad::eInvalidInput;
}

Gzad::ErrorStatus GzDbObject::lqfOutFields(GzDbLqfFiler* filer) const {
  assertReadEnabled();
  return filer ? filer->filerStatus() : Gzad::eInvalidInput;
}

void GzDbObject::notifierModified(const GzDbObject* /*notifier*/) {}

void GzDbObject::notifierErased(const GzDbObject* /*notifier*/, bool /*erasing*/) {}
