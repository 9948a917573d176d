#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "XEVTAppCore/XEVTMoQimCommand.h"
#include "XEVTAppCore/XEVTMoQimExtFunction.h"

// Registers demand-loaded commands and script functions with the host, finds them and runs them. The lists are static:
// all command modules of the process share them.
class GZ_API XEVTMoCommandMngr {
 public:
  XEVTMoCommandMngr();
  XEVTMoCommandMngr(const XEVTMoCommandMngr&) = default;
  XEVTMoCommandMngr& operator=(const XEVTMoCommandMngr&) = default;
  // Deletes the commands and functions of every module, and forgets every group.
  virtual ~XEVTMoCommandMngr();

  // Where a module calls AddCommand and AddFunction.
  virtual void RegisterCommands(void* packet);
  // Removes the groups of every module from the host. The lists stay as they are.
  virtual void UnRegisterCommands(void* packet);

 protected:
  // The host calls `function` when the user gives the command; that in turn calls RunCommand with the global name.
  // For the other arguments see XEVTMoQimCommand.
  static void AddCommand(const XEVTString& libraryFile, const XEVTString& groupName, const XEVTString& globalName,
                         const XEVTString& localName, std::int32_t flags, const XEVTString& uiContextFunctionName,
                         bool unloadAfterExecute, void (*function)());
  // Takes the command over. Its group is left for the caller to record.
  static void AddCommand(XEVTMoQimCommand* command, void (*function)());

  static void AddFunction(const XEVTString& libraryFile, const XEVTString& functionName, const XEVTString& unused,
                          bool unloadAfterExecute);
  // Takes the function over; its id is its position in the list.
  static void AddFunction(XEVTMoQimExtFunction* function);

  // The first that matches, or null. Names are case-sensitive.
  static XEVTMoQimCommand* GetCommand(const XEVTString& name);
  static XEVTMoQimExtFunction* GetFunction(const XEVTString& name);
  static XEVTMoQimExtFunction* GetFunction(std::int32_t id);

  // False when the command, its library or its entry is missing.
  static bool RunCommand(const XEVTString& name);

  // Group names are compared without regard to case, and keep their first spelling.
  static void RegisterCommandGroup(const XEVTString& groupName);
  static bool IsRegisteredCommandGroup(const XEVTString& groupName);

  static std::vector<std::unique_ptr<XEVTMoQimCommand>> m_Commands;
  static std::vector<std::unique_ptr<XEVTMoQimExtFunction>> m_Functions;
  static std::vector<XEVTString> m_CommandGroups;
  static std::int16_t m_Counter;  // Default constructions so far.
};
