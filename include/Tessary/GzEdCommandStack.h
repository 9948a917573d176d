#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Tessary/GzRxObject.h"

class GzEdUIContext;

namespace GzEd {

// The command stack's entry in the system registry.
inline constexpr std::wstring_view kCommandStack = L"GZAD_REGISTERED_COMMANDS";

}  // namespace GzEd

struct GzEdCommand {
  std::wstring group;
  std::wstring globalName;
  std::wstring localName;
  std::int32_t flags;
  void (*function)();
  GzEdUIContext* uiContext;  // May be null; not owned.
};

// The commands that the user can give, in groups. All names are compared without regard to case.
class GZ_API GzEdCommandStack : public GzRxObject {
  GZ_DECLARE_CLASS(GzEdCommandStack);

  // eInvalidInput without a group, a global name or a function; eDuplicateKey when the group has that global name.
  Gzad::ErrorStatus addCommand(std::wstring_view group, std::wstring_view globalName, std::wstring_view localName,
                               std::int32_t flags, void (*function)(), GzEdUIContext* uiContext);
  // eKeyNotFound when there is no such group.
  Gzad::ErrorStatus removeGroup(std::wstring_view group);

  // The newest command of that global or local name, or null. Valid until the stack changes.
  const GzEdCommand* lookup(std::wstring_view name) const;
  // Gives a command as the user would; eKeyNotFound when there is none of that name.
  Gzad::ErrorStatus run(std::wstring_view name) const;

 private:
  std::vector<GzEdCommand> commands_;
};

// The system registry's entry "GZAD_REGISTERED_COMMANDS"; null when that is missing.
GZ_API GzEdCommandStack* gzedCommandStack();
