#pragma once

#include <dlfcn.h>

#include <string>

#include "platform/host/CommandLine.h"
#include "tests/support/HostTest.h"

// A host whose command line can be read back. The capture comes first, to outlast the libraries that the host frees.
class AppCoreTest : private stand_in::CommandLineCapture, public HostTest {
 protected:
  static constexpr const wchar_t* kLibrary = L"TestCommands.so";

  std::string Printed() { return Take(); }

  // Asks the operating system, not the stand-in.
  static bool IsMapped(const char* file = "TestCommands.so") {
    void* library = dlopen((stand_in::ModuleFolder() / file).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
  }
};
