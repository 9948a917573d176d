#pragma once

#include <list>
#include <string>
#include <vector>

#include "Tessary/GzRxDynamicLinker.h"

namespace stand_in {

// Modules are shared objects, opened with local scope.
class DynamicLinker final : public GzRxDynamicLinker {
 public:
  static DynamicLinker& Instance();

  bool loadModule(std::wstring_view file) override;
  bool unloadModule(std::wstring_view file) override;
  bool isLoaded(std::wstring_view file) const override;
  GzRx::AppRetCode sendMessage(std::wstring_view file, GzRx::AppMsgCode message) override;
  const std::string& lastError() const override { return lastError_; }

  // Sends kUnload to every module, in the reverse of the order in which their start-ups ended.
  void UnloadAll();
  // Closes the libraries that were unloaded but had to stay mapped.
  void ReleaseRetained();

 private:
  // Its address is the packet of its messages.
  struct Module {
    std::wstring name;  // Without the folder.
    void* library = nullptr;
    decltype(&gzrxEntryPoint) entryPoint = nullptr;
    // Objects of its classes may outlive the unload message, and need their code.
    bool hasClasses = false;
  };
  using Modules = std::list<Module>;

  Modules::iterator Find(std::wstring_view file);
  bool Fail(std::wstring_view file, const std::string& reason);
  bool Start(Module module, std::wstring_view file);
  void Unload(Modules::iterator module);

  Modules modules_;
  std::vector<void*> retained_;
  std::string lastError_;
};

}  // namespace stand_in
