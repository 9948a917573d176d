#pragma once

#include <cstdint>

#include "XEVTAppCore/DemandLoadedEntry.h"

class XEVTMoProxyCommandContext;

// A host command whose code is loaded on demand. Its library exports `void globalName()` and, for a command with a
// user-interface context, `GzEdUIContext* uiContextFunctionName()`, which gives a new context.
// Copies share the proxy context and the loaded library.
class GZ_API XEVTMoQimCommand {
 public:
  // An empty `uiContextFunctionName` means that the command has no context. The flags are the host's.
  XEVTMoQimCommand(const XEVTString& libraryFile, const XEVTString& groupName, const XEVTString& globalName,
                   const XEVTString& localName, std::int32_t flags, const XEVTString& uiContextFunctionName,
                   bool unloadAfterExecute);
  virtual ~XEVTMoQimCommand() = default;

  const XEVTString& CommandName() const;

  // Adds the command to the host's command stack, if there is one. The host calls `function` when it is given.
  void Register(void (*function)());

  // False when the library or its entry is missing. A missing context function is no error.
  bool Execute();

 private:
  DemandLoadedEntry entry_;
  XEVTString groupName_;
  XEVTString localName_;
  XEVTString uiContextFunctionName_;
  std::int32_t flags_;
  XEVTMoProxyCommandContext* proxy_;  // Null without a context. Never freed, since the host's command stack keeps it.
};
