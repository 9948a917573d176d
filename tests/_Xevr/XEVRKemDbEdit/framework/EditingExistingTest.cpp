/*
 * Checks how an editor works on elements already in the drawing, from opening through refreshing
 * to closing. Edit opens an entity and the object it links to; Close(true) after a change made
 * while open for writing notifies, refreshes and tells the associations, while other closes leave
 * out part or all of this. The object is closed before its entity, and links borrowed from a
 * caller are put back. Tests compare ordered traces and count open objects to see that nothing
 * stays held.
 */
#include <stdexcept>

#include "XEVRKemDbEdit/framework/EkTObjectEditors.h"
#include "XEVRKemDbEditRoot/EkServices.h"
#include "XEVRStyles/XevrStyles.h"
#include "tests/_Xevr/XEVRKemDbEdit/EditingTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EditingExisting : public EditingTest {
 protected:
  // Keeps to the steps of refreshing and committing; opening and closing are left out so that the
  // expected lists stay short.
  static Lines StepsOf(const std::function<void()>& action) {
    return TraceOf(action, {"BeginUpdate", "EndUpdate", "NotifyData", "RefreshObject", "RefreshTable", "OnModified",
                            "recordGraphicsModified"});
  }

  const std::int32_t surface_ = TypeNumberOf<XevrReSurface>();
  const std::int32_t area_ = TypeNumberOf<XevrBoRadialAreaRing>();
  // Members are initialised in the order of declaration, so this must stay below surface_ and
  // above object_, which reads it. The final 1 is the mark the object starts with; tests set 2 to
  // make a change.
  const GzDbObjectId entity_ = Create(surface_, kModeWithEntity, 1);
  const GzDbObjectId object_ = LinkOf(entity_);
};

// Association 4 watches the entity and is told before the refresh; 9 and 2 watch the object and
// are told after it, in the order they were attached. The transient reactor and the persistent one
// that is no association are passed over, and so is 5, which is held open here.
TEST_F(EditingExisting, ACommitMarksRefreshesAndTellsTheAssociationsInOrder) {
  GzDbObjectReactor transient;
  Observe(object_, 9);
  {
    // The inner block closes the surface again, so that the editor can open it for writing below.
    const Opened<GzDbObject> surface(object_, GzDb::kForWrite);
    surface->addReactor(&transient);
    surface->addPersistentReactor(Store(L"no association", std::make_unique<XevrFilterData>()));
  }
  const Opened<GzDbObject> busy(Observe(object_, 5), GzDb::kForRead);
  Observe(object_, 2);
  Observe(entity_, 4);

  const EditorPtr editor = Edit(surface_, entity_, GzDb::kForWrite);
  SetMark(editor->GetData(), 2);
  EXPECT_THAT(StepsOf([&] { EXPECT_TRUE(editor->Close(true)); }),
              ElementsAre("BeginUpdate 2", "EndUpdate", "BeginUpdate 2", "NotifyData XevrReSurface",
                          "OnModified XevrAsTabletNumber 4 XevrEnSurface", "RefreshObject XevrReSurface",
                          "OnModified XevrAsTabletNumber 9 XevrReSurface",
                          "OnModified XevrAsTabletNumber 2 XevrReSurface", "EndUpdate"));
  // The one object still open is the association held by busy.
  EXPECT_EQ(probes::OpenObjects(), 1);

  ASSERT_TRUE(editor->Open(GzDb::kForRead));
  EXPECT_EQ(Mark(editor->GetData()), 2);
  EXPECT_EQ(Integer(editor->GetEntityData(), 1801, 3015), 1);
}

// Each row leaves out one condition of a full commit. Association 9 is attached so that a wrong
// OnModified would show up in the steps. The unchanged row runs when the mark is already 2 from
// the uncommitted row, which shows that a change counts for the opening in which it was made and
// not for a later one.
TEST_F(EditingExisting, OtherClosesDoLess) {
  Observe(object_, 9);
  const auto change = [](EkIDataEditor& editor) { SetMark(editor.GetData(), 2); };
  const auto leave = [](EkIDataEditor&) {};
  // An unchanged element opened for writing still gives notice, but is not refreshed and tells no
  // association.
  const Lines noticeOnly = {"BeginUpdate 2", "NotifyData XevrReSurface", "EndUpdate"};
  const struct {
    const char* name;
    GzDbObjectId id;
    GzDb::OpenMode mode;
    void (*work)(EkIDataEditor&);
    bool commit;
    Lines steps;
  } cases[] = {
      {"read", entity_, GzDb::kForRead, leave, true, {}},
      {"not committed", entity_, GzDb::kForWrite, change, false, {}},
      {"unchanged", entity_, GzDb::kForWrite, leave, true, noticeOnly},
      {"closed already", entity_, GzDb::kForWrite, [](EkIDataEditor& editor) { editor.Close(false); }, true, {}},
      {"nothing opened", {}, GzDb::kForWrite, leave, true, {"BeginUpdate 0", "NotifyData null", "EndUpdate"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const EditorPtr editor = Edit(surface_, row.id, row.mode);
    row.work(*editor);
    EXPECT_EQ(StepsOf([&] { editor->Close(row.commit); }), row.steps);
    EXPECT_EQ(probes::OpenObjects(), 0);
  }
  const EditorPtr editor = Edit(surface_, entity_, GzDb::kForRead);
  // None of the rows completed a commit with a change, so the entity never received this value.
  EXPECT_EQ(Integer(editor->GetEntityData(), 1801, 3015), kMissing);
  EXPECT_EQ(Mark(editor->GetData()), 2) << "nothing is rolled back";
}

// Opened for reading, the editor refuses both Erase and RefreshEntity. A failed erase reports
// false and may be tried again. Once the entity is erased, Close(true) still gives notice but
// skips the refresh, even though the mark was changed.
TEST_F(EditingExisting, ErasingTakesTheEntityAloneAndEndsTheRefresh) {
  const GzDbObjectId entity = Create(area_);
  const GzDbObjectId object = LinkOf(entity);
  Observe(object, 9);

  const EditorPtr editor = Edit(area_, entity, GzDb::kForRead);
  EXPECT_FALSE(editor->Erase());
  EXPECT_FALSE(editor->RefreshEntity());
  editor->Open(GzDb::kForWrite);
  SetMark(editor->GetData(), 2);
  probes::FailNth(probes::kErase, 1);
  EXPECT_FALSE(editor->Erase());
  EXPECT_TRUE(editor->Erase());
  EXPECT_THAT(StepsOf([&] { editor->Close(true); }),
              ElementsAre("BeginUpdate 2", "NotifyData XevrBoRadialAreaRing", "EndUpdate"));
  EXPECT_TRUE(entity.isErased());
  EXPECT_FALSE(editor->Open(GzDb::kForRead));

  // The object outlives its entity and keeps the new mark. In this mode there is no entity to
  // refresh, and Erase takes the object itself.
  const EditorPtr alone = Edit(area_, object, GzDb::kForWrite, kModeWithoutEntity);
  EXPECT_EQ(Mark(alone->GetData()), 2);
  EXPECT_EQ(alone->GetEntity(), nullptr);
  EXPECT_EQ(alone->GetEntityData(), nullptr);
  EXPECT_FALSE(alone->RefreshEntity());
  EXPECT_TRUE(alone->Erase());
  EXPECT_TRUE(object.isErased());
}

TEST_F(EditingExisting, AWrongIdentityOpensNothingAndAnEntityWithoutObjectIsHeldAlone) {
  // In turn: a null identity, one that names nothing, the object where its entity is expected, and
  // an entity of another type.
  for (const GzDbObjectId id : {GzDbObjectId(), GzDbObjectId::fromRaw(1 << 30), object_, Create(area_)}) {
    const EditorPtr editor = Edit(surface_, id, GzDb::kForWrite);
    EXPECT_EQ(probes::OpenObjects(), 0);
    EXPECT_FALSE(editor->GetData() || editor->GetEntity() || editor->Erase() || editor->RefreshEntity());
  }

  // Holding the object for writing keeps the editor from opening it. The entity is then held
  // without data and can still be refreshed.
  const Opened<GzDbObject> busy(object_, GzDb::kForWrite);
  const EditorPtr editor = Edit(surface_, entity_, GzDb::kForWrite);
  EXPECT_EQ(editor->GetData(), nullptr);
  EXPECT_EQ(editor->GetEntity()->objectId(), entity_);
  EXPECT_THAT(StepsOf([&] { EXPECT_TRUE(editor->RefreshEntity()); }),
              ElementsAre("recordGraphicsModified XevrEnSurface"));
}

// Covers closing, starting a new element, changing the identity or the object, and destruction.
// The editor is opened anew for each, as the previous round has given up its hold.
TEST_F(EditingExisting, EveryWayOutClosesTheObjectBeforeItsEntity) {
  EditorPtr editor;
  const std::function<void()> ways[] = {
      [&] { editor->Close(false); },       [&] { editor->InitNew(); }, [&] { editor->SetObjectId({}); },
      [&] { editor->SetObject(nullptr); }, [&] { editor.reset(); },
  };
  for (const auto& leave : ways) {
    editor = Edit(surface_, entity_, GzDb::kForWrite);
    EXPECT_THAT(TraceOf(leave, {"close"}), ElementsAre("close XevrReSurface", "close XevrEnSurface"));
  }
}

// Since the caller already has the entity open, the editor opens just the object and points the
// entity's link at it in memory. On leaving, the link must go through the database again, or it
// would point at an object the editor has closed; the entity itself stays open for writing.
TEST_F(EditingExisting, TheCallersEntityStaysOpenAndGetsItsLinkBack) {
  const Opened<XevrEnSurface> entity(entity_, GzDb::kForWrite);
  EditorPtr editor = NewEditor(surface_);
  editor->SetObject(entity.Get());
  // Destruction has to come last, because the round before it still needs the editor.
  const std::function<void()> ways[] = {[&] { editor->Close(true); }, [&] { editor.reset(); }};
  for (const auto& leave : ways) {
    EXPECT_THAT(TraceOf([&] { editor->Open(GzDb::kForWrite); }, {"open"}), ElementsAre("open XevrReSurface write"));
    EXPECT_EQ(entity->GetAccessor()->Open(GzDb::kForWrite), editor->GetObjectW());
    leave();
    EXPECT_TRUE(entity->IsDbAccessor());
    EXPECT_TRUE(entity->isWriteEnabled());
  }

  // This link pointed to memory before the editor came, so the editor uses that object and leaves
  // the link as it was.
  XevrReSurface own;
  entity->SetObject(&own);
  editor = NewEditor(surface_);
  editor->SetObject(entity.Get());
  editor->Open(GzDb::kForRead);
  EXPECT_EQ(editor->GetObjectW(), &own);
  editor.reset();
  EXPECT_FALSE(entity->IsDbAccessor()) << "the link was in memory before";
}

// Both readers share one object. The one that leaves must not close it for the other, whichever
// opened first.
TEST_F(EditingExisting, TwoReadersMayCloseInEitherOrder) {
  for (const bool firstClosesFirst : {true, false}) {
    EditorPtr leaving = Edit(surface_, entity_, GzDb::kForRead);
    EditorPtr staying = Edit(surface_, entity_, GzDb::kForRead);
    if (!firstClosesFirst) std::swap(leaving, staying);
    leaving.reset();
    EXPECT_TRUE(staying->GetObjectW()->isReadEnabled());
    EXPECT_EQ(Mark(staying->GetData()), 1);
    staying.reset();
    EXPECT_EQ(probes::OpenObjects(), 0);
  }
}

TEST_F(EditingExisting, ASecondReaderHoldsOnlyWhatItCouldOpenItself) {
  EditorPtr first = Edit(surface_, entity_, GzDb::kForRead);
  // Armed after the first reader is open, so the second reader's entity is open number one and its
  // object number two, the one that fails. The object must not be borrowed from the first reader,
  // whose later closing would leave it dangling.
  probes::FailNth(probes::kOpen, 2);
  const EditorPtr second = Edit(surface_, entity_, GzDb::kForRead);
  EXPECT_TRUE(probes::StopFailing());
  first.reset();
  EXPECT_NE(second->GetEntity(), nullptr);
  EXPECT_EQ(second->GetData(), nullptr);
}

// A surface may be refreshed even when opened for reading. A table goes through RefreshTable and
// then marks its entity's graphics, with no bracket and no notice, and needs to be open for
// writing.
TEST_F(EditingExisting, ARefreshIsBracketedExceptForATable) {
  const EditorPtr surface = Edit(surface_, entity_, GzDb::kForRead);
  EXPECT_THAT(StepsOf([&] { EXPECT_TRUE(surface->RefreshObject()); }),
              ElementsAre("BeginUpdate 2", "NotifyData XevrReSurface", "RefreshObject XevrReSurface", "EndUpdate"));

  const std::int32_t steel = TypeNumberOf<XevrTableStyleSteel>();
  const EditorPtr table = Edit(steel, Create(steel), GzDb::kForWrite);
  EXPECT_THAT(StepsOf([&] { EXPECT_TRUE(table->RefreshObject()); }),
              ElementsAre("RefreshTable XEVRTableDrawObject", "recordGraphicsModified XEVRTableDrawEntity"));

  // Without this service the table is not rebuilt, but its entity is still marked for redrawing.
  gzrxUnregisterService(GetServiceName(16));
  EXPECT_THAT(StepsOf([&] { table->RefreshObject(); }), ElementsAre("recordGraphicsModified XEVRTableDrawEntity"));
  table->Open(GzDb::kForRead);
  EXPECT_FALSE(table->RefreshObject());
}

TEST_F(EditingExisting, TheLibraryIsFoundByNameAloneAndItsExceptionEndsTheBracket) {
  // Put straight into the service dictionary under the name, without being registered as a
  // service, which shows that the lookup goes by the entry's name.
  class Library final : public XevrIRnfLibService {
    void NotifyData(EkIData* /*data*/, std::int32_t /*reason*/) override { throw std::runtime_error("refused"); }
  } library;
  GzRxDictionary* services = GzRxDictionary::cast(gzrxSysRegistry()->at(GzRx::kServiceDictionary));
  gzrxUnregisterService(L"XevrRnfLibService");
  services->put(L"XevrRnfLibService", &library);

  const EditorPtr editor = Edit(surface_, entity_, GzDb::kForWrite);
  EXPECT_THROW(editor->RefreshObject(), std::runtime_error);
  EXPECT_THROW(editor->Close(true), std::runtime_error);
  // The exception leaves through an open bracket, and what was borrowed for it must be given back
  // on the way out.
  EXPECT_EQ(probes::Borrowed(), 0);

  // The dictionary serves here as an entry of the wrong class. The editor then gives no notice and
  // Close succeeds.
  services->put(L"XevrRnfLibService", services);
  EXPECT_THAT(TraceOf([&] { EXPECT_TRUE(editor->Close(true)); }, {"NotifyData"}), IsEmpty());
  // Taken out at the end so that the dictionary does not go on holding itself.
  services->remove(L"XevrRnfLibService");
}

// The validator gets the pending object after InitNew and the opened one after Open. Between
// SetObjectId and Open the main object is null, because setting an identity opens nothing by
// itself.
TEST_F(EditingExisting, AValidatorIsAskedForTheMainObjectOfEitherRole) {
  class Validating final : public EkTObjEntEditor<XevrReSurface, XevrEnSurface> {
   public:
    EkIObjectValidator* CreateValidator() override { return CreateObjectValidator(); }
  } editor;
  const auto asked = [&] { return TraceOf([&] { delete editor.CreateValidator(); }); };

  EXPECT_THAT(asked(), ElementsAre("CreateValidator null 0"));
  editor.InitNew();
  EXPECT_THAT(asked(), ElementsAre("CreateValidator XevrReSurface 0"));
  editor.SetObjectId(entity_);
  EXPECT_THAT(asked(), ElementsAre("CreateValidator null 0"));
  editor.Open(GzDb::kForRead);
  EXPECT_THAT(asked(), ElementsAre("CreateValidator XevrReSurface 0"));
  // With the service that makes validators gone, the result is null instead of a validator.
  gzrxUnregisterService(GetServiceName(18));
  EXPECT_EQ(editor.CreateValidator(), nullptr);
}

}  // namespace
