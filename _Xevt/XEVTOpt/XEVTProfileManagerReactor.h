#pragma once

#include <memory>

#include "Tessary/GzApProfileManager.h"

// Makes the options follow the host's profiles. Whichever option set owns the reactor, it acts on OPT(), the set of
// the context that is current when the host calls, and does nothing when there is no such set.
class GZ_API XEVTProfileManagerReactor : public GzApProfileManagerReactor {
 public:
  void currentProfileWillChange(const wchar_t*) override {}
  void currentProfileWillBeReset(const wchar_t*) override {}
  void profileWillReset(const wchar_t*) override {}

  // Loads the profile over the defaults.
  void currentProfileChanged(const wchar_t* name) override;
  // Falls back to the defaults, and writes nothing.
  void currentProfileReset(const wchar_t* name) override;
  // Stores the defaults under the profile, and leaves the working values as they are.
  void profileReset(const wchar_t* name) override;
};

// Keeps a reactor of its own in the host's profile manager, if there is one. A copy adds another reactor, and an
// assignment keeps the target's.
class GZ_API ProfileSubscription {
 public:
  ProfileSubscription();
  ProfileSubscription(const ProfileSubscription&) : ProfileSubscription() {}
  ProfileSubscription& operator=(const ProfileSubscription&) { return *this; }
  ~ProfileSubscription();

 private:
  std::unique_ptr<XEVTProfileManagerReactor> reactor_;
};

// Looked up anew on each call. Null when the host has no profile manager.
GzApProfileManager* GetProfileManager();
