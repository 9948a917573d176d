#include "platform/host/Profiles.h"

#include <algorithm>

#include "EkCommon/Text.h"
#include "Tessary/GzApProfileManager.h"
#include "Tessary/GzEdVariables.h"
#include "platform/host/Host.h"

namespace {

using Reactor = GzApProfileManagerReactor;

constexpr wchar_t kFirstProfile[] = L"Pendrake";

struct ProfileManager final : GzApProfileManager {
  void addReactor(Reactor* reactor) override {
    if (reactor && !Has(reactor)) reactors.push_back(reactor);
  }

  void removeReactor(Reactor* reactor) override { std::erase(reactors, reactor); }

  std::int32_t listProfileNames(std::vector<std::wstring>& list) const override {
    list = names;
    return static_cast<std::int32_t>(list.size());
  }

  bool Has(const Reactor* reactor) const { return std::ranges::find(reactors, reactor) != reactors.end(); }

  // The name as the host spells it; empty when it has no such profile.
  std::wstring Find(const std::wstring& name) const {
    const auto found = std::ranges::find_if(names, [&](const auto& n) { return ek_text::EqualIgnoringCase(n, name); });
    return found != names.end() ? *found : std::wstring();
  }

  void Notify(void (Reactor::*notification)(const wchar_t*), const std::wstring& name) const {
    const std::vector<Reactor*> present = reactors;
    for (Reactor* const reactor : present) {
      if (Has(reactor)) (reactor->*notification)(name.c_str());
    }
  }

  std::vector<std::wstring> names{kFirstProfile};
  std::wstring current = kFirstProfile;
  std::vector<Reactor*> reactors;
  bool hidden = false;
  bool currentHidden = false;
};

ProfileManager manager;
const stand_in::Component kComponent(nullptr, [] { manager = {}; });

}  // namespace

GzApProfileManager* gzProfileManagerPtr() { return manager.hidden ? nullptr : &manager; }

bool gzedGetVar(const wchar_t* name, GzValueChain* result) {
  if (!name || !result || manager.currentHidden || !ek_text::EqualIgnoringCase(name, L"CPROFILE")) return false;
  result->value = manager.current;
  return true;
}

namespace stand_in {

void AddProfile(const std::wstring& name) {
  if (!name.empty() && manager.Find(name).empty()) manager.names.push_back(name);
}

bool SwitchProfile(const std::wstring& name) {
  const std::wstring profile = manager.Find(name);
  if (profile.empty()) return false;
  manager.Notify(&Reactor::currentProfileWillChange, profile);
  manager.current = profile;
  manager.Notify(&Reactor::currentProfileChanged, profile);
  return true;
}

bool ResetProfile(const std::wstring& name) {
  const std::wstring profile = manager.Find(name);
  if (profile.empty()) return false;
  const bool current = profile == manager.current;
  manager.Notify(current ? &Reactor::currentProfileWillBeReset : &Reactor::profileWillReset, profile);
  manager.Notify(current ? &Reactor::currentProfileReset : &Reactor::profileReset, profile);
  return true;
}

std::size_t ProfileReactorCount() { return manager.reactors.size(); }

void HideProfileManager(bool hidden) { manager.hidden = hidden; }

void HideCurrentProfile(bool hidden) { manager.currentHidden = hidden; }

}  // namespace stand_in
