#include "XEVRKemDbEdit/descriptions/EkTabletCreator.h"

#include <algorithm>
#include <new>

void EkTabletCreator::SetCount(std::int32_t count) {
  if (count < 0 || count > kMaxCount) throw std::bad_array_new_length();
  std::vector<OneTablet> creators(count);
  Reset();
  m_TabletCreators.swap(creators);
}

void EkTabletCreator::MakeNew() {
  if (Count() == 0) return;
  for (std::int16_t i = Count(); i-- > 0;) m_TabletCreators[i].NewItem();
  m_Parts.object->NewItem();
  XevrReCompoundTablet* description = GetNewDescription();
  if (!description) return;

  description->SetSize(Count());
  for (std::int16_t i = Count(); i-- > 0;) (*description)[i].SetObject(m_TabletCreators[i].GetItem());
  m_Parts.ear->NewItem();
  description->GetEarLink().SetObject(m_Parts.ear->GetItem());
  MakeEntity();
}

GzDbObjectId EkTabletCreator::AppendToDatabase() {
  const auto isPending = [](const EkItemCreator& tablet) { return tablet.GetItem() != nullptr; };
  if (!IsComplete() || !std::ranges::all_of(m_TabletCreators, isPending)) return {};

  const std::vector<GzDbObjectId> tablets = AppendTablets();
  if (tablets.empty()) return {};
  const GzDbObjectId ear = AppendEar();
  if (ear.isNull()) return {};
  const GzDbObjectId description = m_Parts.object->AppendItem();
  if (description.isNull() || !LinkDescription(description, tablets, ear)) return {};
  return AppendEntity(description, ear);
}

void EkTabletCreator::Reset() {
  m_Parts.entity->DeleteItem();
  m_Parts.object->DeleteItem();
  for (std::int16_t i = Count(); i-- > 0;) m_TabletCreators[i].DeleteItem();
  m_Parts.ear->DeleteItem();
}

std::vector<GzDbObjectId> EkTabletCreator::AppendTablets() {
  std::vector<GzDbObjectId> ids(m_TabletCreators.size());
  for (std::int16_t i = Count(); i-- > 0;) {
    ids[i] = m_TabletCreators[i].AppendItem();
    if (ids[i].isNull()) return {};
  }
  return ids;
}

bool EkTabletCreator::LinkDescription(GzDbObjectId id, std::span<const GzDbObjectId> tablets, GzDbObjectId ear) {
  const Opened<XevrReCompoundTablet> description(id, GzDb::kForWrite);
  if (!description) return false;
  for (std::int16_t i = Count(); i-- > 0;) (*description)[i].SetObjectId(tablets[i]);
  description->GetEarLink().SetObjectId(ear);
  OnLinked(*description);
  return true;
}
