#pragma once

#include <cstdint>

// When the parameter is the language of an application, gives the value to the three other applications and saves
// their option sets under the host's current profile. A set that cannot be created is passed over.
void PropagateLanguage(std::int32_t parameter, std::int32_t language);

// The product's language number for a locale id; 1 for a locale that has none of its own.
std::int32_t LanguageOfLocale(std::uint64_t locale);
