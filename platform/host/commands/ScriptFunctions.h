#pragma once

#include <string_view>

namespace stand_in {

// Undefines the script functions of a module that is being unloaded.
void ForgetScriptFunctions(std::wstring_view module);

}  // namespace stand_in
