// A command module whose commands fail, each in its own way. They print a line first.

#include <stdexcept>

#include "Tessary/GzDbDatabase.h"
#include "Tessary/GzEdCommandStack.h"
#include "Tessary/GzRxDynamicLinker.h"
#include "Tessary/GzUtPrintf.h"

namespace {

constexpr const wchar_t* kGroup = L"TEST_COMMANDS";

void Throw() {
  gzutPrintf(L"working\n");
  throw std::runtime_error("out of paper");
}

void Refuse() {
  gzutPrintf(L"working\n");
  throw Gzad::eInvalidInput;
}

void LeaveOpen() {
  gzutPrintf(L"working\n");
  GzDbBlockTableRecord* modelSpace = nullptr;
  gzdbOpenAs(modelSpace, gzdbHostApplicationServices()->workingDatabase()->modelSpaceId(), GzDb::kForRead);
}

}  // namespace

GzRx::AppRetCode gzrxEntryPoint(GzRx::AppMsgCode message, void*) {
  GzEdCommandStack& stack = *gzedCommandStack();
  if (message == GzRx::kStartUp) {
    for (const auto& [name, function] :
         {std::pair{L"Throw", &Throw}, {L"Refuse", &Refuse}, {L"LeaveOpen", &LeaveOpen}}) {
      if (stack.addCommand(kGroup, name, L"", 0, function, nullptr) != Gzad::eOk) return GzRx::kFailure;
    }
  }
  if (message == GzRx::kUnload) stack.removeGroup(kGroup);
  return GzRx::kSuccess;
}

std::int32_t gzrxGetApiVersion() { return GzRx::kApiVersion; }
