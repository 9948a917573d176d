#include "platform/host/runtime/DynamicLinker.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "EkCommon/ScopeExit.h"
#include "EkCommon/Text.h"
#include "platform/host/Host.h"
#include "platform/host/PlatformClass.h"
#include "platform/host/Probes.h"
#include "platform/host/commands/ScriptFunctions.h"
#include "platform/host/runtime/ClassRecords.h"

GZ_DEFINE_CLASS(GzRxDynamicLinker, GzRxObject);

GzRxDynamicLinker* gzrxDynamicLinker() { return GzRxDynamicLinker::cast(gzrxSysRegistry()->at(GzRx::kDynamicLinker)); }

namespace stand_in {
namespace {

std::wstring_view BaseName(std::wstring_view file) { return file.substr(file.rfind(L'/') + 1); }

auto Named(std::wstring_view file) {
  return [name = BaseName(file)](const auto& module) { return ek_text::EqualIgnoringCase(module.name, name); };
}

// The loader's words, without the path of the library that they begin with, since the message names the file.
std::string LoaderReason(const std::filesystem::path& library) {
  std::string_view reason = dlerror();
  if (const std::string prefix = library.string() + ": "; reason.starts_with(prefix))
    reason.remove_prefix(prefix.size());
  return std::string(reason);
}

template <class Function>
Function* Export(void* library, const char* name) {
  return reinterpret_cast<Function*>(FindOwnSymbol(library, name));
}

}  // namespace

DynamicLinker& DynamicLinker::Instance() {
  static DynamicLinker instance;
  return instance;
}

bool DynamicLinker::loadModule(std::wstring_view file) {
  if (isLoaded(file)) return true;
  const ModuleFile checked = CheckModuleFile(ek_text::ToUtf8(file));
  if (!checked.fault.empty()) return Fail(file, checked.fault);
  const std::filesystem::path& path = checked.path;
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return Fail(file, LoaderReason(path));

  auto* entryPoint = Export<decltype(gzrxEntryPoint)>(library, "gzrxEntryPoint");
  auto* version = Export<decltype(gzrxGetApiVersion)>(library, "gzrxGetApiVersion");
  const char* fault = nullptr;
  // What the module's code throws may not pass into the host, which would keep the module loaded.
  try {
    if (!entryPoint) {
      fault = "the module has no entry point";
    } else if (!version || version() != GzRx::kApiVersion) {
      fault = "the module is built for another interface version";
    }
  } catch (...) {
    fault = "threw out of gzrxGetApiVersion";
  }
  if (!fault) return Start({std::wstring(BaseName(file)), library, entryPoint, path}, file);
  dlclose(library);
  return Fail(file, fault);
}

bool DynamicLinker::Start(Module module, std::wstring_view file) {
  // Listed before it starts, so that modules which load each other come to an end.
  const auto entry = modules_.insert(modules_.end(), std::move(module));
  const std::size_t classes = ClassRecords::Instance().Count();
  const bool started = Send(*entry, GzRx::kStartUp) == GzRx::kSuccess;
  entry->hasClasses = ClassRecords::Instance().Count() != classes;
  if (!started) {
    const bool threw = entry->threwAsItStarted;
    Unload(entry);
    return Fail(file, threw ? "threw out of its entry point as it started" : "the module did not start");
  }
  modules_.splice(modules_.end(), modules_, entry);
  return true;
}

bool DynamicLinker::unloadModule(std::wstring_view file) {
  const auto module = Find(file);
  if (module == modules_.end() || module->messagesUnderWay > 0) return false;
  Unload(module);
  return true;
}

bool DynamicLinker::isLoaded(std::wstring_view file) const { return std::ranges::any_of(modules_, Named(file)); }

GzRx::AppRetCode DynamicLinker::sendMessage(std::wstring_view file, GzRx::AppMsgCode message) {
  const auto module = Find(file);
  return module == modules_.end() ? GzRx::kFailure : Send(*module, message);
}

const std::wstring& DynamicLinker::Running() const {
  return !commands_.empty() && commands_.back().receiver == receiver_ ? commands_.back().module : receiver_;
}

void DynamicLinker::RunCommand(std::wstring_view module, void (*function)()) {
  commands_.push_back({std::wstring(module), receiver_});
  const ScopeExit leave([this] { commands_.pop_back(); });
  function();
}

std::filesystem::path DynamicLinker::FileOf(std::wstring_view module) const {
  const auto found = std::ranges::find_if(modules_, Named(module));
  return found != modules_.end() ? found->file : std::filesystem::path();
}

void DynamicLinker::UnloadAll() {
  while (!modules_.empty()) Unload(std::prev(modules_.end()));
}

void DynamicLinker::ReleaseRetained() {
  for (void* library : std::exchange(retained_, {})) dlclose(library);
}

DynamicLinker::Modules::iterator DynamicLinker::Find(std::wstring_view file) {
  return std::ranges::find_if(modules_, Named(file));
}

bool DynamicLinker::Fail(std::wstring_view file, const std::string& reason) {
  lastError_ = ek_text::ToUtf8(file) + ": " + reason;
  return false;
}

void DynamicLinker::Unload(Modules::iterator module) {
  Send(*module, GzRx::kUnload);
  ForgetScriptFunctions(module->name);
  if (module->hasClasses) {
    retained_.push_back(module->library);
  } else {
    dlclose(module->library);
  }
  modules_.erase(module);
}

GzRx::AppRetCode DynamicLinker::Send(Module& module, GzRx::AppMsgCode message) {
  ++module.messagesUnderWay;
  const ScopeExit leave([this, &module, outer = std::exchange(receiver_, module.name)] {
    --module.messagesUnderWay;
    receiver_ = outer;
  });
  // Nothing may pass out of an entry point: the host unwinds through no module, and may be closing. What is thrown
  // fails the message, and breaks a rule of the host; a start-up that fails so says it as it fails.
  try {
    return module.entryPoint(message, &module);
  } catch (...) {
    if (message == GzRx::kStartUp) {
      module.threwAsItStarted = true;
    } else {
      const std::string when =
          message == GzRx::kUnload ? "as it was unloaded" : "on message " + std::to_string(message);
      probes::ReportMisuse(ek_text::ToUtf8(module.name) + ": threw out of its entry point " + when);
    }
    return GzRx::kFailure;
  }
}

bool DynamicLinker::Declare(void* packet, bool Module::*trait) {
  const auto module = std::ranges::find(modules_, packet, [](Module& each) -> void* { return &each; });
  if (module == modules_.end()) return false;
  (*module).*trait = true;
  return true;
}

bool DynamicLinker::HasDeclared(std::wstring_view file, bool Module::*trait) const {
  const auto module = std::ranges::find_if(modules_, Named(file));
  return module != modules_.end() && (*module).*trait;
}

}  // namespace stand_in
