#pragma once

#include <cstddef>
#include <string>

#include "Tessary/Gzad.h"

// What a user does with the host's profiles. A new host has one, "Pendrake", which is current.
namespace stand_in {

// Names ignore case. Adding a name that the host has changes nothing.
GZ_API void AddProfile(const std::wstring& name);

// Each notifies the reactors before and after; false, without notice, when the host has no such profile.
GZ_API bool SwitchProfile(const std::wstring& name);
GZ_API bool ResetProfile(const std::wstring& name);

GZ_API std::size_t ProfileReactorCount();

// Makes gzProfileManagerPtr answer null, and requests for "CPROFILE" fail.
GZ_API void HideProfileManager(bool hidden);
GZ_API void HideCurrentProfile(bool hidden);

}  // namespace stand_in
