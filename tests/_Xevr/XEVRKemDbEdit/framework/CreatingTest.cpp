/*
 * Checks how an element editor makes new elements and puts them in the drawing. InitNew builds the
 * parts in memory, linked to each other, and AppendToDatabase stores a surface's ear, then its
 * object, then its entity; until then the editor answers from the pending parts. The tests run an
 * action under TraceOf, which yields the recorded steps, and compare them in order, while FailNth
 * and Lack take away one operation or one service. Prepare whatever is not under test before
 * arming FailNth, since the operations that follow it are the ones counted.
 */
#include <optional>

#include "XEVRKemDbEdit/framework/EkElementCreator.h"
#include "XEVRKemDbEditRoot/EkServices.h"
#include "XEVRStyles/StylDescDoc.h"
#include "XEVTAppSet/XEVTJobSettings.h"
#include "XeVTCore/XevtDbScope.h"
#include "platform/reinforcement/Settings.h"
#include "tests/_Xevr/XEVRKemDbEdit/EditingTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Creating : public EditingTest {
 protected:
  const std::int32_t surface_ = TypeNumberOf<XevrReSurface>();
  const std::int32_t area_ = TypeNumberOf<XevrBoRadialAreaRing>();
  const std::int32_t steelTable_ = TypeNumberOf<XevrTableStyleSteel>();
};

// The ear has to be stored before the object that links to it, and the object before its entity,
// because a stored link needs the identity of its target. The default value is set before InitNew
// so that it can reach the new object's data, where it is read back at the end.
TEST_F(Creating, ASurfaceIsWrittenEarFirstAndLinkedByIdentity) {
  stand_in::SetDrawingDefaultValue(Drawing(), 12.5);
  const EditorPtr editor = NewEditor(surface_);
  EXPECT_THAT(
      TraceOf([&] { editor->InitNew(); }, {"SetReprezentation", "SetDefaultReprezentation", "SetSelectReprezentation"}),
      ElementsAre("SetReprezentation XEVR_EDIT", "SetDefaultReprezentation XEVR_DEFAULT",
                  "SetSelectReprezentation XEVR_EDIT"));
  EXPECT_FALSE(editor->IsManipulating());

  // Called ahead of the trace so that making this dictionary cannot add setAt lines to the
  // expected ones.
  ObjectsDictionary();
  GzDbObjectId entity;
  EXPECT_THAT(
      TraceOf([&] { entity = editor->AppendToDatabase(); }, {"NotifyData", "RefreshFromBoundary", "setAt", "append"}),
      ElementsAre("NotifyData XevrReSurface", "setAt GzDbDictionary XEVR_OBJ_EAR_SLAB_SURFACE",
                  "setAt XevrEarSlabSurface XEVR_0", "setAt GzDbDictionary XEVR_OBJ_RE_SURFACE",
                  "setAt XevrReSurface XEVR_0", "append XevrEnSurface"));
  EXPECT_TRUE(editor->IsManipulating());
  EXPECT_EQ(probes::OpenObjects(), 0);
  EXPECT_THAT(ModelSpace(), ElementsAre(entity));
  // Follows the links in a full circle: entity to object, object to ear, ear back to entity.
  EXPECT_EQ(LinkOf(EarOf(LinkOf(entity))), entity);

  ASSERT_TRUE(editor->Open(GzDb::kForRead));
  EXPECT_THAT(Representations(editor->GetEntityData()), ElementsAre(L"XEVR_DEFAULT", L"XEVR_DEFAULT", L"XEVR_EDIT"));
  double value = 0;
  EXPECT_TRUE(editor->GetData()->GetValue(526, 2103, value));
  EXPECT_EQ(value, 12.5);
}

// Each round starts with fresh pending parts, made outside the trace. Filtering for setAt and
// append as well as delete shows that abandoning a surface writes nothing to the drawing.
TEST_F(Creating, WhatIsAbandonedIsDeletedEntityFirst) {
  EditorPtr editor;
  const std::function<void()> ways[] = {
      [&] { editor->InitNew(); },          [&] { editor->ResetCreator(); }, [&] { editor->SetObjectId({}); },
      [&] { editor->SetObject(nullptr); }, [&] { editor.reset(); },
  };
  for (const auto& abandon : ways) {
    editor = Begin(surface_);
    EXPECT_THAT(TraceOf(abandon, {"delete", "setAt", "append"}),
                ElementsAre("delete XevrEnSurface", "delete XevrReSurface", "delete XevrEarSlabSurface"));
  }
}

// Without anything pending, Erase reports false but RefreshEntity reports true. Once InitNew has
// run, Open succeeds on the parts in memory, and Erase marks the entity while leaving the object
// alone; in the mode without an entity it marks the object instead.
TEST_F(Creating, PendingObjectsAnswerForTheEditor) {
  const EditorPtr editor = NewEditor(area_);
  EXPECT_FALSE(editor->Erase());
  EXPECT_TRUE(editor->RefreshEntity());

  editor->InitNew();
  EXPECT_TRUE(editor->Open(GzDb::kForRead));
  // The trace is unfiltered and holds a single refresh bracket, so Close(true) adds no step of its
  // own for a pending element.
  EXPECT_THAT(TraceOf([&] { EXPECT_TRUE(editor->RefreshObject() && editor->Close(true)); }),
              ElementsAre("BeginUpdate 0", "NotifyData XevrBoRadialAreaRing", "RefreshObject XevrBoRadialAreaRing",
                          "EndUpdate"));
  EXPECT_TRUE(editor->Erase());
  EXPECT_TRUE(editor->GetEntity()->isErased());
  EXPECT_FALSE(editor->GetObjectW()->isErased());

  const EditorPtr alone = Begin(area_, kModeWithoutEntity);
  EXPECT_TRUE(alone->Erase());
  EXPECT_TRUE(alone->GetObjectW()->isErased());

  // After a reset nothing is pending, so the append returns a null identity, yet it still switches
  // the editor to manipulating.
  editor->ResetCreator();
  EXPECT_FALSE(editor->IsManipulating());
  EXPECT_EQ(editor->GetData(), nullptr);
  EXPECT_TRUE(editor->AppendToDatabase().isNull());
  EXPECT_TRUE(editor->IsManipulating());
}

TEST_F(Creating, AppendingWhileEditingWritesNothingAndNamesNothing) {
  const GzDbObjectId entity = Create(surface_);
  const EditorPtr editor = Edit(surface_, entity, GzDb::kForWrite);
  EXPECT_THAT(TraceOf([&] { EXPECT_TRUE(editor->AppendToDatabase().isNull()); }, {"NotifyData", "setAt", "append"}),
              ElementsAre("NotifyData null"));
  EXPECT_EQ(probes::OpenObjects(), 0);
  EXPECT_THAT(ModelSpace(), ElementsAre(entity));
}

// The search begins at the key numbered with the count of entries and goes down to the first free
// one. With XEVR_2 and XEVR_7 present the count is 2, XEVR_2 is taken and XEVR_1 is used. For n
// entries there are n + 1 candidates from n to 0, so one of them must be free.
TEST_F(Creating, KeysCountDownFromTheNumberOfEntries) {
  const struct {
    std::vector<const wchar_t*> present;
    std::string next;
  } cases[] = {
      {{L"XEVR_0", L"XEVR_1", L"XEVR_2"}, "XEVR_3"},
      {{L"XEVR_3", L"XEVR_1", L"XEVR_0"}, "XEVR_2"},
      {{L"XEVR_2", L"XEVR_7"}, "XEVR_1"},
      {{L"XEVR_2", L"XEVR_1"}, "XEVR_0"},
  };
  for (const auto& row : cases) {
    // A new drawing for each row keeps the entries of earlier rows out of the count.
    const XevtDbScope working(&NewDrawing());
    const GzDbObjectId areas =
        StoreIn(ObjectsDictionary(), TypeNameOf<XevrBoRadialAreaRing>(), std::make_unique<GzDbDictionary>());
    for (const wchar_t* key : row.present) StoreIn(areas, key, std::make_unique<XevrBoRadialAreaRing>());
    EXPECT_THAT(TraceOf([&] { Create(area_, kModeWithoutEntity); }, {"setAt"}),
                ElementsAre("setAt XevrBoRadialAreaRing " + row.next));
  }
}

// The earlier Create has already made the dictionaries and taken XEVR_0, so the inserts counted
// here are the ear as XEVR_1 and then the object. Refusing the second one deletes the entity and
// the object, but not the ear, which is already stored. The editor counts as manipulating
// afterwards although it has nothing to open.
TEST_F(Creating, ARefusedObjectEndsTheWriting) {
  Create(surface_);
  const EditorPtr editor = Begin(surface_);
  probes::FailNth(probes::kInsert, 2);
  EXPECT_THAT(TraceOf([&] { EXPECT_TRUE(editor->AppendToDatabase().isNull()); }, {"setAt", "append", "delete"}),
              ElementsAre("setAt XevrEarSlabSurface XEVR_1", "delete XevrEnSurface", "delete XevrReSurface"));
  EXPECT_TRUE(editor->IsManipulating());
  EXPECT_FALSE(editor->Open(GzDb::kForRead));
}

TEST_F(Creating, ASubDictionaryThatCannotBeMadeThrowsAndLeavesTheObjectPending) {
  // The parent dictionary must exist and the editor must hold its object before the failure is
  // armed; otherwise the first allocation would be a different one.
  ObjectsDictionary();
  const EditorPtr editor = Begin(area_);
  probes::FailNth(probes::kAllocate, 1);
  EXPECT_THAT(TraceOf([&] { EXPECT_THAT([&] { editor->AppendToDatabase(); }, testing::Throws<Gzad::ErrorStatus>(6)); },
                      {"CreateObject"}),
              ElementsAre("CreateObject 0"));
  EXPECT_EQ(probes::Borrowed(), 0);
  EXPECT_EQ(probes::OpenObjects(), 0);
  // The failure is used up and the object is still pending, so a second attempt succeeds.
  EXPECT_FALSE(editor->AppendToDatabase().isNull());
}

// The type's name is occupied by an object of another class. The object then has nowhere to go,
// and its entity must not reach model space without it.
TEST_F(Creating, AnEntryThatIsNoDictionaryTakesNothingAndYieldsNothing) {
  StoreIn(ObjectsDictionary(), TypeNameOf<XevrBoRadialAreaRing>(), std::make_unique<XevrFilterData>());
  EXPECT_TRUE(Create(area_).isNull());
  EXPECT_THAT(IdsOf(area_), IsEmpty());
  EXPECT_THAT(MarksOf(area_), IsEmpty());
  EXPECT_THAT(ModelSpace(), IsEmpty());
}

TEST_F(Creating, AnEarIsWrittenWithoutALinkToThePendingEntity) {
  // Looks at its link before the library resets it.
  class Ear final : public XevrEarSlabSurface {
    // Runs when the ear is closed after being stored. By then its link must go through the
    // database, since a pointer to the still pending entity would not outlast this session.
    Gzad::ErrorStatus subClose() override {
      EXPECT_TRUE(IsDbAccessor());
      return XevrEarSlabSurface::subClose();
    }
  };
  // The creator template is used directly because the ear class is one of its parameters, which
  // lets the checking subclass take part.
  EkTObjectEntityEarCreator<XevrReSurface, XevrEnSurface, Ear> creator;
  creator.MakeNew();
  // Before anything is stored the three parts are linked by pointers, so opening each link yields
  // the very object in memory.
  EXPECT_EQ(creator.GetNewEntity()->GetAccessor()->Open(GzDb::kForRead), creator.GetNewObject());
  auto* ear = XevrEar::cast(creator.GetObject()->GetEarLink().GetAccessor()->Open(GzDb::kForRead));
  EXPECT_EQ(ear->GetAccessor()->Open(GzDb::kForRead), creator.GetNewEntity());

  // The append of the entity comes last. When it fails the entity stays pending, and the ear,
  // stored by then, has a null link.
  probes::FailNth(probes::kAppend, 1);
  EXPECT_TRUE(creator.AppendToDatabase().isNull());
  EXPECT_NE(creator.GetNewEntity(), nullptr);
  EXPECT_TRUE(LinkOf(ear->objectId()).isNull());
}

TEST_F(Creating, ATableGetsTheKindAndTheDefaultOfItsStyle) {
  REINF_JOBSET()->tableStyles[steelTable_] = L"Heavy";
  DESC_TAB()->SetCurrentDesc(steelTable_);
  DESC_TAB()->AddStyle(new XevrTableStyleSteel, L"Heavy");
  // Another table kind is made current on purpose, so that the checks below show Begin switching
  // to the steel kind and its configured style.
  DESC_TAB()->SetCurrentDesc(TypeNumberOf<XevrTableStyleBeam>());

  EXPECT_EQ(Integer(Begin(steelTable_)->GetData(), 314, 605), steelTable_);
  EXPECT_EQ(DESC_TAB()->GetStyle()->isA(), XevrTableStyleSteel::desc());
  EXPECT_EQ(DESC_TAB()->GetStyle()->GetUserName(), L"Heavy");

  REINF_JOBSET()->tableStyles[steelTable_] = L"";
  EXPECT_THAT(TraceOf([&] { EXPECT_EQ(Integer(Begin(steelTable_)->GetData(), 314, 605), kMissing); },
                      {"SetCurrentDesc", "SetCurrentStyl"}),
              IsEmpty());
}

// Sets a changed mark before each close because an unchanged element would not be refreshed.
// Exactly one RefreshObject per close shows that the missing attribute does not stop the rest.
TEST_F(Creating, AMissingAttributeSkipsOnlyItsOwnStep) {
  REINF_JOBSET()->tableStyles[steelTable_] = L"Heavy";
  for (const std::int32_t attribute : {501, 518, 526, 314, 1801}) {
    SCOPED_TRACE(attribute);
    // Removals add up. The surface's entity keeps its current representation.
    probes::RemoveAttribute(attribute == 501 ? XEVRTableDrawEntity::desc() : GzDbObject::desc(), attribute);
    for (const std::int32_t type : {surface_, steelTable_}) {
      const EditorPtr editor = Edit(type, Create(type), GzDb::kForWrite);
      SetMark(editor->GetData(), 1);
      EXPECT_THAT(TraceOf([&] { editor->Close(true); }, {"RefreshObject"}), testing::SizeIs(1));
    }
  }
  const EditorPtr editor = Edit(surface_, Create(surface_), GzDb::kForRead);
  EXPECT_EQ(Text(editor->GetEntityData(), 501, 601), L"XEVR_EDIT");
}

// Takes away one thing that editors rely on, for as long as it lives.
class Lack {
 public:
  enum What { kWorkingDatabase, kDbService, kNoticeService, kServiceDictionary };

  // The service dictionary is itself an entry of the system registry, so taking it away means
  // removing it there; the services are removed from within it.
  explicit Lack(What what)
      : dictionary_(what == kServiceDictionary ? gzrxSysRegistry() : Services()),
        name_(what == kServiceDictionary ? XEVTString(GzRx::kServiceDictionary)
              : what == kDbService       ? GetServiceName(3)
                                         : XEVTString(L"XevrRnfLibService")) {
    if (what == kWorkingDatabase) {
      // A scope on a null database leaves no working drawing until this object is destroyed.
      working_.emplace(nullptr);
    } else {
      entry_ = dictionary_->remove(name_);
    }
  }
  // A copy would put the same entry back a second time.
  Lack(const Lack&) = delete;
  Lack& operator=(const Lack&) = delete;
  ~Lack() {
    // The entry is null when nothing was removed, as in the working database case, and then there
    // is nothing to restore.
    if (entry_) dictionary_->put(name_, entry_);
  }

 private:
  static GzRxDictionary* Services() { return GzRxDictionary::cast(gzrxSysRegistry()->at(GzRx::kServiceDictionary)); }

  GzRxDictionary* dictionary_;
  XEVTString name_;
  GzRxObject* entry_ = nullptr;
  std::optional<XevtDbScope> working_;
};

// Goes through the registered factories in four modes. Of the four things lacking, only the notice
// service leaves writing possible, so the later expectations follow from that one flag. A missing
// working database differs from the others in that InitNew yields no data at all.
TEST_F(Creating, EveryFactoryBearsAMissingDrawingOrService) {
  for (const auto what : {Lack::kWorkingDatabase, Lack::kDbService, Lack::kNoticeService, Lack::kServiceDictionary}) {
    const Lack lack(what);
    const bool writes = what == Lack::kNoticeService;
    for (const auto& [type, factory] : EkEdFactoryMapSingleton::Instance()) {
      for (const std::int32_t mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "lack " << what << ", type " << type << ", mode " << mode);
        const EditorPtr editor = NewEditor(type, mode, 2);
        if (!editor) continue;
        editor->InitNew();
        EXPECT_EQ(editor->GetData() == nullptr, what == Lack::kWorkingDatabase);
        // The result is ignored; the call just has to get through without the missing part.
        editor->RefreshObject();
        EXPECT_EQ(editor->AppendToDatabase().isNull(), !writes);
        EXPECT_EQ(editor->Open(GzDb::kForWrite), writes);
        EXPECT_EQ(editor->RefreshObject(), writes);
        delete editor->CreateValidator();
        EXPECT_TRUE(editor->Close(true));
        EXPECT_EQ(IdsOf(type).empty(), !writes);
        EXPECT_EQ(MarksOf(type).empty(), !writes);
      }
    }
  }
}

// Without the service the entity still lands in model space, but not on the layer meant for it.
// The second AppendItem shows that the first one gave up the pending entity.
TEST_F(Creating, AnEntityIsAppendedWithoutADrawingContext) {
  const Lack lack(Lack::kDbService);
  EkTEntityCreator<XevrEnSurface> creator;
  creator.NewItem();
  const GzDbObjectId entity = creator.AppendItem();
  EXPECT_THAT(ModelSpace(), ElementsAre(entity));
  EXPECT_NE(LayerOf(entity), L"XEVR_BAR_SURFACE_DISTR");
  EXPECT_TRUE(creator.AppendItem().isNull()) << "nothing is pending";
}

TEST_F(Creating, AnEntityIsAppendedOnALayerThatCannotBeMade) {
  EkTEntityCreator<XevrEnSurface> creator;
  creator.NewItem();
  // The first insert during the append is that of the layer, and its failure must not cost the
  // entity.
  probes::FailNth(probes::kInsert, 1);
  const GzDbObjectId entity = creator.AppendItem();
  EXPECT_TRUE(probes::StopFailing());
  EXPECT_THAT(ModelSpace(), ElementsAre(entity));
  EXPECT_NE(LayerOf(entity), L"XEVR_BAR_SURFACE_DISTR");
}

// The service goes while the element is open. Closing still notifies, refreshes and closes the
// object before the entity, but the trace has no BeginUpdate or EndUpdate, and the entity does not
// get the 1801/3015 value that a full commit sets.
TEST_F(Creating, AnOpenElementIsStillRefreshedAndClosedWhenTheServiceGoes) {
  const EditorPtr editor = Edit(surface_, Create(surface_), GzDb::kForWrite);
  SetMark(editor->GetData(), 1);
  {
    const Lack lack(Lack::kDbService);
    EXPECT_THAT(TraceOf([&] { editor->Close(true); }),
                ElementsAre("NotifyData XevrReSurface", "RefreshObject XevrReSurface", "close XevrReSurface",
                            "close XevrEnSurface"));
  }
  editor->Open(GzDb::kForRead);
  EXPECT_EQ(Integer(editor->GetEntityData(), 1801, 3015), kMissing);
}

}  // namespace
