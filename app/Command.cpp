#include "app/Command.h"

#include <string>

#include "EkCommon/Text.h"
#include "Tessary/GzEdCommandStack.h"
#include "app/Ekad.h"
#include "app/Failure.h"
#include "platform/host/Probes.h"
#include "platform/system/LoadFailure.h"

void RunModuleCommand(const std::filesystem::path& module, std::string_view command) {
  Ekad::LoadCommandModule(module);
  const std::wstring name = ek_text::FromUtf8(command);
  const GzEdCommandStack* stack = gzedCommandStack();
  if (!stack || !stack->lookup(name)) throw Failure(std::string(command) + ": no such command in " + module.string());

  const auto failed = [&](const std::string& reason) { return Failure(std::string(command) + ": " + reason); };
  const std::int64_t open = probes::OpenObjects();
  stand_in::TakeLoadFailure();
  try {
    stack->run(name);
  } catch (...) {
    // A module may throw anything, an int or a string literal too. Where a library that it asked for did not load,
    // the module knows only that, so the host adds why.
    std::string reason = Thrown();
    if (const std::string load = stand_in::TakeLoadFailure(); !load.empty()) reason += " (" + load + ")";
    throw failed(reason);
  }
  for (const std::string& misuse : probes::TakeMisuse()) throw failed(misuse);
  if (probes::OpenObjects() > open) throw failed("left an object open");
}
