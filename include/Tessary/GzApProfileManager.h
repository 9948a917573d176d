#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Tessary/Gzad.h"

// Hears what happens to the host's profiles. Each notification carries the name of the profile.
class GZ_API GzApProfileManagerReactor {
 public:
  virtual void currentProfileWillChange(const wchar_t*) {}
  virtual void currentProfileChanged(const wchar_t*) {}
  virtual void currentProfileWillBeReset(const wchar_t*) {}
  virtual void currentProfileReset(const wchar_t*) {}
  virtual void currentProfileWillBeSaved(const wchar_t*) {}
  virtual void currentProfileSaved(const wchar_t*) {}

  // These concern a profile that is not the current one.
  virtual void profileWillReset(const wchar_t*) {}
  virtual void profileReset(const wchar_t*) {}
  virtual void profileWillBeSaved(const wchar_t*) {}
  virtual void profileSaved(const wchar_t*) {}

  virtual ~GzApProfileManagerReactor() = default;
};

// The host's named sets of user settings. The current one is named by the system variable "CPROFILE".
class GzApProfileManager {
 public:
  // Reactors are not owned, and are called in the order in which they were added. One that is added during a
  // notification misses that notification; one that is removed is not called again.
  virtual void addReactor(GzApProfileManagerReactor* reactor) = 0;
  virtual void removeReactor(GzApProfileManagerReactor* reactor) = 0;

  // Replaces the list's contents, and answers their number.
  virtual std::int32_t listProfileNames(std::vector<std::wstring>& names) const = 0;

 protected:
  ~GzApProfileManager() = default;
};

// Null when the host keeps no profiles. Not every host exports it, so it is looked up by name.
extern "C" GZ_API GzApProfileManager* gzProfileManagerPtr();
