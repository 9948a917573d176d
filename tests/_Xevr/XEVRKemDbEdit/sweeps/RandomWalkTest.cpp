/*
 * Takes a drawing through a seeded random walk of creations, edits, erasures, merges and reloads,
 * and keeps a model of what it should hold. Each operation changes the drawing through the module
 * and the model by plain container code. After each step ExpectDrawingAsModelled reads the
 * drawing, compares the two by serial number, and stores the current identities. The next edit or
 * merge looks its ids up there, so that reading must follow each step, above all a reload.
 */
#include <iterator>
#include <map>
#include <random>
#include <set>

#include "tests/_Xevr/XEVRKemDbEdit/sweeps/RegistryTest.h"

namespace {

// Identities change when a drawing is loaded, so entities, main objects and tablets are known by a serial number.
using Serial = std::int32_t;
constexpr std::int32_t kItemSerial = 7001;

// What a drawing holds.
struct Contents {
  struct Item {
    std::string className;
    std::int32_t mark;
    std::int32_t position;

    friend bool operator==(const Item&, const Item&) = default;
    friend void PrintTo(const Item& item, std::ostream* out) {
      *out << item.className << " marked " << item.mark << " at " << item.position;
    }
  };
  // The type number of an association, and its position.
  using Number = std::pair<std::int32_t, std::int32_t>;

  // An erased entity leaves this map, but its main object and tablets stay.
  std::map<Serial, Item> items;
  std::map<Number, std::set<Serial>> associations;
};

// The position number of a tablet, a pull or a net; null for any other object.
std::int32_t* PositionOf(GzDbObject* object) {
  // The pointer leads into the object itself. Enter writes through it, so the object must stay
  // open as long as the pointer is used.
  if (auto* tablet = XevrReTablet::cast(object)) return &tablet->m_nPosition;
  if (auto* pull = XevrReBarPull::cast(object)) return &pull->m_nPosition;
  if (auto* pull = XevrReBarSpringPull::cast(object)) return &pull->m_nPosition;
  if (auto* pull = XevrReNetSidePull::cast(object)) return &pull->m_nPosition;
  if (auto* net = XevrReNet::cast(object)) return &net->m_nPosition;
  return nullptr;
}

// The types of the associations that a new element's numbered parts join, in order.
std::vector<std::int32_t> TypesJoined(GzDbObject* object, bool withEntity) {
  const std::int32_t number = TypeNumberOf<XevrAsTabletNumber>(), table = TypeNumberOf<XevrAsTabletTable>();
  const std::int32_t netNumber = TypeNumberOf<XevrAsNetNumber>(), netTable = TypeNumberOf<XevrAsNetTable>();
  if (!withEntity) return {};
  // The order within a list counts: Enter looks for a free number among the associations of the
  // front type and then uses it for the others as well.
  if (XevrReNetSideDesc::cast(object)) return {netTable, netNumber};
  if (XevrReCompoundTablet::cast(object)) return {table, number};
  if (XevrReNet::cast(object)) return {netNumber, netTable};
  // Must stand before the PositionOf line, which accepts this class too and would give it the
  // tablet number.
  if (XevrReNetSidePull::cast(object)) return {netNumber};
  if (PositionOf(object)) return {number};
  return {};
}

class RandomWalk : public RegistryTest, public testing::WithParamInterface<unsigned> {
 protected:
  struct Element {
    Kind kind;
    Serial object;
    Serial handle;  // The entity, or the object when there is none.
    std::string outline;
  };

  // The limit must not be zero, so AnyOf needs a range that is not empty.
  std::int32_t Below(std::size_t limit) { return static_cast<std::int32_t>(random_() % limit); }
  auto& AnyOf(auto& range) { return *std::next(range.begin(), Below(range.size())); }

  void CreateElement(const Kind& kind) {
    SCOPED_TRACE(kind);
    const EditorPtr editor = Begin(kind.type, kind.mode, kTablets);
    GzDbObject* object = editor->GetObjectW();
    const std::vector<std::int32_t> types = TypesJoined(object, editor->GetEntity() != nullptr);
    // Enter writes serial, mark and position into the pending object, so all calls of it must come
    // before AppendToDatabase.
    Element element{kind, Enter(object, types), 0, {}};
    element.handle = editor->GetEntity() ? Enter(editor->GetEntity(), {}) : element.object;
    auto* description = XevrReCompoundTablet::cast(object);
    for (std::int16_t i = 0; description && i < description->Size(); ++i) {
      // The tablets enter one by one, each seeing the numbers taken before it. If 1 is the lowest
      // free number and two tablets have position 0, the first is expected at 1 and the second at
      // 2.
      Enter((*description)[i].GetAccessor()->Open(GzDb::kForWrite), types);
    }
    element.outline = Outline(editor->AppendToDatabase());
    elements_.push_back(element);
  }

  // An erased element does not open any more.
  void EditOrErase(bool erase) {
    // Erased elements stay in this list, so they are drawn again and must then refuse to open. The
    // walk starts with a creation, so the list is never empty here.
    const Element& element = AnyOf(elements_);
    SCOPED_TRACE(element.kind);
    const bool exists = model_.items.contains(element.handle);
    const GzDbObjectId id = ids_[element.handle];
    EXPECT_EQ(Outline(id), exists ? element.outline : "none");

    const EditorPtr editor = NewEditor(element.kind.type, element.kind.mode);
    editor->SetObjectId(id);
    ASSERT_EQ(editor->Open(GzDb::kForWrite), exists);
    if (erase) {
      EXPECT_EQ(editor->Erase(), exists);
      // Only the handle goes. Where it is an entity, the main object and its tablets keep their
      // items and their places in the associations.
      model_.items.erase(element.handle);
    } else if (exists) {
      // The mark belongs to the main object, not to the entity; the inner assignment gives model
      // and drawing the same number.
      SetMark(editor->GetData(), model_.items.at(element.object).mark = Below(1000));
    }
    editor->Close(true);
  }

  void Merge() {
    if (model_.associations.empty()) return;
    const Contents::Number keep = AnyOf(model_.associations).first;
    std::vector<Contents::Number> ofType;
    for (const auto& [number, observed] : model_.associations) {
      if (number.first == keep.first) ofType.push_back(number);
    }
    // This may pick the kept association itself. Such a merge must return it and change nothing.
    const Contents::Number drop = AnyOf(ofType);

    const std::unique_ptr<EkIAssociationCtrl> control(Factory(keep.first).CreateAssociationCtrl());
    EXPECT_EQ(control->Merge(associationIds_.at(keep), associationIds_.at(drop)), associationIds_.at(keep));
    if (keep == drop) return;
    // With 2 kept and 5 dropped, the objects of 5 get position 2, and 5 becomes free for new ones.
    // An association of another type that holds the same objects keeps its number. The lookup of a
    // serial cannot fail, since erased items are handles and those never join an association.
    for (const Serial serial : model_.associations.at(drop)) {
      model_.associations.at(keep).insert(serial);
      model_.items.at(serial).position = keep.second;
    }
    model_.associations.erase(drop);
  }

  // Reads the whole drawing past the module, and learns the identities.
  void ExpectDrawingAsModelled() {
    Contents found;
    for (const GzDbObjectId id : Drawing().objectIds()) {
      const Opened<GzDbObject> object(id, GzDb::kForRead);
      auto* data = dynamic_cast<EkIData*>(object.Get());
      if (const auto* association = XevrAssociation::cast(object.Get())) {
        const Contents::Number number{TypeNumberOf(*data), association->m_nPosition};
        // Overwrites the identity from before a reload. Entries of merged associations stay, but
        // the model no longer leads to them.
        associationIds_[number] = id;
        EXPECT_TRUE(found.associations.emplace(number, SerialsObservedBy(id)).second) << "a number stands twice";
      } else if (const Serial serial = SerialOf(object.Get()); serial != kMissing) {
        // The id of an erased element stays as it was last seen, and EditOrErase goes on using it.
        ids_[serial] = id;
        EXPECT_TRUE(found.items.emplace(serial, ItemOf(object.Get())).second) << "an object stands twice";
      }
    }
    EXPECT_THAT(found.items, testing::ContainerEq(model_.items));
    EXPECT_THAT(found.associations, testing::ContainerEq(model_.associations));
    EXPECT_EQ(probes::OpenObjects(), 0);
  }

  // A factory walks the objects of its class, whichever factory made them.
  void ExpectIteratorsAsModelled() const {
    for (const Kind& kind : kinds_) {
      // This editor is never appended; it only serves to learn the class name, and the drawing
      // stays as it is.
      const std::string className = probes::Word(Begin(kind.type, kind.mode, kTablets)->GetObjectW());
      std::vector<std::int32_t> marks;
      for (const auto& [serial, item] : model_.items) {
        if (item.className == className) marks.push_back(item.mark);
      }
      EXPECT_THAT(MarksOf(kind.type), testing::UnorderedElementsAreArray(marks)) << kind;
    }
  }

  const std::vector<Kind> kinds_ = AllKinds();

 private:
  static Serial SerialOf(GzDbObject* object) {
    return Integer(dynamic_cast<EkIData*>(object), xevr::kAttrParameters, kItemSerial);
  }

  static Contents::Item ItemOf(GzDbObject* object) {
    const std::int32_t* position = PositionOf(object);
    return {probes::Word(object), Mark(dynamic_cast<EkIData*>(object)), position ? *position : 0};
  }

  static std::set<Serial> SerialsObservedBy(GzDbObjectId association) {
    std::set<Serial> serials;
    for (const GzDbObjectId id : ObservedBy(association)) {
      EXPECT_THAT(ReactorsOf(id), testing::Contains(association));
      serials.insert(SerialOf(Opened<GzDbObject>(id, GzDb::kForRead).Get()));
    }
    return serials;
  }

  // Fills a pending object, and enters into the model what the commit will make of it.
  Serial Enter(GzDbObject* object, const std::vector<std::int32_t>& typesJoined) {
    const Serial serial = ++lastSerial_;
    auto* data = dynamic_cast<EkIData*>(object);
    data->SetValue(xevr::kAttrParameters, kItemSerial, serial);
    SetMark(data, Below(1000));
    std::int32_t* position = PositionOf(object);
    // One time in three the position is 0, which leaves the choice of a number to the commit;
    // otherwise it is 1 to 8, few enough for objects to share associations.
    if (position) *position = Below(3) == 0 ? 0 : 1 + Below(8);

    Contents::Item& item = model_.items[serial] = ItemOf(object);
    // An object that joins nothing keeps the position it was given, even 0.
    if (!position || typesJoined.empty()) return serial;
    if (item.position == 0) {
      // Finds the lowest free number: with 1, 2 and 4 taken for the front type, the object gets 3.
      for (item.position = 1; model_.associations.contains({typesJoined.front(), item.position});) ++item.position;
    }
    for (const std::int32_t type : typesJoined) model_.associations[{type, item.position}].insert(serial);
    return serial;
  }

  std::mt19937 random_{GetParam()};
  Contents model_;
  std::vector<Element> elements_;
  Serial lastSerial_ = 0;
  std::map<Serial, GzDbObjectId> ids_;
  std::map<Contents::Number, GzDbObjectId> associationIds_;
};

TEST_P(RandomWalk, TheDrawingHoldsWhatTheModelDoes) {
  constexpr int kSteps = 500;
  // Every kind has its turn before any has a second.
  std::vector<Kind> due;
  // Stops at the first failure, since model and drawing have parted by then and later steps would
  // only report the same again.
  for (int step = 0; step < kSteps && !HasFailure(); ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    // The first step has to create, because EditOrErase needs an element to choose from.
    const std::int32_t roll = step == 0 ? 0 : Below(100);
    // Of a hundred rolls, 35 create, 35 edit, 15 erase, 11 merge and 4 reload.
    if (roll < 35) {
      if (due.empty()) due = kinds_;
      // Swapping the choice to the end lets it be removed without shifting the rest, which gives a
      // random order without repeats.
      std::swap(AnyOf(due), due.back());
      CreateElement(due.back());
      due.pop_back();
    } else if (roll < 85) {
      EditOrErase(roll >= 70);
    } else if (roll < 96) {
      Merge();
    } else {
      SaveAndReload();
      ExpectIteratorsAsModelled();
    }
    ExpectDrawingAsModelled();
  }
  ExpectIteratorsAsModelled();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalk, testing::Values(1u, 2u, 3u));

}  // namespace
