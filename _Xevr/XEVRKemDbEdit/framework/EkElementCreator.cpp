#include "XEVRKemDbEdit/framework/EkElementCreator.h"

#include <initializer_list>

void EkElementCreator::MakeNew() {
  for (EkItemCreator* part : {m_Parts.boundary, m_Parts.ear, m_Parts.object}) {
    if (part) part->NewItem();
  }
  if (!GetObject()) return;
  if (m_Parts.boundary) Reinforcement().GetBoundaryLink().SetObject(m_Parts.boundary->GetItem());
  if (m_Parts.ear) Reinforcement().GetEarLink().SetObject(m_Parts.ear->GetItem());
  if (m_Parts.entity) MakeEntity();
}

GzDbObjectId EkElementCreator::AppendToDatabase() {
  if (!IsComplete()) return {};

  if (m_Parts.boundary) {
    Reinforcement().RefreshFromBoundary();
    const GzDbObjectId boundary = m_Parts.boundary->AppendItem();
    if (boundary.isNull()) return {};
    Reinforcement().GetBoundaryLink().SetObjectId(boundary);
  }

  GzDbObjectId ear;
  if (m_Parts.ear) {
    ear = AppendEar();
    if (ear.isNull()) return {};
    Reinforcement().GetEarLink().SetObjectId(ear);
  }

  const GzDbObjectId object = m_Parts.object->AppendItem();
  return m_Parts.entity && !object.isNull() ? AppendEntity(object, ear) : object;
}

void EkElementCreator::Reset() {
  for (EkItemCreator* part : {m_Parts.entity, m_Parts.object, m_Parts.ear, m_Parts.boundary}) {
    if (part) part->DeleteItem();
  }
}
