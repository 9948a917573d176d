/*
 * Runs an editor as one of two roles: a creator that builds a new element in memory, or a
 * manipulator that opens an existing one. InitNew selects the creator; appending, or naming an
 * object, selects the manipulator, and calls go to whichever is current. A committing close first
 * tells the library service, refreshes the changed objects and informs their associations, and
 * only then lets the base class close.
 */
#include "XEVRKemDbEdit/framework/EkEditorBase.h"

#include <string>
#include <vector>

#include "EkCommon/ServiceLookup.h"
#include "XEVRKemDbEdit/framework/EkUpdateBracket.h"
#include "XEVRKemDbEditRoot/EkServices.h"
#include "XEVRReinf/XevrAssociation.h"
#include "XEVRStyles/StylDescDoc.h"

namespace {

void SetDrawingValue(EkIData& data) {
  EkIAttribute* attribute = data.GetAttribute(xevr::kAttrDrawing, kNoIndex);
  if (!attribute) return;
  const EkDrawingContextScope context;
  if (context.IsValid()) attribute->SetValue(xevr::kItemDrawingValue, context.Get()->GetDefaultValue(), kNoIndex);
}

void ShowDefaultRepresentation(EkIData& entity) {
  const wchar_t* name = nullptr;
  if (!entity.GetValue(xevr::kAttrDefaultRepresentation, xevr::kItemName, name)) return;
  // Writing may move the entity's texts.
  const std::wstring copy = name;
  entity.SetValue(xevr::kAttrRepresentation, xevr::kItemName, copy.c_str());
}

void TellAssociations(GzDbObject& object) {
  if (!object.reactors()) return;
  // Collected first, since an association may change the list.
  std::vector<GzDbObjectId> ids;
  for (const GzDbReactorEntry& reactor : *object.reactors()) {
    if (gzdbIsPersistentReactor(reactor)) ids.push_back(gzdbPersistentReactorObjectId(reactor));
  }
  // Each association is closed again before the next one opens. A reactor that does not open as an
  // association is passed over.
  for (const GzDbObjectId id : ids) {
    EkTElementItemManipulator<XevrAssociation> holder;
    holder.SetObjectId(id);
    if (XevrAssociation* association = holder.OpenItem(GzDb::kForWrite)) association->OnModified(&object);
  }
}

}  // namespace

// Has to run before the other methods, which use both pointers without testing them. The editor
// starts out as a creator.
void EkEditorBase::SetRoles(EkCreatorBase& creator, EkEditorManipulator& manipulator) {
  creator_ = &creator;
  manipulator_ = &manipulator;
  m_pCurrent = creator_;
}

// Clears both roles, also the one that becomes current, so a second InitNew discards the element
// that was still pending.
void EkEditorBase::SwitchTo(EkICreatorManipulator& role) {
  manipulator_->CloseObjects();
  creator_->Reset();
  m_pCurrent = &role;
}

bool EkEditorBase::IsManipulating() { return m_pCurrent == manipulator_; }

void EkEditorBase::InitNew() {
  SwitchTo(*creator_);
  creator_->MakeNew();
  if (EkIData* data = GetData()) SetDrawingValue(*data);
}

GzDbObjectId EkEditorBase::AppendToDatabase() {
  if (EkIData* entity = creator_->GetEntityData()) ShowDefaultRepresentation(*entity);
  // What is written is the creator's, whichever role is current.
  NotifyLibrary(creator_->GetData());
  const GzDbObjectId id = creator_->AppendToDatabase();
  // Switching resets the creator even when the identity is null, so after a failed write nothing
  // is left pending in this editor.
  SetObjectId(id);
  return id;
}

void EkEditorBase::ResetCreator() { creator_->Reset(); }

void EkEditorBase::SetObject(GzDbObject* object) {
  SwitchTo(*manipulator_);
  manipulator_->SetEditedObject(object);
}

void EkEditorBase::SetObjectId(GzDbObjectId id) {
  SwitchTo(*manipulator_);
  manipulator_->SetEditedObjectId(id);
}

bool EkEditorBase::RefreshObject() {
  // While the creator is current the manipulator holds nothing.
  const EkUpdateBracket bracket(*manipulator_);
  NotifyLibrary();
  return EkEditor::RefreshObject();
}

bool EkEditorBase::Close(bool commit) {
  // This has to come before the base class closes, while the objects are still held and open for
  // writing.
  if (Commits(commit)) {
    const EkUpdateBracket bracket(*manipulator_);
    NotifyLibrary();
    RefreshModifiedObjects();
  }
  return EkEditor::Close(commit);
}

void EkEditorBase::RefreshModifiedObjects() {
  for (std::int32_t i = 0; i < manipulator_->GetObjectCount(); ++i) {
    GzDbObject& object = *manipulator_->GetObjectAt(i);
    // Objects are held in the order of opening, so an erased one ends the pass for those after it:
    // with entity, object and boundary held and the object erased, only the entity is handled.
    if (object.isErased()) return;
    if (!object.isWriteEnabled() || !object.isModified()) continue;
    if (XevrObject* reinforcement = XevrObject::cast(&object)) reinforcement->RefreshObject();
    // Told after the refresh, so that associations see the object in its refreshed state.
    TellAssociations(object);
  }
}

// False while the creator is current, so closing then skips the refresh and goes straight to the
// base class.
bool EkEditorBase::Commits(bool commit) { return commit && IsManipulating() && manipulator_->IsOpenForWrite(); }

void EkEditorBase::NotifyLibrary(EkIData* data) {
  if (auto* library = FindServiceEntry<XevrIRnfLibService>(XevrIRnfLibService::kName)) library->NotifyData(data, 0);
}

void EkEditorBase::MarkEntityEdited() {
  const EkUpdateBracket bracket(*manipulator_);
  // Without the service the entity is not even asked for, and no mark is set.
  if (EkIData* entity = bracket.HasService() ? GetEntityData() : nullptr) {
    entity->SetValue(xevr::kAttrSlabEntity, xevr::kItemEdited, std::int32_t{1});
  }
}

EkIObjectValidator* EkEditorBase::CreateObjectValidator() {
  // The match is exact: when only an object of a derived class is held, the service is given null.
  GzDbObject* object = IsManipulating() ? manipulator_->FindObject(manipulator_->GetObjectClass(), EkClassMatch::kExact)
                                        : creator_->GetObject();
  auto* service = GetService<EkIValidatorService>(GetServiceName(EkIValidatorService::kNumber));
  return service ? service->CreateValidator(object, 0) : nullptr;
}

XevtBaseStyle* EkEditorBase::SelectDefaultStyle(std::int32_t kind) {
  const wchar_t* name = GetDefaultDescrStyleName(kind);
  if (!name) return nullptr;
  XevtStyleDoc* styles = DESC_BAR();
  // The kind is selected before the name, which is then looked up under it. Both selections stay
  // in force in the style document after the return.
  styles->SetCurrentDesc(kind);
  styles->SetCurrentStyl(name);
  return styles->GetStyle();
}

XevtBaseStyle* EkEditorBase::GetNewDescStyle() const {
  // Reads the creator whichever role is current, so the result is null once a switch to the
  // manipulator has reset it.
  XevrObject* object = XevrObject::cast(creator_->GetObject());
  return object ? object->GetDescStyle() : nullptr;
}
