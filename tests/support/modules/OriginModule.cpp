// A command module that says which build it comes from, and then gives its command library's command, which says the
// same of the library: the build in the module folder, or the one rebuilt elsewhere.

#include <stdexcept>

#include "Tessary/GzUtPrintf.h"
#include "XEVTAppCore/XEVTMoQimModule.h"

namespace {

#ifdef REBUILT
constexpr const wchar_t* kOrigin = L"rebuilt";
#else
constexpr const wchar_t* kOrigin = L"installed";
#endif

class OriginModule : public XEVTMoQimModule {
 public:
  void RegisterCommands(void*) override {
    AddCommand(L"TestOriginCommands.so", L"TEST_ORIGIN", L"Origin", /*localName=*/L"", /*flags=*/0,
               /*uiContextFunctionName=*/L"", /*unloadAfterExecute=*/true, [] {
                 gzutPrintf(L"%ls module, ", kOrigin);
                 if (!RunCommand(L"Origin")) throw std::runtime_error("cannot load TestOriginCommands.so");
               });
  }
};

}  // namespace

GzRx::AppRetCode gzrxEntryPoint(GzRx::AppMsgCode message, void* packet) {
  static OriginModule module;
  return module.ProcessAppMsg(message, packet);
}

std::int32_t gzrxGetApiVersion() { return GzRx::kApiVersion; }
