#include "XEVTAppCore/XEVTMoQimCommand.h"

#include <forward_list>

#include "Tessary/GzEdCommandStack.h"
#include "XEVTAppCore/XEVTMoProxyCommandContext.h"

namespace {

XEVTMoProxyCommandContext* NewProxy() {
  static auto* const everlasting = new std::forward_list<XEVTMoProxyCommandContext>;
  return &everlasting->emplace_front();
}

void MakeRealContext(XEVTMoProxyCommandContext& proxy, HMODULE library, const XEVTString& functionName) {
  if (proxy.GetUIContext()) return;
  const auto make = reinterpret_cast<GzEdUIContext* (*)()>(FindEntry(library, functionName));
  if (make) proxy.SetUIContext(make());
}

void DeleteRealContext(XEVTMoProxyCommandContext& proxy) {
  const GzEdUIContext* real = proxy.GetUIContext();
  proxy.SetUIContext(nullptr);
  delete real;
}

}  // namespace

XEVTMoQimCommand::XEVTMoQimCommand(const XEVTString& libraryFile, const XEVTString& groupName,
                                   const XEVTString& globalName, const XEVTString& localName, std::int32_t flags,
                                   const XEVTString& uiContextFunctionName, bool unloadAfterExecute)
    : entry_(libraryFile, globalName, unloadAfterExecute),
      groupName_(groupName),
      localName_(localName),
      uiContextFunctionName_(uiContextFunctionName),
      flags_(flags),
      proxy_(uiContextFunctionName.IsEmpty() ? nullptr : NewProxy()) {}

const XEVTString& XEVTMoQimCommand::CommandName() const { return entry_.Name(); }

void XEVTMoQimCommand::Register(void (*function)()) {
  if (GzEdCommandStack* stack = gzedCommandStack()) {
    stack->addCommand(groupName_, CommandName(), localName_, flags_, function, proxy_);
  }
}

bool XEVTMoQimCommand::Execute() {
  if (!proxy_) return entry_.Run();
  // The steps hold copies, because the command may be deleted while it runs.
  return entry_.Run(
      [proxy = proxy_, name = uiContextFunctionName_](HMODULE library) { MakeRealContext(*proxy, library, name); },
      [proxy = proxy_] { DeleteRealContext(*proxy); });
}
