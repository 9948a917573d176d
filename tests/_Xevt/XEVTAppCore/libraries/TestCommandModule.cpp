/*
 * Registers one command and three script functions of TestCommands.so, and forwards the host's
 * messages to the module that does so.
 */
#include "XEVTAppCore/XEVTMoQimModule.h"

namespace {

class TestCommandModule : public XEVTMoQimModule {
 public:
  void RegisterCommands(void*) override {
    AddCommand(L"TestCommands.so", L"TEST", L"Hello", L"Bonjour", 0, L"", true, [] { RunCommand(L"Hello"); });
    AddFunction(L"TestCommands.so", L"Script", L"", true);
    AddFunction(L"TestCommands.so", L"Hello", L"", false);
    AddFunction(L"TestCommands.so", L"Outer", L"", true);
  }
};

}  // namespace

GzRx::AppRetCode gzrxEntryPoint(GzRx::AppMsgCode message, void* packet) {
  // Made at the first message and kept, so later messages reach the same module.
  static TestCommandModule module;
  return module.ProcessAppMsg(message, packet);
}

std::int32_t gzrxGetApiVersion() { return GzRx::kApiVersion; }
