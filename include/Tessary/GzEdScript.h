#pragma once

#include <cstdint>
#include <string_view>

#include "Tessary/GzValueChain.h"
#include "Tessary/Gzad.h"

// Functions that modules add to the host's scripting language. Their names are compared without regard to case.

// Defines a function of the module that is handling a message, in place of one of the same name, until that module is
// unloaded. eInvalidInput without a name or with a negative code; eNotApplicable outside a message.
GZ_API Gzad::ErrorStatus gzedDefun(std::wstring_view name, std::int16_t code);

// Calls a function as a script would: its module gets GzRx::kInvokeSubr. The arguments may be null.
// eKeyNotFound when there is no such function; eRefused when the module answers with a failure.
GZ_API Gzad::ErrorStatus gzedInvoke(std::wstring_view name, GzValueChain* arguments);

// The code and the arguments of the call in progress; -1 and null outside a call.
GZ_API std::int32_t gzedGetFunCode();
GZ_API GzValueChain* gzedGetArgs();
