/*
 * Checks the editors that make, store, reopen and discard a description set, which consists of an
 * entity, its description, one or more tablets and an ear. Begin leaves a pending set in the
 * editor, AppendToDatabase stores it, links its members by id and then numbers the tablets, and
 * Edit opens a stored set starting from its entity. While a set is held, its links point straight
 * at the open objects; closing turns them back into ids. Most tests compare the trace of platform
 * calls, because the order of storing, closing and deleting matters as much as the result.
 */
#include <new>

#include "XEVRKemDbEditRoot/EkServices.h"
#include "XEVRStyles/StylDescDoc.h"
#include "XEVTAppSet/XEVTJobSettings.h"
#include "platform/host/PlatformClass.h"
#include "tests/_Xevr/XEVRKemDbEdit/descriptions/DescriptionTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using DescriptionSet = DescriptionTest;

// Adds nothing to its base; it lets a test tell the exact class from a derived one.
class DerivedDescription : public XevrReBarDDesc {
  GZ_DECLARE_CLASS(DerivedDescription);
};

GZ_DEFINE_CLASS(DerivedDescription, XevrReBarDDesc);

// Builds an editor without a factory, so that a test can pair a description with a style class, or
// a derived description, that no factory here offers.
template <class Description, class Style>
using DescEditor = EkTDescEditor<XevrReBarTablet, Description, XevrEnBarDDesc, Style, XevrEarFreshTablet>;

struct Kind {
  std::int32_t type;
  const GzRxClass* description;
  const GzRxClass* entity;
  const GzRxClass* style;
  const wchar_t* layer;
};

template <class Description, class Entity, class Style>
Kind KindOf(const wchar_t* layer = L"XEVR_BAR_DISTR_DESC") {
  return {TypeNumberOf<Description>(), Description::desc(), Entity::desc(), Style::desc(), layer};
}

TEST_F(DescriptionSet, EveryFactoryMakesItsOwnKindInEveryMode) {
  const Kind kinds[] = {
      KindOf<XevrReBarShapeDesc, XevrEnBarShapeDesc, XevrDescShapeBar>(L"XEVR_BAR_DESC"),
      KindOf<XevrReBarDDesc, XevrEnBarDDesc, XevrDescReinView>(),
      KindOf<XevrReDMultiDesc, XevrEnDMultiDesc, XevrDescReinView>(L"XEVT_REINFORCEMENT"),
      KindOf<XevrReBarProjDDesc, XevrEnBarProjDDesc, XevrDescReinProj>(),
      KindOf<XevrReSurfaceDesc, XevrEnSurfaceDesc, XevrDescReinView>(),
      KindOf<XevrReNetSideDesc, XevrEnNetSideDesc, XevrDescShapeMesh>(L"XEVR_NETSIDE_DESC"),
      KindOf<XevrRePolarDesc, XevrEnPolarDesc, XevrDescReinView>(),
      KindOf<XevrReRadialDesc, XevrEnRadialDesc, XevrDescReinView>(),
      KindOf<XevrRePolylineDesc, XevrEnPolylineDesc, XevrDescReinView>(),
  };
  for (const Kind& kind : kinds) {
    // The type number doubles as the text height of the default style. Finding that height on the
    // reopened description proves that it took the style registered for its own kind.
    SetDefaultDescrStyle(kind.style, std::to_wstring(kind.type), kind.type);
    Ids descriptions;
    for (const std::int32_t mode : {-1, 0, 1, 2, 3, 4}) {
      SCOPED_TRACE(testing::Message() << kind.type << " in mode " << mode);
      const EditorPtr editor = Begin(kind.type, mode, 2);
      // Each mode leaves its own number as a mark, so the marks read back below also show that all
      // six are listed in the order they were made.
      SetMark(editor->GetData(), mode);
      const GzDbObjectId entity = editor->AppendToDatabase();
      descriptions.push_back(LinkOf(entity));
      EXPECT_EQ(ClassOf(entity), kind.entity);
      EXPECT_EQ(ClassOf(descriptions.back()), kind.description);
      EXPECT_EQ(LayerOf(entity), kind.layer);
      EXPECT_EQ(TabletIds(entity).size(), mode == 3 ? 2u : 1u);
      ASSERT_TRUE(editor->Open(GzDb::kForRead));
      EXPECT_EQ(OwnTextHeight(editor->GetObjectW()), kind.type);
    }
    EXPECT_EQ(IdsOf(kind.type), descriptions);
    EXPECT_THAT(MarksOf(kind.type), ElementsAre(-1, 0, 1, 2, 3, 4));
    EXPECT_EQ(Factory(kind.type).CreateAssociationCtrl(), nullptr);
  }
}

TEST_F(DescriptionSet, AnOwnStyleOfAnotherClassIsLeftAlone) {
  SetDefaultDescrStyle(XevrDescShapeBar::desc(), L"Large", 9);
  DescEditor<XevrReBarDDesc, XevrDescShapeBar> editor;
  editor.InitNew();
  // The default style with height 9 is a shape bar style, but the description has a reinforcement
  // view style, so its height stays that of a fresh one.
  EXPECT_EQ(OwnTextHeight(editor.GetObjectW()), XevrDescReinView().GetTextHeight());
}

TEST_F(DescriptionSet, IsWrittenInOrderAndLinkedByIdentity) {
  const EditorPtr editor = Begin(type_);
  EXPECT_THAT(Representations(editor->GetEntityData()), ElementsAre(L"XEVR_EDIT", L"XEVR_DEFAULT", L"XEVR_EDIT"));
  GzDbObjectId entity;
  Lines calls = TraceOf([&] { entity = editor->AppendToDatabase(); },
                        {"NotifyData", "setAt", "append", "OnAccepted", "OnOpened", "Observe"});
  // Insertions of dictionaries are dropped, since they depend on what the drawing already
  // contains. What is left shows tablet, ear and description stored before the entity, and the
  // numbering only after the entity has been opened again.
  std::erase_if(calls, [](const std::string& line) { return line.starts_with("setAt GzDb"); });
  EXPECT_THAT(
      calls, ElementsAre("NotifyData XevrReBarDDesc", "setAt XevrReBarTablet XEVR_0", "setAt XevrEarFreshTablet XEVR_0",
                         "setAt XevrReBarDDesc XEVR_0", "OnAccepted XevrReBarDDesc", "append XevrEnBarDDesc",
                         "OnOpened XevrReBarDDesc", "NotifyData XevrReBarDDesc", "setAt XevrAsTabletTable XEVR_1",
                         "Observe XevrAsTabletTable 1 XevrReBarTablet", "setAt XevrAsTabletNumber XEVR_1",
                         "Observe XevrAsTabletNumber 1 XevrReBarTablet"));
  EXPECT_EQ(probes::OpenObjects(), 0);
  EXPECT_TRUE(editor->IsManipulating());
  EXPECT_EQ(LinkOf(EarOf(LinkOf(entity))), entity);
  EXPECT_EQ(LinkOf(TabletIds(entity).at(0)), LinkOf(entity));
}

TEST_F(DescriptionSet, ManyTabletsAreWrittenLastFirstAndHeldInListOrder) {
  GzDbObjectId entity;
  EXPECT_THAT(TraceOf([&] { entity = CreateMany(3); }, {"OnAccepted"}), IsEmpty());
  const Ids tablets = TabletIds(entity);
  GzDbObjectId first;
  Opened<GzDbDictionary>(TypeDictionary(TypeNameOf<XevrReBarTablet>()), GzDb::kForRead)->getAt(L"XEVR_0", first);
  // Storing runs from the last tablet to the first, so key XEVR_0 belongs to place 2 of three.
  EXPECT_EQ(first, tablets.at(2));

  EkTTabletManipulator<XevrReBarTablet, XevrReBarDDesc, XevrEnBarDDesc> set;
  set.SetEditedObjectId(entity);
  set.Open(GzDb::kForWrite);
  // Opened again without a close in between; the set must still hold each of its five objects
  // once, now for reading, which is why Erase and RefreshEntity are refused.
  set.Open(GzDb::kForRead);
  Ids held;
  for (std::int32_t i = 0; i < set.GetObjectCount(); ++i) held.push_back(set.GetObjectAt(i)->objectId());
  EXPECT_EQ(set.GetTabletIds(), tablets);
  EXPECT_FALSE(set.Erase() || set.RefreshEntity());
  EXPECT_THAT(TraceOf([&] { set.CloseAll(); }, {"close"}),
              ElementsAre("close XevrReBarTablet", "close XevrReBarTablet", "close XevrReBarTablet",
                          "close XevrReBarDDesc", "close XevrEnBarDDesc"));
  EXPECT_THAT(held, ElementsAre(entity, LinkOf(entity), tablets[0], tablets[1], tablets[2]));
}

TEST_F(DescriptionSet, TheCountRunsFromNoneToAsManyAsAListHolds) {
  // 32768 is one more than a 16-bit place can count, and 65537 would shrink to a plausible 1 if it
  // were cut to 16 bits before the check.
  for (const std::int32_t count : {INT32_MIN, -1, 32768, 65537}) {
    EXPECT_THROW(NewEditor(type_, kModeManyTablets, count), std::bad_array_new_length) << count;
  }

  probes::PresetValue(XevrReBarTablet::desc(), xevr::kAttrTablet, xevr::kItemAssociate, 0);
  const EditorPtr editor = Edit(type_, CreateMany(32767), GzDb::kForWrite);
  ASSERT_EQ(DescriptionOf(editor).Size(), 32767);
  EXPECT_EQ(TabletOf(editor, 32766).m_nTabletIdx, 32766);
  SetMark(&TabletOf(editor, 32766), 1);
  // Only the tablet that was changed is refreshed, not the other 32766.
  EXPECT_THAT(TraceOf([&] { editor->Close(true); }, {"RefreshObject"}), ElementsAre("RefreshObject XevrReBarTablet"));
}

TEST_F(DescriptionSet, WithNothingPendingNothingIsWritten) {
  SetDefaultDescrStyle(XevrDescReinView::desc(), L"Large", 9);
  // Selects another description type first, so that the style found below must come from the Begin
  // with a count of 0.
  DESC_BAR()->SetCurrentDesc(TypeNumberOf<XevrDescShapeBar>());
  std::vector<EditorPtr> editors;
  editors.push_back(Begin(type_, kModeManyTablets, 0));
  EXPECT_EQ(DESC_BAR()->GetStyle()->GetUserName(), L"Large") << "the style is selected all the same";
  editors.push_back(NewEditor(type_));
  editors.emplace_back(Begin(type_))->AppendToDatabase();
  gzdbHostApplicationServices()->setWorkingDatabase(nullptr);
  editors.push_back(Begin(type_));
  // Restored before the checks, so the last editor commits nothing because it has nothing pending,
  // not because the drawing is gone.
  gzdbHostApplicationServices()->setWorkingDatabase(&Drawing());

  for (const EditorPtr& editor : editors) {
    EXPECT_EQ(editor->GetData(), nullptr);
    EXPECT_FALSE(editor->Erase());
    // A null commit neither reopens nor brackets anything to number its tablets.
    EXPECT_THAT(
        TraceOf([&] { EXPECT_TRUE(editor->AppendToDatabase().isNull()); }, {"open", "setAt", "append", "BeginUpdate"}),
        IsEmpty());
    EXPECT_TRUE(editor->IsManipulating());
    // This holds for the editor that did commit once as well: its second, empty commit has dropped
    // the entity it was manipulating.
    EXPECT_FALSE(editor->Open(GzDb::kForRead));
  }
}

TEST_F(DescriptionSet, ADiscardedSetIsDeletedEntityFirst) {
  const EditorPtr editor = Begin(type_, kModeManyTablets, 2);
  EXPECT_THAT(TraceOf([&] { editor->ResetCreator(); }, {"delete"}),
              ElementsAre("delete XevrEnBarDDesc", "delete XevrReBarDDesc", "delete XevrReBarTablet",
                          "delete XevrReBarTablet", "delete XevrEarFreshTablet"));
}

TEST_F(DescriptionSet, TheValidatorGetsThePendingOrTheHeldDescription) {
  const EditorPtr editor = Begin(type_);
  // The caller owns the validator. It is deleted before the comparison, which is fine because its
  // target is the editor's description and not part of the validator.
  const auto target = [&] { return std::unique_ptr<EkIObjectValidator>(editor->CreateValidator())->GetTarget(); };
  EXPECT_EQ(target(), &DescriptionOf(editor));
  editor->AppendToDatabase();
  EXPECT_EQ(target(), nullptr);
  editor->Open(GzDb::kForRead);
  EXPECT_EQ(target(), &DescriptionOf(editor));
}

TEST_F(DescriptionSet, ABadTabletEndsTheOpenAndKeepsWhatCameBefore) {
  const GzDbObjectId entity = CreateMany(3);
  // With the middle tablet held for writing, the set cannot open it for reading. The open stops
  // there, so the third tablet is not tried and OnOpened is not called.
  const Opened<GzDbObject> busy(TabletIds(entity).at(1), GzDb::kForWrite);
  EditorPtr editor;
  EXPECT_THAT(TraceOf([&] { editor = Edit(type_, entity, GzDb::kForRead); }, {"open", "OnOpened"}),
              ElementsAre("open XevrEnBarDDesc read", "open XevrReBarDDesc read", "open XevrReBarTablet read"));
  // The link to the first tablet already points at the held object, while the entity's link still
  // goes by id.
  EXPECT_TRUE(XevrEnBarDDesc::cast(editor->GetEntity())->IsDbAccessor());
  EXPECT_FALSE(DescriptionOf(editor)[0].IsDbAccessor());

  EXPECT_EQ(Edit(TypeNumberOf<XevrRePolarDesc>(), entity, GzDb::kForRead)->GetEntity(), nullptr);
}

TEST_F(DescriptionSet, ADerivedDescriptionIsHeldButNotAnsweredFor) {
  DescEditor<DerivedDescription, XevrDescReinView> maker;
  maker.InitNew();
  EkTTabletManipulator<XevrReBarTablet, XevrReBarDDesc, XevrEnBarDDesc> set;
  set.SetEditedObjectId(maker.AppendToDatabase());
  set.Open(GzDb::kForRead);
  // Entity, description and tablet are all held, but the description is not exactly of the class
  // asked for, so the set gives out neither data nor tablet ids.
  EXPECT_EQ(set.GetObjectCount(), 3);
  EXPECT_EQ(set.GetData(), nullptr);
  EXPECT_THAT(set.GetTabletIds(), IsEmpty());
}

TEST_F(DescriptionSet, LinksPointAtTheHeldObjectsOnlyWhileTheyAreHeld) {
  const GzDbObjectId entity = CreateMany(2);
  // These two readers stay open beside the editor's own, so the links can still be inspected after
  // the editor has let go.
  const Opened<XevrReBarDDesc> description(LinkOf(entity), GzDb::kForRead);
  const Opened<XevrEnBarDDesc> opened(entity, GzDb::kForRead);
  const auto byIdentity = [&] {
    return std::vector{opened->IsDbAccessor(), (*description)[0].IsDbAccessor(), (*description)[1].IsDbAccessor()};
  };
  EditorPtr editor = Edit(type_, entity, GzDb::kForRead);
  EXPECT_THAT(byIdentity(), testing::Each(false));
  editor.reset();
  EXPECT_THAT(byIdentity(), testing::Each(true));
}

TEST_F(DescriptionSet, TheListMayChangeWhileTheSetIsOpen) {
  const GzDbObjectId entity = CreateMany(3);
  const Ids tablets = TabletIds(entity);
  const EditorPtr editor = Edit(type_, entity, GzDb::kForWrite);
  const std::unique_ptr<EkIData> copy(editor->GetData()->Clone());
  // Shrinking the list drops two links while their tablets are still held. Copying the clone back
  // restores them, and the close must cope with both changes.
  DescriptionOf(editor).SetSize(1);
  editor->GetData()->CopyFrom(copy.get());
  editor->Close(true);
  EXPECT_EQ(TabletIds(entity), tablets);
}

TEST_F(DescriptionSet, OnlyTheEntityIsRefreshedAndErased) {
  const GzDbObjectId entity = CreateMany(2);
  const EditorPtr editor = Edit(type_, entity, GzDb::kForWrite);
  EXPECT_THAT(TraceOf([&] { EXPECT_TRUE(editor->RefreshEntity()); }, {"recordGraphicsModified"}),
              ElementsAre("recordGraphicsModified XevrEnBarDDesc"));
  EXPECT_FALSE(editor->GetEntity()->isModified());
  // An erased entity is not refreshed on close, and the description and tablet are not erased with
  // it.
  EXPECT_THAT(TraceOf([&] { EXPECT_TRUE(editor->Erase() && editor->Close(true)); }, {"erase", "RefreshObject"}),
              ElementsAre("erase XevrEnBarDDesc"));
}

}  // namespace
