#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Tessary/GzRxObject.h"

namespace GzRx {

enum AppMsgCode : std::int32_t {
  kStartUp = 1,
  kUnload = 2,
  kLoadKpf = 3,
  kUnloadKpf = 4,
  kInvokeSubr = 5,  // A script function of the module is being called.
  kCfg = 6,
  kEnd = 7,
  kQuit = 8,
  kSave = 9,
  kDependency = 10,
  kNoDependency = 11,
  kPreQuit = 13,
  kInitDialog = 14,
  kEndDialog = 15,
};

enum AppRetCode : std::int32_t {
  kSuccess = 0,
  kFailure = 3,
};

inline constexpr std::int32_t kApiVersion = 29;

}  // namespace GzRx

// What a module defines. The host refuses one whose version is not GzRx::kApiVersion.
extern "C" GZ_API GzRx::AppRetCode gzrxEntryPoint(GzRx::AppMsgCode message, void* packet);
extern "C" GZ_API std::int32_t gzrxGetApiVersion();

// Loads modules and sends them the application messages. The packet of every message stands for the module itself.
// File names are matched without regard to case; a name without a folder is sought in the host's module folder.
class GZ_API GzRxDynamicLinker : public GzRxObject {
  GZ_DECLARE_CLASS(GzRxDynamicLinker);

  // Loads the module and sends it kStartUp; true at once when it is loaded already. On failure see lastError.
  virtual bool loadModule(std::wstring_view file) = 0;
  // Sends kUnload and releases the module; false when it is not loaded, or is in the middle of a message.
  virtual bool unloadModule(std::wstring_view file) = 0;
  virtual bool isLoaded(std::wstring_view file) const = 0;
  // kFailure when the module is not loaded.
  virtual GzRx::AppRetCode sendMessage(std::wstring_view file, GzRx::AppMsgCode message) = 0;
  // Why the last loadModule failed: one line of UTF-8 that names the file.
  virtual const std::string& lastError() const = 0;

  // What a module declares of itself: that the host may unload it, and that it works with several open drawings at
  // once. False when the packet is not that of a loaded module.
  virtual bool unlockApplication(void* packet) = 0;
  virtual bool registerMultiDrawingAware(void* packet) = 0;
  // False when the module is not loaded.
  virtual bool isUnlocked(std::wstring_view file) const = 0;
  virtual bool isMultiDrawingAware(std::wstring_view file) const = 0;
};

// The system registry's entry "DynamicLinker"; null when that is missing.
GZ_API GzRxDynamicLinker* gzrxDynamicLinker();
