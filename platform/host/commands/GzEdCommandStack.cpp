#include "Tessary/GzEdCommandStack.h"

#include <algorithm>

#include "EkCommon/Text.h"
#include "Tessary/GzRxDictionary.h"
#include "platform/host/Host.h"
#include "platform/host/PlatformClass.h"
#include "platform/host/Probes.h"

using ek_text::EqualIgnoringCase;

GZ_DEFINE_CLASS(GzEdCommandStack, GzRxObject);

namespace {

GzEdCommandStack theStack;

const stand_in::Component kStack([] { gzrxSysRegistry()->put(GzEd::kCommandStack, &theStack); },
                                 [] {
                                   gzrxSysRegistry()->remove(GzEd::kCommandStack);
                                   theStack = {};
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
  return Gzad::eOk;
}

Gzad::ErrorStatus GzEdCommandStack::removeGroup(std::wstring_view group) {
  probes::Trace("removeGroup", group);
  // The name may belong to one of the commands that go.
  const auto inGroup = [name = std::wstring(group)](const GzEdCommand& command) {
    return EqualIgnoringCase(command.group, name);
  };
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
  command->function();
  return Gzad::eOk;
}

GzEdCommandStack* gzedCommandStack() { return GzEdCommandStack::cast(gzrxSysRegistry()->at(GzEd::kCommandStack)); }
