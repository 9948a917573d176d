#include "XEVRKemDbEdit/descriptions/EkTabletManipulator.h"

namespace {

// Among the held objects, after the entity and the description.
constexpr std::int32_t kFirstTablet = 2;

}  // namespace

std::vector<GzDbObjectId> EkTabletManipulator::GetTabletIds() const {
  const auto* description = XevrReCompoundTablet::cast(FindObject(GetObjectClass(), EkClassMatch::kExact));
  return description ? description->GetIdVector() : std::vector<GzDbObjectId>();
}

XevrReBarTablet* EkTabletManipulator::GetTablet(std::int32_t index) const {
  return XevrReBarTablet::cast(GetObjectAt(kFirstTablet + index));
}

void EkTabletManipulator::OpenElement(GzDb::OpenMode mode) {
  BeginOpen(mode);
  auto* entity = static_cast<XevrObjectClientEntity*>(Hold(*this, entityClass_.desc(), mode));
  if (!entity) return;
  auto* description = static_cast<XevrReCompoundTablet*>(Hold(entity->GetObjectLink(), GetObjectClass(), mode));
  if (!description) return;

  for (std::int16_t i = 0; i < description->Size(); ++i) {
    if (!Follow<XevrReBarTablet>((*description)[i], mode)) return;
  }
  description->OnOpened();
  PointAtHeld(entity->GetObjectLink(), description);
}
