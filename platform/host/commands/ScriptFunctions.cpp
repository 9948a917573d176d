#include "platform/host/commands/ScriptFunctions.h"

#include <map>
#include <string>
#include <utility>

#include "EkCommon/ScopeExit.h"
#include "EkCommon/Text.h"
#include "Tessary/GzEdScript.h"
#include "platform/host/runtime/DynamicLinker.h"

using stand_in::DynamicLinker;

namespace {

struct Definition {
  std::wstring module;
  std::int16_t code;
};

struct Call {
  std::int32_t code = -1;
  GzValueChain* arguments = nullptr;
};

std::map<std::wstring, Definition> definitions;  // By name, in capitals.
Call currentCall;

}  // namespace

void stand_in::ForgetScriptFunctions(std::wstring_view module) {
  std::erase_if(definitions, [&](const auto& entry) { return entry.second.module == module; });
}

Gzad::ErrorStatus gzedDefun(std::wstring_view name, std::int16_t code) {
  if (name.empty() || code < 0) return Gzad::eInvalidInput;
  const std::wstring& module = DynamicLinker::Instance().Receiver();
  if (module.empty()) return Gzad::eNotApplicable;
  definitions[ek_text::ToUpper(name)] = {module, code};
  return Gzad::eOk;
}

Gzad::ErrorStatus gzedInvoke(std::wstring_view name, GzValueChain* arguments) {
  const auto found = definitions.find(ek_text::ToUpper(name));
  if (found == definitions.end()) return Gzad::eKeyNotFound;
  const Definition function = found->second;
  const ScopeExit restore([outer = std::exchange(currentCall, {function.code, arguments})] { currentCall = outer; });
  const GzRx::AppRetCode answer = DynamicLinker::Instance().sendMessage(function.module, GzRx::kInvokeSubr);
  return answer == GzRx::kSuccess ? Gzad::eOk : Gzad::eRefused;
}

std::int32_t gzedGetFunCode() { return currentCall.code; }

GzValueChain* gzedGetArgs() { return currentCall.arguments; }
