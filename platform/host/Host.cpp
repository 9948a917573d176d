#include "platform/host/Host.h"

#include <dlfcn.h>
#include <link.h>

#include <ranges>
#include <vector>

#include "EkCommon/Text.h"
#include "Tessary/GzRxObject.h"
#include "platform/host/runtime/DynamicLinker.h"

namespace stand_in {
namespace {

struct State {
  struct Steps {
    Component::Step start, stop;
  };

  std::vector<Steps> components;
  std::filesystem::path moduleFolder;
  bool running = false;
};

State& TheHost() {
  static State state;
  return state;
}

std::filesystem::path OwnFolder() {
  Dl_info library{};
  dladdr(reinterpret_cast<void*>(&OwnFolder), &library);
  return std::filesystem::absolute(library.dli_fname).parent_path();
}

}  // namespace

Host::Host(std::filesystem::path moduleFolder) {
  State& host = TheHost();
  if (host.running) gzrxAbort(L"A host is running already");
  host.moduleFolder = moduleFolder.empty() ? OwnFolder() : std::move(moduleFolder);
  host.running = true;
  for (const State::Steps& component : host.components) {
    if (component.start) component.start();
  }
}

Host::~Host() {
  State& host = TheHost();
  DynamicLinker::Instance().UnloadAll();
  for (const State::Steps& component : host.components | std::views::reverse) {
    if (component.stop) component.stop();
  }
  // Only now, since what the components kept may have had its code in a module.
  DynamicLinker::Instance().ReleaseRetained();
  host.running = false;
}

Component::Component(Step start, Step stop) {
  TheHost().components.push_back({start, stop});
  if (start && TheHost().running) start();
}

const std::filesystem::path& ModuleFolder() { return TheHost().moduleFolder; }

std::filesystem::path FindModuleFile(const std::filesystem::path& name) {
  std::filesystem::path exact = name.has_parent_path() ? name : ModuleFolder() / name;
  std::error_code error;
  if (std::filesystem::is_regular_file(exact, error)) return exact;

  const std::wstring wanted = ek_text::FromUtf8(name.filename().native());
  for (const auto& entry : std::filesystem::directory_iterator(exact.parent_path(), error)) {
    const std::wstring found = ek_text::FromUtf8(entry.path().filename().native());
    if (ek_text::EqualIgnoringCase(found, wanted) && entry.is_regular_file(error)) return entry.path();
  }
  return {};
}

void* FindOwnSymbol(void* library, const char* name) {
  void* symbol = library && name ? dlsym(library, name) : nullptr;
  if (!symbol) return nullptr;

  void* wanted = nullptr;
  void* found = nullptr;
  Dl_info info{};
  const bool known = dlinfo(library, RTLD_DI_LINKMAP, &wanted) == 0 && dladdr1(symbol, &info, &found, RTLD_DL_LINKMAP);
  return known && found == wanted ? symbol : nullptr;
}

}  // namespace stand_in
