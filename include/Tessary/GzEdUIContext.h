#pragma once

#include <cstdint>

#include "Tessary/GzArray.h"
#include "Tessary/GzDbObjectId.h"

class GzRxClass;

// The context menu that the host offers while a command runs.
class GZ_API GzEdUIContext {
 public:
  virtual ~GzEdUIContext() = default;

  // The menu for the selected objects and their common class; null for none.
  virtual void* getMenuContext(const GzRxClass* cls, const GzArray<GzDbObjectId>& ids) = 0;
  // The user chose an item of the menu.
  virtual void onCommand(std::uint32_t id) = 0;
  // The menu is about to be shown.
  virtual void OnUpdateMenu() = 0;
};
