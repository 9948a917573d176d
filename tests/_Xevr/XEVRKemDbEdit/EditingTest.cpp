/*
 * Implements the fixture for tests of the editing module: it creates and edits elements through
 * the module's factories, and inspects the drawing directly to see what was really stored. Most
 * helpers open an object, copy out an id or value and close it again on return, so a test holds
 * nothing open by calling them. Editors and iterators are owned by the smart pointers they are
 * returned in. SweepFailures repeats an action with a later platform call failing each time and
 * checks the drawing after every round.
 */
#include "tests/_Xevr/XEVRKemDbEdit/EditingTest.h"

#include "XEVRKemDbEdit/framework/EkScopes.h"
#include "XEVRStyles/StylDescDoc.h"
#include "XEVTAppSet/XEVTJobSettings.h"
#include "XeVTCore/XevtDbScope.h"

namespace {

constexpr std::int32_t kItemMark = 7000;

// A stored link must go through the database, and its id must be null or valid. The checks do not
// stop the test, so the id is returned even when one of them fails.
GzDbObjectId LinkedId(const XevrObjectPointerLink& link) {
  EXPECT_TRUE(link.IsDbAccessor());
  EXPECT_TRUE(link.GetLinkedId().isNull() || link.GetLinkedId().isValid());
  return link.GetLinkedId();
}

// Looks at the three places where an object can hold links: the object itself, the ear link of a
// port object, and the entries of a compound tablet. One object may match more than one of them.
void ExpectNoLinkIntoMemory(const GzDbDatabase& drawing) {
  for (const GzDbObjectId id : drawing.objectIds()) {
    const Opened<GzDbObject> object(id, GzDb::kForRead);
    if (const auto* link = dynamic_cast<XevrObjectPointerLink*>(object.Get())) LinkedId(*link);
    if (auto* port = XevrRePortObject::cast(object.Get())) LinkedId(port->GetEarLink());
    auto* description = XevrReCompoundTablet::cast(object.Get());
    // Testing the pointer in the loop condition skips objects that are not compound tablets.
    for (std::int16_t i = 0; description && i < description->Size(); ++i) LinkedId((*description)[i]);
  }
}

}  // namespace

EditingTest::EditingTest() { LoadModule(kModule); }

// Runs after the test body, so an interface the test forgot to give back is reported as a failure
// of that test.
EditingTest::~EditingTest() { EXPECT_EQ(probes::Borrowed(), 0); }

EkIEdFactory& EditingTest::Factory(std::int32_t type) { return *EkEdFactoryMapSingleton::Instance().at(type); }

EditorPtr EditingTest::NewEditor(std::int32_t type, std::int32_t mode, std::int32_t argument) {
  return EditorPtr(Factory(type).CreateEditor(mode, argument));
}

EditorPtr EditingTest::Begin(std::int32_t type, std::int32_t mode, std::int32_t argument) {
  EditorPtr editor = NewEditor(type, mode, argument);
  editor->InitNew();
  return editor;
}

GzDbObjectId EditingTest::Create(std::int32_t type, std::int32_t mode, std::int32_t mark) {
  const EditorPtr editor = Begin(type, mode);
  // The mark goes in before the append, so that the object is written with it.
  SetMark(editor->GetData(), mark);
  return editor->AppendToDatabase();
}

EditorPtr EditingTest::Edit(std::int32_t type, GzDbObjectId id, GzDb::OpenMode open, std::int32_t mode) {
  EditorPtr editor = NewEditor(type, mode);
  editor->SetObjectId(id);
  editor->Open(open);
  return editor;
}

Ids EditingTest::IdsOf(std::int32_t type) {
  Ids ids;
  const IdIteratorPtr walk(Factory(type).CreateIdIterator());
  // The id is copied, since the iterator that yields the pointer is destroyed on return.
  for (walk->First(); walk->HasCurrent(); walk->Next()) ids.push_back(*walk->GetCurrent());
  return ids;
}

std::vector<std::int32_t> EditingTest::MarksOf(std::int32_t type) {
  std::vector<std::int32_t> marks;
  const DataIteratorPtr walk(Factory(type).CreateDataIterator(GzDb::kForRead));
  for (walk->First(); walk->HasCurrent(); walk->Next()) marks.push_back(Mark(walk->GetCurrent()));
  return marks;
}

std::int32_t EditingTest::Integer(EkIData* data, std::int32_t attribute, std::int32_t item) {
  std::int32_t value = 0;
  // Null data and a refused read give the same result, so a test need not check the pointer first.
  return data && data->GetValue(attribute, item, value) ? value : kMissing;
}

XEVTString EditingTest::Text(EkIData* data, std::int32_t attribute, std::int32_t item) {
  const wchar_t* value = nullptr;
  if (data) data->GetValue(attribute, item, value);
  return value;
}

std::int32_t EditingTest::Mark(EkIData* data) { return Integer(data, xevr::kAttrParameters, kItemMark); }

void EditingTest::SetMark(EkIData* data, std::int32_t mark) {
  EXPECT_TRUE(data && data->SetValue(xevr::kAttrParameters, kItemMark, mark));
}

std::vector<XEVTString> EditingTest::Representations(EkIData* entity) {
  return {Text(entity, 501, 601), Text(entity, 518, 601), Text(entity, 519, 601)};
}

GzDbObjectId EditingTest::ObjectsDictionary() {
  // The scope is a temporary that lasts to the end of the statement; only the id outlives it.
  return EkRootDictionaryScope(EkRootDictionary::kObjects).Get()->objectId();
}

GzDbObjectId EditingTest::TypeDictionary(const XEVTString& typeName) {
  GzDbObjectId id;
  // The status is not looked at: a name that is not found leaves the id null.
  EkRootDictionaryScope(EkRootDictionary::kObjects).Get()->getAt(typeName, id);
  return id;
}

GzDbObjectId EditingTest::StoreIn(GzDbObjectId dictionary, std::wstring_view key, std::unique_ptr<GzDbObject> object) {
  const Opened<GzDbDictionary> owner(dictionary, GzDb::kForWrite);
  // When the dictionary does not open, an empty holder takes the place of the stored object; the
  // expectation below then fails and a null id is returned.
  const auto stored = owner ? StoreAt(*owner, key, std::move(object)) : Opened<GzDbObject>();
  EXPECT_TRUE(stored);
  return stored ? stored->objectId() : GzDbObjectId();
}

Ids EditingTest::ModelSpace() {
  return Opened<GzDbBlockTableRecord>(WorkingDatabase()->modelSpaceId(), GzDb::kForRead)->entityIds();
}

const GzRxClass* EditingTest::ClassOf(GzDbObjectId id) {
  const Opened<GzDbObject> object(id, GzDb::kForRead);
  return object ? object->isA() : nullptr;
}

XEVTString EditingTest::LayerOf(GzDbObjectId entity) {
  const Opened<GzDbEntity> opened(entity, GzDb::kForRead);
  // The layer is opened through the id read from the entity, or through a null id when the entity
  // did not open, which ends in the null result below.
  const Opened<GzDbLayerTableRecord> layer(opened ? opened->layerId() : GzDbObjectId(), GzDb::kForRead);
  return layer ? layer->name() : nullptr;
}

GzDbObjectId EditingTest::LinkOf(GzDbObjectId id) {
  const Opened<GzDbObject> object(id, GzDb::kForRead);
  const auto* link = dynamic_cast<XevrObjectPointerLink*>(object.Get());
  EXPECT_NE(link, nullptr);
  return link ? LinkedId(*link) : GzDbObjectId();
}

GzDbObjectId EditingTest::EarOf(GzDbObjectId object) {
  // A port object keeps its ear link as a separate member, so it is tried first; for other objects
  // the link they are themselves is used.
  if (const Opened<XevrRePortObject> port(object, GzDb::kForRead); port) return LinkedId(port->GetEarLink());
  return LinkOf(object);
}

GzDbObjectId EditingTest::Observe(GzDbObjectId object, std::int32_t position) {
  // The count of objects in the drawing goes into the key to keep successive observers apart, for
  // example "observer 12" and "observer 13".
  const std::wstring key = L"observer " + std::to_wstring(WorkingDatabase()->objectIds().size());
  const Opened<XevrAssociation> association(Store(key, std::make_unique<XevrAsTabletNumber>()), GzDb::kForWrite);
  association->m_nPosition = position;
  EXPECT_TRUE(association->Observe(object));
  return association->objectId();
}

void EditingTest::SetDefaultDescrStyle(const GzRxClass* styleClass, const XEVTString& name, double textHeight) {
  XevrStyle* style = XevrStyle::cast(styleClass->create());
  style->SetTextHeight(textHeight);
  const std::int32_t kind = TypeNumberOf(*style);
  // The kind must be current before the style is added. The job settings then name the style under
  // the same kind, which makes it the default.
  DESC_BAR()->SetCurrentDesc(kind);
  EXPECT_TRUE(DESC_BAR()->AddStyle(style, name));
  REINF_JOBSET()->descriptionStyles[kind] = name;
}

double EditingTest::OwnTextHeight(GzDbObject* object) {
  return XevrStyle::cast(XevrObject::cast(object)->GetDescStyle())->GetTextHeight();
}

void EditingTest::SweepFailures(const std::function<void()>& prepare, const std::function<void()>& action,
                                const std::function<void()>& check) {
  // With an action of three platform calls, rounds 1 to 3 each lose one call and round 4 runs
  // undisturbed and ends the sweep. A failed expectation also ends it, so one fault is not
  // reported for every later round.
  for (std::int64_t call = 1; !HasFailure(); ++call) {
    SCOPED_TRACE("failing call " + std::to_string(call));
    // Counted before the drawing exists and compared after the block has destroyed it, so the
    // drawing's own objects do not look like leaks.
    const std::int64_t live = probes::LiveObjects();
    bool disturbed = false;
    {
      GzDbDatabase drawing;
      // Declared after the drawing, so it is destroyed first and the working drawing is restored
      // while this one still exists.
      const XevtDbScope working(&drawing);
      prepare();
      probes::FailNth(probes::kAnyCall, call);
      try {
        action();
      } catch (const Gzad::ErrorStatus status) {
        EXPECT_EQ(status, Gzad::eOutOfMemory);
      }
      // Disarmed before the checks, whose own platform calls would otherwise fail. The result
      // tells whether a call was hit in this round.
      disturbed = probes::StopFailing();
      EXPECT_EQ(probes::OpenObjects(), 0);
      EXPECT_EQ(probes::Borrowed(), 0);
      ExpectNoLinkIntoMemory(drawing);
      check();
    }
    EXPECT_EQ(probes::LiveObjects(), live);
    if (!disturbed) {
      // Ending in the first round means the action made no call that could fail, so the sweep
      // would have proved nothing.
      EXPECT_GT(call, 1) << "nothing could fail";
      return;
    }
  }
}
