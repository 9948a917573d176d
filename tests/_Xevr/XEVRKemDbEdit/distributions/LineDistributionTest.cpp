/*
 * Checks the editors for reinforcement distributions, whose elements consist of a boundary, the
 * distribution object and, in the mode with an entity, an ear and the entity. A commit refreshes
 * the object from its boundary, then stores boundary, ear and object before it appends the entity,
 * and finally gives the ear its link to the entity. Opening goes from the entity through the
 * object to the boundary, and closing goes the other way. The tests follow these orders in the
 * call trace, run through each kind and mode, and make single steps fail to see what remains
 * stored.
 */
#include "XEVRKemDbEdit/distributions/EkTReinfDistrEditor.h"
#include "XEVRKemDbEdit/framework/EkTObjectManipulators.h"
#include "XEVRStyles/StylDescDoc.h"
#include "XEVTAppSet/XEVTJobSettings.h"
#include "tests/_Xevr/XEVRKemDbEdit/EditingTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LineDistribution : public EditingTest {
 protected:
  // The pending boundary, or the one that is held open.
  static XevrObject* BoundaryOf(EkIDataEditor& editor) {
    XevrObjectPointerLink& link = XevrReinforcement::cast(editor.GetObjectW())->GetBoundaryLink();
    // In a pending or open element the link must point at the object itself. A link by id would
    // mean that the editor has not connected the two.
    EXPECT_FALSE(link.IsDbAccessor());
    return XevrObject::cast(link.GetAccessor()->Open(GzDb::kForRead));
  }

  const std::int32_t zone_ = TypeNumberOf<XevrReDVarLineZone>();
};

TEST_F(LineDistribution, IsRefreshedFromItsBoundaryAndWrittenBoundaryFirst) {
  const EditorPtr editor = Begin(zone_);
  EXPECT_THAT(Representations(editor->GetEntityData()), ElementsAre(L"XEVR_EDIT", L"XEVR_DEFAULT", L"XEVR_EDIT"));
  BoundaryOf(*editor)->SetValue(xevr::kAttrOutline, xevr::kItemPoint, GzGePoint3d(0, 0, 0), kNoIndex, 0);
  // The points are 30 and 40 apart along the axes, so the length is 50. Nothing sets it directly:
  // it must come from the boundary at the commit and survive the reload.
  BoundaryOf(*editor)->SetValue(xevr::kAttrOutline, xevr::kItemPoint, GzGePoint3d(30, 40, 0), kNoIndex, 1);

  GzDbObjectId entity;
  Lines trace =
      TraceOf([&] { entity = editor->AppendToDatabase(); }, {"NotifyData", "RefreshFromBoundary", "setAt", "append"});
  std::erase_if(trace, [](const std::string& line) { return line.starts_with("setAt GzDbDictionary"); });
  // The refresh comes before the first setAt, so the object is stored with its measures already up
  // to date.
  EXPECT_THAT(trace, ElementsAre("NotifyData XevrReDVarLineZone", "RefreshFromBoundary XevrReDVarLineZone",
                                 "setAt XevrBoArea XEVR_0", "setAt XevrEarFresh XEVR_0",
                                 "setAt XevrReDVarLineZone XEVR_0", "append XevrEnDVarLineZone"));
  EXPECT_EQ(probes::OpenObjects(), 0);
  EXPECT_THAT(ModelSpace(), ElementsAre(entity));
  EXPECT_EQ(LinkOf(EarOf(LinkOf(entity))), entity);

  SaveAndReload();
  double length = 0;
  // The entity is looked up in the reloaded model space, since the id from before belongs to the
  // old drawing.
  const EditorPtr reloaded = Edit(zone_, ModelSpace().at(0), GzDb::kForRead);
  reloaded->GetData()->GetValue(xevr::kAttrMeasures, xevr::kItemLength, length);
  EXPECT_EQ(length, 50);
  EXPECT_EQ(BoundaryOf(*reloaded)->isA(), XevrBoArea::desc());
}

TEST_F(LineDistribution, OpensFromItsEntityAndClosesTheOtherWayRound) {
  const GzDbObjectId entity = Create(zone_);
  Observe(LinkOf(entity), 3);
  const EditorPtr editor = NewEditor(zone_);
  editor->SetObjectId(entity);
  // Two rounds with one editor: the second must open the element anew and find the mark 1 that the
  // first wrote.
  for (const std::int32_t mark : {1, 2}) {
    EXPECT_THAT(TraceOf([&] { EXPECT_TRUE(editor->Open(GzDb::kForWrite)); }),
                ElementsAre("open XevrEnDVarLineZone write", "open XevrReDVarLineZone write", "open XevrBoArea write"));
    EXPECT_EQ(Mark(editor->GetData()), mark - 1);
    SetMark(editor->GetData(), mark);
    SetMark(BoundaryOf(*editor), mark);
    // Both objects carry a new mark, so both are refreshed. The distribution comes first,
    // bracketed by its association with number 3; then the boundary is closed before the object
    // that links to it, and the entity last.
    EXPECT_THAT(TraceOf([&] { editor->Close(true); }, {"BeginUpdate", "RefreshObject", "OnModified", "close"}),
                ElementsAre("BeginUpdate 3", "RefreshObject XevrReDVarLineZone",
                            "OnModified XevrAsTabletNumber 3 XevrReDVarLineZone", "close XevrAsTabletNumber",
                            "RefreshObject XevrBoArea", "close XevrBoArea", "close XevrReDVarLineZone",
                            "close XevrEnDVarLineZone"));
  }
}

TEST_F(LineDistribution, ADistributionThatStaysOpenGetsItsBoundaryLinkBack) {
  const Opened<XevrReDVarLineZone> object(Create(zone_, kModeWithoutEntity), GzDb::kForWrite);
  const EditorPtr editor = NewEditor(zone_, kModeWithoutEntity);
  // The test keeps this object open itself, so the editor opens and closes only the boundary.
  editor->SetObject(object.Get());
  editor->Open(GzDb::kForWrite);
  EXPECT_THAT(TraceOf([&] { editor->Open(GzDb::kForRead); }), ElementsAre("close XevrBoArea", "open XevrBoArea read"));
  editor->Close(false);
  // The object outlives the editor's hold. If its link still pointed at the boundary in memory, it
  // would refer to an object that has been closed.
  EXPECT_TRUE(object->GetBoundaryLink().IsDbAccessor());
}

// What the factory under type must make. The type is not necessarily the number of the object's
// class: 422 to 427 make the same constant classes as other factories, but with a polyline as
// boundary.
struct Row {
  std::int32_t type;
  const GzRxClass* boundary;
  const GzRxClass* object;
  const GzRxClass* entity;
  const wchar_t* layer = L"XEVR_BAR_DISTR";
};

// Adds three rows for a pair of classes: the variable one over an area, the constant one over a
// point pair, and the constant one again over a polyline under its separate number.
template <class Variable, class VariableEntity, class Constant, class ConstantEntity>
void AddLines(std::vector<Row>& rows, std::int32_t polyline) {
  rows.push_back({TypeNumberOf<Variable>(), XevrBoArea::desc(), Variable::desc(), VariableEntity::desc()});
  rows.push_back({TypeNumberOf<Constant>(), XevrBoPointPair::desc(), Constant::desc(), ConstantEntity::desc()});
  rows.push_back({polyline, XevrBoPolyline::desc(), Constant::desc(), ConstantEntity::desc()});
}

TEST_F(LineDistribution, EveryKindIsMadeAndReopenedInBothModes) {
  std::vector<Row> rows = {
      {TypeNumberOf<XevrReDMulti>(), XevrBoPolyline::desc(), XevrReDMulti::desc(), XevrEnDMulti::desc(),
       L"XEVT_REINFORCEMENT"},
      {TypeNumberOf<XevrReDShapeFree>(), XevrBoPositionList::desc(), XevrReDShapeFree::desc(), XevrEnDShapeFree::desc(),
       L"XEVT_REINFORCEMENT"},
  };
  AddLines<XevrReDVarLineZone, XevrEnDVarLineZone, XevrReDConstLineZone, XevrEnDConstLineZone>(rows, 422);
  AddLines<XevrReDVarLineModule, XevrEnDVarLineModule, XevrReDConstLineModule, XevrEnDConstLineModule>(rows, 423);
  AddLines<XevrReDVarLineCaquot, XevrEnDVarLineCaquot, XevrReDConstLineCaquot, XevrEnDConstLineCaquot>(rows, 424);
  AddLines<XevrReDVarLineZoneMult, XevrEnDVarLineZoneMult, XevrReDConstLineZoneMult, XevrEnDConstLineZoneMult>(rows,
                                                                                                               425);
  AddLines<XevrReDVarLineModuleMult, XevrEnDVarLineModuleMult, XevrReDConstLineModuleMult, XevrEnDConstLineModuleMult>(
      rows, 426);
  AddLines<XevrReDVarLineCaquotMult, XevrEnDVarLineCaquotMult, XevrReDConstLineCaquotMult, XevrEnDConstLineCaquotMult>(
      rows, 427);

  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    // The element with an entity is made first, so that the dictionaries the second one needs are
    // already there when the objects are counted.
    const GzDbObjectId entity = Create(row.type, kModeWithEntity, 1);
    const std::size_t before = WorkingDatabase()->objectIds().size();
    const GzDbObjectId alone = Create(row.type, kModeWithoutEntity, 2);
    EXPECT_EQ(WorkingDatabase()->objectIds().size(), before + 2) << "the boundary and the distribution";
    EXPECT_EQ(ClassOf(entity), row.entity);
    EXPECT_EQ(LayerOf(entity), row.layer);
    for (const GzDbObjectId object : {LinkOf(entity), alone}) {
      EXPECT_EQ(ClassOf(object), row.object);
      EXPECT_EQ(ClassOf(LinkOf(object)), row.boundary);
      // Only an element with an entity has an ear; for the other one the class of a null id is
      // expected to be null.
      EXPECT_EQ(ClassOf(EarOf(object)), object == alone ? nullptr : XevrEarFresh::desc());
    }
    EXPECT_EQ(Mark(Edit(row.type, entity, GzDb::kForRead)->GetData()), 1);
    EXPECT_EQ(Mark(Edit(row.type, alone, GzDb::kForRead, kModeWithoutEntity)->GetData()), 2);
    EXPECT_THAT(IdsOf(row.type), testing::IsSupersetOf({LinkOf(entity), alone}));
    for (const std::int32_t mode : {-1, 1, 3}) EXPECT_EQ(NewEditor(row.type, mode), nullptr);
  }
  // Two single rows and six calls of three rows make 20, with one entity each; elements without an
  // entity add none.
  EXPECT_EQ(ModelSpace().size(), 20u);
  // Objects made under 422 and under the class's own number share a sub-dictionary, so each
  // factory lists both pairs.
  EXPECT_THAT(MarksOf(422), ElementsAre(1, 2, 1, 2));
  EXPECT_EQ(IdsOf(422), IdsOf(TypeNumberOf<XevrReDConstLineZone>()));
}

TEST_F(LineDistribution, BothConstantZoneFactoriesWalkOneSubDictionary) {
  const std::int32_t own = TypeNumberOf<XevrReDConstLineZone>();
  for (const std::int32_t type : {own, 422}) {
    EXPECT_THAT(IdsOf(type), IsEmpty());
    EXPECT_THAT(MarksOf(type), IsEmpty());
  }
  // Walking a type that has no objects yet must not create its sub-dictionary.
  EXPECT_TRUE(TypeDictionary(TypeNameOf<XevrReDConstLineZone>()).isNull());

  Create(own, kModeWithEntity, 1);
  Create(422, kModeWithEntity, 2);
  Create(own, kModeWithoutEntity, 3);
  struct : XevrIFilter<EkIData> {
    bool Accept(EkIData* item) override { return Mark(item) != 2; }
  } notTwo;
  for (const std::int32_t type : {own, 422}) {
    SCOPED_TRACE(type);
    EXPECT_THAT(MarksOf(type), ElementsAre(1, 2, 3));
    const DataIteratorPtr walk(Factory(type).CreateDataIterator(GzDb::kForRead));
    std::vector<std::int32_t> marks;
    for (walk->AddFilter(&notTwo)->First(); walk->HasCurrent(); walk->Next()) marks.push_back(Mark(walk->GetCurrent()));
    EXPECT_THAT(marks, ElementsAre(1, 3));
  }
}

TEST_F(LineDistribution, OnlySomeTypeNumbersGetTheDefaultEndStyle) {
  const double plain = XevrDescDistrEnd().GetTextHeight();
  SetDefaultDescrStyle(XevrDescDistrEnd::desc(), L"Large", 9);
  // Without an entity the default style is not applied, although its height is 9.
  EXPECT_EQ(OwnTextHeight(Begin(zone_, kModeWithoutEntity)->GetObjectW()), plain);

  // The factory stays under its first number; what counts is the number that the class has now.
  const auto heightAs = [&](std::int32_t number) {
    GetObjectMaps(kContextReinforcement)->RegisterObj(TypeNameOf<XevrReDVarLineZone>(), number);
    return OwnTextHeight(Begin(zone_)->GetObjectW());
  };
  // The two lists sit on either side of the limits: 400 to 405, 416 to 427 and 429 take the
  // default style, while 399, 406, 415, 428 and 430 do not.
  for (const std::int32_t number : {399, 406, 415, 428, 430}) EXPECT_EQ(heightAs(number), plain) << number;
  for (const std::int32_t number : {400, 405, 416, 427, 429}) EXPECT_EQ(heightAs(number), 9) << number;
  EXPECT_EQ(DESC_BAR()->GetStyle()->GetUserName(), L"Large");

  // A reference into the settings, so each assignment below changes the style name that the next
  // editor reads.
  XEVTString& name = REINF_JOBSET()->descriptionStyles[TypeNumberOf<XevrDescDistrEnd>()];
  name = L"";
  EXPECT_THAT(TraceOf([&] { EXPECT_EQ(heightAs(400), plain); }, {"SetCurrentDesc", "SetCurrentStyl"}), IsEmpty());
  name = L"Missing";
  EXPECT_EQ(heightAs(400), plain);

  auto* foreign = new XevrDescDistrMesh;
  foreign->SetTextHeight(4);
  DESC_BAR()->AddStyle(foreign, name = L"Foreign");
  EXPECT_EQ(heightAs(400), plain);
  // The style found under the name is of another class. It becomes the current one, but its height
  // of 4 is not taken over.
  EXPECT_EQ(DESC_BAR()->GetStyle(), foreign);
}

TEST_F(LineDistribution, ErasingAndRefreshingNeedAWriteOpenAndSpareTheBoundary) {
  const GzDbObjectId entity = Create(zone_);
  const GzDbObjectId object = LinkOf(entity);
  // The entity's pass can go first because erasing the entity leaves the object in place for the
  // second pass.
  for (const std::int32_t mode : {kModeWithEntity, kModeWithoutEntity}) {
    const bool whole = mode == kModeWithEntity;
    const EditorPtr editor = Edit(zone_, whole ? entity : object, GzDb::kForRead, mode);
    EXPECT_FALSE(editor->RefreshEntity() || editor->Erase());
    editor->Open(GzDb::kForWrite);
    // Without an entity there is nothing to redraw, so RefreshEntity returns false and makes no
    // call.
    EXPECT_EQ(TraceOf([&] { EXPECT_EQ(editor->RefreshEntity(), whole); }),
              (whole ? Lines{"assertWriteEnabled XevrEnDVarLineZone", "recordGraphicsModified XevrEnDVarLineZone"}
                     : Lines{}));
    EXPECT_THAT(TraceOf([&] { EXPECT_TRUE(editor->Erase()); }, {"erase"}),
                ElementsAre(whole ? "erase XevrEnDVarLineZone" : "erase XevrReDVarLineZone"));
  }
}

TEST_F(LineDistribution, AnAbandonedOneIsDeletedBoundaryLast) {
  // The editor is a temporary that dies at the end of the statement, and the pending element goes
  // with it.
  EXPECT_THAT(TraceOf([&] { Begin(zone_); }, {"delete"}),
              ElementsAre("delete XevrEnDVarLineZone", "delete XevrReDVarLineZone", "delete XevrEarFresh",
                          "delete XevrBoArea"));
  EXPECT_THAT(TraceOf([&] { Begin(zone_, kModeWithoutEntity); }, {"delete"}),
              ElementsAre("delete XevrReDVarLineZone", "delete XevrBoArea"));
  EXPECT_THAT(ModelSpace(), IsEmpty());
  // Nothing was stored, so not even the boundary's sub-dictionary was made.
  EXPECT_TRUE(TypeDictionary(TypeNameOf<XevrBoArea>()).isNull());
}

TEST_F(LineDistribution, AFailedWriteEndsTheElementThere) {
  const struct {
    std::int32_t mode;
    int failingInsert;
    Lines stored;
  } cases[] = {
      {kModeWithEntity, 1, {}},
      {kModeWithEntity, 2, {"setAt XevrBoArea XEVR_2"}},
      {kModeWithEntity, 3, {"setAt XevrBoArea XEVR_2", "setAt XevrEarFresh XEVR_1"}},
      {kModeWithoutEntity, 1, {}},
      {kModeWithoutEntity, 2, {"setAt XevrBoArea XEVR_2"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << row.mode << ", insert " << row.failingInsert);
    // A new drawing for each case keeps the keys the same. Two elements come first, so the next
    // boundary is XEVR_2; only one of them has an ear, so the next ear is XEVR_1.
    gzdbHostApplicationServices()->setWorkingDatabase(&NewDrawing());
    Create(zone_);
    Create(zone_, kModeWithoutEntity);
    const std::size_t written = WorkingDatabase()->objectIds().size();
    const EditorPtr editor = Begin(zone_, row.mode);
    // With an entity the inserts run boundary, ear, object; without one there is no ear, so the
    // second insert is already the object.
    probes::FailNth(probes::kInsert, row.failingInsert);
    GzDbObjectId id;
    const Lines trace = TraceOf([&] { id = editor->AppendToDatabase(); }, {"setAt", "append"});
    EXPECT_TRUE(probes::StopFailing());
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(trace, row.stored);
    EXPECT_EQ(ModelSpace().size(), 1u);
    // The object that failed is not listed, although its boundary may have been stored.
    EXPECT_EQ(IdsOf(zone_).size(), 2u);
    // What was written stays: no roll-back.
    EXPECT_EQ(WorkingDatabase()->objectIds().size(), written + row.stored.size());
  }
}

TEST_F(LineDistribution, AnEarThatCannotBeReopenedStillLeavesTheEntityWrittenAndReturned) {
  bool earRefused = false;
  // Lets a later open fail on each pass until a commit finishes without reaching the failing one.
  // The limit of 50 stops the loop if that does not happen.
  for (int failingOpen = 1;; ++failingOpen) {
    ASSERT_LT(failingOpen, 50);
    const EditorPtr editor = Begin(zone_);
    probes::FailNth(probes::kOpen, failingOpen);
    const GzDbObjectId entity = editor->AppendToDatabase();
    if (!probes::StopFailing()) break;
    EXPECT_EQ(probes::OpenObjects(), 0);
    // The failure came before the entity was in place, so there is no link to examine.
    if (entity.isNull()) continue;
    EXPECT_EQ(ModelSpace().back(), entity);
    const GzDbObjectId linked = LinkOf(EarOf(LinkOf(entity)));
    // The ear was stored before the entity existed and must be reopened to learn its id. If that
    // open fails, the link stays null, but the entity is written and returned all the same.
    if (linked.isNull()) {
      earRefused = true;
    } else {
      EXPECT_EQ(linked, entity);
    }
  }
  EXPECT_TRUE(earRefused);
}

TEST_F(LineDistribution, CannotBeWrittenWhileItsClassIsIterated) {
  const GzDbObjectId first = Create(zone_);
  // While this iterator lives, no object can be added to the sub-dictionary it walks.
  const IdIteratorPtr walk(Factory(zone_).CreateIdIterator());
  EXPECT_TRUE(Create(zone_).isNull());
  EXPECT_THAT(ModelSpace(), ElementsAre(first));

  GzDbObjectId ear;
  // The ear is stored before the object, so it remains under XEVR_1, without a link because no
  // entity followed.
  Opened<GzDbDictionary>(TypeDictionary(TypeNameOf<XevrEarFresh>()), GzDb::kForRead)->getAt(L"XEVR_1", ear);
  EXPECT_TRUE(LinkOf(ear).isNull());
}

TEST_F(LineDistribution, AWrongBoundaryIsLeftOutAndTheRestWorks) {
  // Factory 422 gives a polyline boundary, but the editor below expects a point pair. It therefore
  // holds only two objects, the entity and the distribution.
  const GzDbObjectId entity = Create(422);
  const EditorPtr editor = Edit(TypeNumberOf<XevrReDConstLineZone>(), entity, GzDb::kForWrite);
  EXPECT_EQ(probes::OpenObjects(), 2);
  EXPECT_NE(editor->GetData(), nullptr);
  EXPECT_TRUE(editor->RefreshEntity());
}

// The library derives its double springs from the single ones.
TEST_F(LineDistribution, ItsManipulatorsHoldDerivedClassesButDoNotAnswerForThem) {
  EkTReinfEarEditor<XevrBoArea, XevrReDbBarSpringSide, XevrEnDbBarSpringSide, XevrEarFresh> maker;
  maker.InitNew();
  const GzDbObjectId entity = maker.AppendToDatabase();
  const GzDbObjectId object = LinkOf(entity);

  // Without a boundary in the set, derived classes are accepted: data and entity are given out.
  EkTObjectEntityManipulator<XevrReBarSpringSide, XevrEnBarSpringSide> lenient;
  lenient.SetEditedObjectId(entity);
  lenient.Open(GzDb::kForRead);
  EXPECT_TRUE(lenient.GetData() && lenient.GetEntityData() && lenient.GetEntity());
  // Must be closed before the next manipulator, which opens the object for writing.
  lenient.CloseAll();

  EkTBoundaryObjectManipulator<XevrBoArea, XevrReBarSpringSide> alone;
  alone.SetEditedObjectId(object);
  alone.Open(GzDb::kForWrite);
  // Object and boundary are held, but the object is of a derived class, so it gives no data and
  // cannot be erased here.
  EXPECT_EQ(alone.GetObjectCount(), 2);
  EXPECT_FALSE(alone.GetData() || alone.Erase());
  alone.CloseAll();

  EkTElementManipulator<XevrBoArea, XevrReBarSpringSide, XevrEnBarSpringSide> whole;
  whole.SetEditedObjectId(entity);
  whole.Open(GzDb::kForWrite);
  // Place 0 is the entity, 1 the object and 2 the boundary; places outside 0 to 2 give null.
  EXPECT_EQ(whole.GetObjectAt(1)->objectId(), object);
  EXPECT_FALSE(whole.GetObjectAt(-1) || whole.GetObjectAt(3));
  EXPECT_FALSE(whole.GetData() || whole.GetEntityData() || whole.GetEntity());
  // Refreshing and erasing still work on the held entity, although the getters above do not answer
  // for a derived class.
  EXPECT_TRUE(whole.RefreshEntity() && whole.Erase());
}

}  // namespace
