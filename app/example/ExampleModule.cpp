// A command module: it tells the host which commands exist and where their code is. It stays small, because the host
// loads it at start-up, whereas ExampleCommands.so is loaded only when a command is given.

#include "XEVTAppCore/XEVTMoQimModule.h"
#include "XEVTAppCore/XevtLogUtl.h"

namespace {

constexpr const wchar_t* kCountEntities = L"CountEntities";

class ExampleModule : public XEVTMoQimModule {
 public:
  bool InitApplication(void* packet) override {
    XevtGetLogUtl()->Init();
    return XEVTMoQimModule::InitApplication(packet);
  }

  void RegisterCommands(void*) override {
    AddCommand(L"ExampleCommands.so", L"EKAD_EXAMPLE", kCountEntities, /*localName=*/L"COUNT", /*flags=*/0,
               /*uiContextFunctionName=*/L"", /*unloadAfterExecute=*/true, [] { RunCommand(kCountEntities); });
  }
};

}  // namespace

GzRx::AppRetCode gzrxEntryPoint(GzRx::AppMsgCode message, void* packet) {
  static ExampleModule module;
  return module.ProcessAppMsg(message, packet);
}

std::int32_t gzrxGetApiVersion() { return GzRx::kApiVersion; }
