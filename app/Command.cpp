#include "app/Command.h"

#include <string>

#include "EkCommon/Text.h"
#include "Tessary/GzEdCommandStack.h"
#include "app/Ekad.h"
#include "app/Failure.h"
#include "platform/host/Probes.h"

void RunModuleCommand(const std::filesystem::path& module, std::string_view command) {
  Ekad::LoadCommandModule(module);
  const std::wstring name = ek_text::FromUtf8(command);
  const GzEdCommandStack* stack = gzedCommandStack();
  if (!stack || !stack->lookup(name)) throw Failure(std::string(command) + ": no such command in " + module.string());

  const auto failed = [&](const std::string& reason) { return Failure(std::string(command) + ": " + reason); };
  const std::int64_t open = probes::OpenObjects();
  try {
    stack->run(name);
  } catch (...) {
    // A module may throw anything, an int or a string literal too.
    throw failed(Thrown());
  }
  for (const std::string& misuse : probes::TakeMisuse()) throw failed(misuse);
  if (probes::OpenObjects() > open) throw failed("left an object open");
}
