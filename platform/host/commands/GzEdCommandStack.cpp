#include "Tessary/GzEdCommandStack.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "EkCommon/Text.h"
#include "Tessary/GzRxDictionary.h"
#include "platform/host/Host.h"
#include "platform/host/PlatformClass.h"
#include "platform/host/Probes.h"
#include "platform/host/runtime/DynamicLinker.h"

using ek_text::EqualIgnoringCase;
using ek_text::ToUpper;
using stand_in::DynamicLinker;

GZ_DEFINE_CLASS(GzEdCommandStack, GzRxObject);

namespace {

GzEdCommandStack theStack;

// The module whose code added each command, by its group and global name in capitals: a command runs as that
// module's code, so that what it loads is sought beside that module first.
using CommandKey = std::pair<std::wstring, std::wstring>;
std::map<CommandKey, std::wstring> addedBy;

CommandKey KeyOf(const GzEdCommand& command) { return {ToUpper(command.group), ToUpper(command.globalName)}; }

const stand_in::Component kStack([] { gzrxSysRegistry()->put(GzEd::kCommandStack, &theStack); },
                                 [] {
                                   gzrxSysRegistry()->remove(GzEd::kCommandStack);
                                   theStack = {};
                                   addedBy.clear();
                                 });

}  // namespace

Gzad::ErrorStatus GzEdCommandStack::addCommand(std::wstring_view group, std::wstring_view globalName,
                                               std::wstring_view localName, std::int32_t flags, void (*function)(),
                                               GzEdUIContext* uiContext) {
  if (group.empty() || globalName.empty() || !function) return Gzad::eInvalidInput;
  const auto same = [&](const GzEdCommand& command) {
    return EqualIgnoringCase(command.globalName, globalName) && EqualIgnoringCase(command.group, group);
  };
  if (std::ranges::any_of(commands_, same)) return Gzad::eDuplicateKey;
  commands_.push_back(
      {std::wstring(group), std::wstring(globalName), std::wstring(localName), flags, function, uiContext});
  addedBy[KeyOf(commands_.back())] = DynamicLinker::Instance().Running();
  return Gzad::eOk;
}

Gzad::ErrorStatus GzEdCommandStack::removeGroup(std::wstring_view group) {
  probes::Trace("removeGroup", group);
  // The name may belong to one of the commands that go.
  const auto inGroup = [name = std::wstring(group)](const GzEdCommand& command) {
    return EqualIgnoringCase(command.group, name);
  };
  std::erase_if(addedBy, [upper = ToUpper(group)](const auto& entry) { return entry.first.first == upper; });
  return std::erase_if(commands_, inGroup) > 0 ? Gzad::eOk : Gzad::eKeyNotFound;
}

const GzEdCommand* GzEdCommandStack::lookup(std::wstring_view name) const {
  if (name.empty()) return nullptr;
  const auto found = std::find_if(commands_.rbegin(), commands_.rend(), [&](const GzEdCommand& command) {
    return EqualIgnoringCase(command.globalName, name) || EqualIgnoringCase(command.localName, name);
  });
  return found != commands_.rend() ? &*found : nullptr;
}

Gzad::ErrorStatus GzEdCommandStack::run(std::wstring_view name) const {
  const GzEdCommand* command = lookup(name);
  if (!command) return Gzad::eKeyNotFound;
  const auto module = addedBy.find(KeyOf(*command));
  DynamicLinker::Instance().RunCommand(module != addedBy.end() ? module->second : std::wstring(), command->function);
  return Gzad::eOk;
}

GzEdCommandStack* gzedCommandStack() { return GzEdCommandStack::cast(gzrxSysRegistry()->at(GzEd::kCommandStack)); }
