#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "XEVRKemDbEdit/framework/EkEditorManipulator.h"
#include "XEVRReinf/XevrClasses.h"

// Holds a description set: the entity, its description, then the tablets in the order of the description's list. The
// ear is never opened. It opens derived classes, but its queries answer only for the exact ones.
class EkTabletManipulator : public EkEditorManipulator {
 public:
  void Open(GzDb::OpenMode mode) override { OpenElement(mode); }

  // What the held description lists, whether it opened or not; empty without a description.
  std::vector<GzDbObjectId> GetTabletIds() const;
  // The held tablet of that place in the list, or null.
  XevrReBarTablet* GetTablet(std::int32_t index) const;

 protected:
  EkTabletManipulator(const EkItemClass& description, const EkItemClass& entity)
      : EkEditorManipulator(description, &entity, EkClassMatch::kExact), entityClass_(entity) {}

 private:
  // Only when all has opened is the description told, and the entity's link pointed at it.
  void OpenElement(GzDb::OpenMode mode);

  const EkItemClass& entityClass_;
};

template <std::same_as<XevrReBarTablet> Tablet, std::derived_from<XevrReCompoundTablet> ReDesc,
          std::derived_from<XevrObjectClientEntity> EnDesc>
class EkTTabletManipulator final : public EkTabletManipulator {
 public:
  EkTTabletManipulator() : EkTabletManipulator(kItemClass<ReDesc>, kItemClass<EnDesc>) {}
};
