#include "XEVRKemDbEdit/framework/EkScopes.h"

#include <utility>

#include "XEVRKemDbEditRoot/EkServices.h"

namespace {

constexpr std::int32_t kDrawingContextKind = 0;

EkIDbDocument* GetDocument() {
  EkIDbService* service = GetDbService();
  return service ? service->GetDocument() : nullptr;
}

}  // namespace

EkIDbObjectOpener* GetObjectOpener() {
  EkIDbService* service = GetDbService();
  return service ? service->GetObjectOpener() : nullptr;
}

EkDataRootScope::EkDataRootScope() {
  if (EkIDbDocument* document = GetDocument()) root_ = document->AcquireDataRoot();
}

void EkDataRootScope::Reset() {
  EkIDataRoot* root = std::exchange(root_, nullptr);
  if (EkIDbDocument* document = root ? GetDocument() : nullptr) document->ReleaseDataRoot(root);
}

EkDrawingContextScope::EkDrawingContextScope() {
  if (EkIDbDocument* document = GetDocument()) context_ = document->AcquireDrawingContext(kDrawingContextKind);
}

void EkDrawingContextScope::Reset() {
  EkIDrawingContext* context = std::exchange(context_, nullptr);
  if (EkIDbDocument* document = context ? GetDocument() : nullptr) document->ReleaseDrawingContext(context);
}

EkRootDictionaryScope::EkRootDictionaryScope(EkRootDictionary which) {
  if (EkIDataRoot* root = root_.Get()) {
    dictionary_ =
        which == EkRootDictionary::kObjects ? root->OpenObjectsDictionary() : root->OpenAssociationsDictionary();
  }
}

EkRootDictionaryScope::~EkRootDictionaryScope() {
  if (dictionary_) root_.Get()->CloseDictionary(dictionary_);
}

Opened<GzDbDictionary> OpenSubDictionary(GzDbObjectId id, GzDb::OpenMode mode) {
  EkIDbObjectOpener* opener = GetObjectOpener();
  GzDbObject* entry = opener ? opener->OpenObject(id, mode) : nullptr;
  GzDbDictionary* dictionary = GzDbDictionary::cast(entry);
  if (entry && !dictionary) opener->CloseObject(entry);
  return Opened(dictionary);
}
