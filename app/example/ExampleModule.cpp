// A command module: it tells the host which commands exist and where their code is. It stays small, because the host
// loads it at start-up, whereas ExampleCommands.so is loaded only when a command is given.

#include <stdexcept>

#include "EkCommon/Text.h"
#include "XEVTAppCore/XEVTMoQimModule.h"
#include "XEVTAppCore/XevtLogUtl.h"

namespace {

constexpr const wchar_t* kLibrary = L"ExampleCommands.so";
constexpr const wchar_t* kCountEntities = L"CountEntities";
constexpr const wchar_t* kDrawDistribution = L"DrawDistribution";

class ExampleModule : public XEVTMoQimModule {
 public:
  bool InitApplication(void* packet) override {
    XevtGetLogUtl()->Init();
    return XEVTMoQimModule::InitApplication(packet);
  }

  void RegisterCommands(void*) override {
    AddCommand(kLibrary, L"EKAD_EXAMPLE", kCountEntities, /*localName=*/L"COUNT", /*flags=*/0,
               /*uiContextFunctionName=*/L"", /*unloadAfterExecute=*/true, [] { Run(kCountEntities); });
    AddCommand(kLibrary, L"EKAD_EXAMPLE", kDrawDistribution, /*localName=*/L"DISTRIBUTION", /*flags=*/0,
               /*uiContextFunctionName=*/L"", /*unloadAfterExecute=*/true, [] { Run(kDrawDistribution); });
  }

 private:
  static void Run(const wchar_t* command) {
    if (!RunCommand(command)) throw std::runtime_error("cannot load its code from " + ek_text::ToUtf8(kLibrary));
  }
};

}  // namespace

GzRx::AppRetCode gzrxEntryPoint(GzRx::AppMsgCode message, void* packet) {
  static ExampleModule module;
  return module.ProcessAppMsg(message, packet);
}

std::int32_t gzrxGetApiVersion() { return GzRx::kApiVersion; }
