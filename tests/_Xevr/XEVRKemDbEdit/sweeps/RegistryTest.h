#pragma once

#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "tests/_Xevr/XEVRKemDbEdit/associations/AssociationTest.h"

// For tests that go over all that the factory registry offers, whatever that is.
class RegistryTest : public AssociationTest {
 protected:
  // The argument of every editor.
  static constexpr std::int32_t kTablets = 2;

  struct Kind {
    std::int32_t type;
    std::int32_t mode;

    friend std::ostream& operator<<(std::ostream& out, const Kind& kind) {
      return out << "type " << kind.type << " in mode " << kind.mode;
    }
  };

  // One for each different editor of each factory.
  static std::vector<Kind> AllKinds() {
    std::vector<Kind> kinds;
    for (const auto& [type, factory] : EkEdFactoryMapSingleton::Instance()) {
      std::set<std::type_index> seen;
      for (std::int32_t mode = 0; mode <= 3; ++mode) {
        const EditorPtr editor = NewEditor(type, mode, kTablets);
        const EkIDataEditor* made = editor.get();
        if (made && seen.insert(typeid(*made)).second) kinds.push_back({type, mode});
      }
    }
    return kinds;
  }

  // The classes of the element's parts as its links lead to them, such as "Entity(Object(Boundary Ear))". The links
  // that lead back, those of ears and tablets, are not followed.
  static std::string Outline(GzDbObjectId id) {
    const Opened<GzDbObject> object(id, GzDb::kForRead);
    if (!object) return "none";
    Ids parts;
    const auto* link = dynamic_cast<XevrObjectPointerLink*>(object.Get());
    if (link && !XevrEar::cast(object.Get()) && !XevrReTablet::cast(object.Get())) parts.push_back(link->GetLinkedId());
    if (auto* port = XevrRePortObject::cast(object.Get())) parts.push_back(port->GetEarLink().GetLinkedId());
    if (const auto* description = XevrReCompoundTablet::cast(object.Get())) {
      for (const GzDbObjectId tablet : description->GetIdVector()) parts.push_back(tablet);
    }
    std::string outline = probes::Word(object.Get());
    for (std::size_t i = 0; i < parts.size(); ++i) outline += (i == 0 ? "(" : " ") + Outline(parts[i]);
    return parts.empty() ? outline : outline + ")";
  }

  static Ids ObservedBy(GzDbObjectId association) {
    Ids ids;
    const Opened<XevrAssociation> opened(association, GzDb::kForRead);
    if (!opened) return ids;
    for (auto walk = opened->GetNotifierIterator(); walk->HasCurrent(); walk->Next())
      ids.push_back(*walk->GetCurrent());
    return ids;
  }
};
