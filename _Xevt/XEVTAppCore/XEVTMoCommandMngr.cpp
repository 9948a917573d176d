#include "XEVTAppCore/XEVTMoCommandMngr.h"

#include <algorithm>

#include "EkCommon/Text.h"
#include "Tessary/GzEdCommandStack.h"

namespace {

template <class Item, class Key, class Getter>
Item* FindFirst(const std::vector<std::unique_ptr<Item>>& items, const Key& key, Getter getKey) {
  const auto found = std::ranges::find(items, key, getKey);
  return found != items.end() ? found->get() : nullptr;
}

}  // namespace

std::vector<std::unique_ptr<XEVTMoQimCommand>> XEVTMoCommandMngr::m_Commands;
std::vector<std::unique_ptr<XEVTMoQimExtFunction>> XEVTMoCommandMngr::m_Functions;
std::vector<XEVTString> XEVTMoCommandMngr::m_CommandGroups;
std::int16_t XEVTMoCommandMngr::m_Counter = 0;

XEVTMoCommandMngr::XEVTMoCommandMngr() { ++m_Counter; }

XEVTMoCommandMngr::~XEVTMoCommandMngr() {
  m_Commands.clear();
  m_CommandGroups.clear();
  m_Functions.clear();
}

void XEVTMoCommandMngr::RegisterCommands(void*) {}

void XEVTMoCommandMngr::UnRegisterCommands(void*) {
  for (const XEVTString& group : m_CommandGroups) {
    if (GzEdCommandStack* stack = gzedCommandStack()) stack->removeGroup(group);
  }
}

void XEVTMoCommandMngr::AddCommand(const XEVTString& libraryFile, const XEVTString& groupName,
                                   const XEVTString& globalName, const XEVTString& localName, std::int32_t flags,
                                   const XEVTString& uiContextFunctionName, bool unloadAfterExecute,
                                   void (*function)()) {
  AddCommand(new XEVTMoQimCommand(libraryFile, groupName, globalName, localName, flags, uiContextFunctionName,
                                  unloadAfterExecute),
             function);
  RegisterCommandGroup(groupName);
}

void XEVTMoCommandMngr::AddCommand(XEVTMoQimCommand* command, void (*function)()) {
  if (!command) return;
  m_Commands.push_back(std::unique_ptr<XEVTMoQimCommand>(command));
  command->Register(function);
}

void XEVTMoCommandMngr::AddFunction(const XEVTString& libraryFile, const XEVTString& functionName, const XEVTString&,
                                    bool unloadAfterExecute) {
  AddFunction(new XEVTMoQimExtFunction(libraryFile, functionName, unloadAfterExecute));
}

void XEVTMoCommandMngr::AddFunction(XEVTMoQimExtFunction* function) {
  if (!function) return;
  function->SetId(static_cast<std::int32_t>(m_Functions.size()));
  m_Functions.push_back(std::unique_ptr<XEVTMoQimExtFunction>(function));
  function->Register();
}

XEVTMoQimCommand* XEVTMoCommandMngr::GetCommand(const XEVTString& name) {
  return FindFirst(m_Commands, name, &XEVTMoQimCommand::CommandName);
}

XEVTMoQimExtFunction* XEVTMoCommandMngr::GetFunction(const XEVTString& name) {
  return FindFirst(m_Functions, name, &XEVTMoQimExtFunction::FunctionName);
}

XEVTMoQimExtFunction* XEVTMoCommandMngr::GetFunction(std::int32_t id) {
  return FindFirst(m_Functions, id, &XEVTMoQimExtFunction::FunctionId);
}

bool XEVTMoCommandMngr::RunCommand(const XEVTString& name) {
  XEVTMoQimCommand* command = GetCommand(name);
  return command && command->Execute();
}

void XEVTMoCommandMngr::RegisterCommandGroup(const XEVTString& groupName) {
  if (!IsRegisteredCommandGroup(groupName)) m_CommandGroups.push_back(groupName);
}

bool XEVTMoCommandMngr::IsRegisteredCommandGroup(const XEVTString& groupName) {
  return std::ranges::any_of(m_CommandGroups,
                             [&](const XEVTString& group) { return ek_text::EqualIgnoringCase(group, groupName); });
}
