/*
 * Extends the editing fixture with means to build objects and associations by hand and to list
 * what is stored. Tests run a control from ControlOf on such a drawing and compare the result with
 * All, which reads key, position and observed ids straight from the dictionaries. Associations are
 * kept in one sub-dictionary per type, named by the type's GetName. Objects from New and its
 * variants come back open for write and must be closed, usually by letting the temporary end,
 * before the module can change them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "EkCommon/ScopeExit.h"
#include "XEVRKemDbEdit/associations/XevrIAsCtrl.h"
#include "XEVRKemDbEditRoot/EkServices.h"
#include "XEVRReinf/EkTTabletAsCtrlBase.h"
#include "tests/_Xevr/XEVRKemDbEdit/EditingTest.h"

// Adds a view of the drawing's associations that does not go through the module.
class AssociationTest : public EditingTest {
 protected:
  using Numbers = std::vector<std::int32_t>;

  struct Stored {
    std::wstring key;
    std::int32_t position;
    Ids observed;

    // Equality and printing let a whole listing be compared in one expectation, with readable
    // output when it differs.
    friend bool operator==(const Stored&, const Stored&) = default;
    friend void PrintTo(const Stored& one, std::ostream* out) {
      *out << probes::Word(one.key) << " at " << one.position << " observing " << testing::PrintToString(one.observed);
    }
  };
  using Listing = std::vector<Stored>;

  template <class T>
  static EkIEdFactory& FactoryOf() {
    return Factory(TypeNumberOf<T>());
  }

  template <class T>
  static std::unique_ptr<EkIAssociationCtrl> ControlOf() {
    return std::unique_ptr<EkIAssociationCtrl>(FactoryOf<T>().CreateAssociationCtrl());
  }

  // A new object in the drawing, open for write.
  template <class T>
  Opened<T> New() {
    // The counter gives every object of a test its own key: object1, object2 and so on.
    return {Store(L"object" + std::to_wstring(++objects_), std::make_unique<T>()), GzDb::kForWrite};
  }

  template <class T>
  Opened<T> NewAt(std::int32_t position) {
    Opened<T> object = New<T>();
    object->m_nPosition = position;
    return object;
  }

  template <class T>
  Opened<T> NewWithSectors(const Numbers& positions) {
    Opened<T> object = New<T>();
    // Writing at the index equal to the current count appends a sector, so {5, 5, 3} fills indexes
    // 0, 1 and 2 in turn.
    for (const std::int32_t position : positions) object->SetPosition(object->GetSectorNumber(), position);
    return object;
  }

  static Numbers SectorsOf(const auto& object) {
    Numbers positions;
    for (std::int32_t i = 0; i < object.GetSectorNumber(); ++i) positions.push_back(object.GetPosition(i));
    return positions;
  }

  static Opened<GzDbDictionary> AssociationsDictionary() {
    EkIDbDocument* document = GetDbService()->GetDocument();
    EkIDataRoot* root = document->AcquireDataRoot();
    // Gives the root back on every way out, also when opening throws. It runs after the returned
    // dictionary has been opened.
    const ScopeExit release([&] { document->ReleaseDataRoot(root); });
    return Opened(root->OpenAssociationsDictionary());
  }

  // Writes an association by hand; without a key, under one of its own.
  template <class T>
  GzDbObjectId Add(std::int32_t position, const Ids& observed = {}, const std::wstring& key = {}) {
    const Opened<GzDbDictionary> types = AssociationsDictionary();
    // The type's dictionary is made on first use; the holder returned by StoreAt ends with this
    // statement, before the dictionary is opened for write below.
    if (!types->has(T().GetName())) StoreAt(*types, T().GetName(), std::make_unique<GzDbDictionary>());
    GzDbDictionary* entries = nullptr;
    types->getAt(T().GetName(), entries, GzDb::kForWrite);
    // The default key comes from the position, so 5 gives "given5". A second association of the
    // same type and position needs a key of its own.
    const auto association =
        StoreAt(*Opened(entries), key.empty() ? L"given" + std::to_wstring(position) : key, std::make_unique<T>());
    association->m_nPosition = position;
    for (const GzDbObjectId id : observed) association->Observe(id);
    return association->objectId();
  }

  template <class T>
  static Listing All() {
    GzDbDictionary* entries = nullptr;
    // A type without a dictionary gives an empty listing, and looking does not create one.
    if (AssociationsDictionary()->getAt(T().GetName(), entries, GzDb::kForRead) != Gzad::eOk) return {};
    // Takes over the raw pointer so that the dictionary is closed on return.
    const Opened held(entries);
    Listing listing;
    for (GzDbDictionaryIterator entry(*entries); !entry.done(); entry.next()) {
      const Opened<T> association(entry.objectId(), GzDb::kForRead);
      Stored& stored = listing.emplace_back(Stored{entry.name(), association->m_nPosition, {}});
      for (auto ids = association->GetNotifierIterator(); ids->HasCurrent(); ids->Next()) {
        stored.observed.push_back(*ids->GetCurrent());
      }
    }
    return listing;
  }

  static Ids ReactorsOf(GzDbObjectId id) {
    const Opened<GzDbObject> object(id, GzDb::kForRead);
    Ids reactors;
    // Copies the persistent reactor ids, which show from the object's side who observes it.
    for (const GzDbReactorEntry& entry : *object->reactors()) reactors.push_back(entry.persistent);
    return reactors;
  }

 private:
  int objects_ = 0;
};
