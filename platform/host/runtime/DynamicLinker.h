#pragma once

#include <filesystem>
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
  bool unlockApplication(void* packet) override { return Declare(packet, &Module::unlocked); }
  bool registerMultiDrawingAware(void* packet) override { return Declare(packet, &Module::multiDrawingAware); }
  bool isUnlocked(std::wstring_view file) const override { return HasDeclared(file, &Module::unlocked); }
  bool isMultiDrawingAware(std::wstring_view file) const override {
    return HasDeclared(file, &Module::multiDrawingAware);
  }

  // The name of the module that is handling a message; empty outside a message.
  const std::wstring& Receiver() const { return receiver_; }
  // The name of the module whose code is under way: the one of the innermost command or message; empty outside both.
  const std::wstring& Running() const;
  // Runs a command's function as the code of the module of that name, which added the command.
  void RunCommand(std::wstring_view module, void (*function)());
  // The file that a loaded module came from; empty when no module of that name is loaded.
  std::filesystem::path FileOf(std::wstring_view module) const;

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
    std::filesystem::path file;
    // Objects of its classes may outlive the unload message, and need their code.
    bool hasClasses = false;
    int messagesUnderWay = 0;
    bool unlocked = false;
    bool multiDrawingAware = false;
    // Whether its entry point threw as it started, which fails the start-up.
    bool threwAsItStarted = false;
  };
  using Modules = std::list<Module>;

  Modules::iterator Find(std::wstring_view file);
  bool Fail(std::wstring_view file, const std::string& reason);
  bool Start(Module module, std::wstring_view file);
  void Unload(Modules::iterator module);
  GzRx::AppRetCode Send(Module& module, GzRx::AppMsgCode message);
  bool Declare(void* packet, bool Module::*trait);
  bool HasDeclared(std::wstring_view file, bool Module::*trait) const;

  // A command under way, and the receiver of messages when it began: a message since then is inside the command.
  struct Command {
    std::wstring module, receiver;
  };

  Modules modules_;
  std::wstring receiver_;
  std::vector<Command> commands_;
  std::vector<void*> retained_;
  std::string lastError_;
};

}  // namespace stand_in
