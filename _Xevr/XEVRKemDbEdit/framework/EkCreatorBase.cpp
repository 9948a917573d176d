/*
 * Supplies the steps for building and writing an element, which derived classes put in order.
 * Parts refer to each other by pointer while they are pending and by identity once written, so the
 * append steps replace the link before they write.
 */
#include "XEVRKemDbEdit/framework/EkCreatorBase.h"

#include <algorithm>
#include <array>

#include "XEVRKemDbEdit/framework/LayerCategories.h"

EkIData* EkCreatorBase::GetData() { return m_Parts.object->GetItemData(); }

EkIData* EkCreatorBase::GetEntityData() { return m_Parts.entity ? m_Parts.entity->GetItemData() : nullptr; }

GzDbEntity* EkCreatorBase::GetEntity() { return static_cast<GzDbEntity*>(Pending(m_Parts.entity)); }

bool EkCreatorBase::Erase() {
  GzDbObject* target = GetEntity();
  if (!target) target = GetObject();
  return target && target->erase(true) == Gzad::eOk;
}

// A part that the kind lacks passes; one that it has but that is not pending fails the check.
bool EkCreatorBase::IsComplete() const {
  return std::ranges::all_of(std::array{m_Parts.boundary, m_Parts.object, m_Parts.entity, m_Parts.ear},
                             [](const EkItemCreator* part) { return !part || part->GetItem(); });
}

void EkCreatorBase::MakeEntity() {
  m_Parts.entity->NewItem();
  auto* entity = static_cast<XevrObjectClientEntity*>(m_Parts.entity->GetItem());
  if (!entity) return;
  // The object has to be pending before this call, since the entity is linked to it in memory
  // here.
  entity->GetObjectLink().SetObject(GetObject());
  entity->SetReprezentation(ToWideName(0, "XEVR_EDIT"));
  entity->SetDefaultReprezentation(ToWideName(0, "XEVR_DEFAULT"));
  entity->SetSelectReprezentation(ToWideName(0, "XEVR_EDIT"));
  if (auto* ear = static_cast<XevrEar*>(Pending(m_Parts.ear))) ear->GetObjectLink().SetObject(entity);
}

GzDbObjectId EkCreatorBase::AppendEar() {
  // The ear stays in the drawing even if the pending entity is deleted in the end.
  static_cast<XevrEar*>(m_Parts.ear->GetItem())->GetObjectLink().SetObjectId({});
  return m_Parts.ear->AppendItem();
}

GzDbObjectId EkCreatorBase::AppendEntity(GzDbObjectId object, GzDbObjectId ear) {
  static_cast<XevrObjectClientEntity*>(m_Parts.entity->GetItem())->GetObjectLink().SetObjectId(object);
  const GzDbObjectId entity = m_Parts.entity->AppendItem();
  if (entity.isNull() || ear.isNull()) return entity;
  // The ear was written before the entity had an identity, so it is opened again to receive it.
  // The entity's identity is returned even when the ear does not open.
  if (const Opened<XevrEar> written(ear, GzDb::kForWrite); written) written->GetObjectLink().SetObjectId(entity);
  return entity;
}
