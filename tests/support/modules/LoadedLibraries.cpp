// A command module whose command prints the file of each shared object in the process, one a line, as the loader
// names it. The program itself, which has no name, is left out.

#include <link.h>

#include "EkCommon/Text.h"
#include "Tessary/GzEdCommandStack.h"
#include "Tessary/GzRxDynamicLinker.h"
#include "Tessary/GzUtPrintf.h"

namespace {

constexpr const wchar_t* kGroup = L"TEST_LIBRARIES";

void ListLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* object, std::size_t, void*) {
        if (object->dlpi_name && *object->dlpi_name) gzutPrintf(L"%ls\n", ek_text::FromUtf8(object->dlpi_name).c_str());
        return 0;
      },
      nullptr);
}

}  // namespace

GzRx::AppRetCode gzrxEntryPoint(GzRx::AppMsgCode message, void*) {
  GzEdCommandStack& stack = *gzedCommandStack();
  if (message == GzRx::kStartUp &&
      stack.addCommand(kGroup, L"ListLibraries", L"", 0, &ListLibraries, nullptr) != Gzad::eOk)
    return GzRx::kFailure;
  if (message == GzRx::kUnload) stack.removeGroup(kGroup);
  return GzRx::kSuccess;
}

std::int32_t gzrxGetApiVersion() { return GzRx::kApiVersion; }
