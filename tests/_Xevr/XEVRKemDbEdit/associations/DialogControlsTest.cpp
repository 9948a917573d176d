/*
 * Tests the association controls behind the dialogs: the numbers they report as used or free, and
 * Merge, which moves what one association observes to another and erases the first. Each test
 * builds objects and associations by hand, runs a control, then reads positions, sectors, listings
 * or a trace of platform calls. Objects must be closed before Merge, because one that is held open
 * cannot be renumbered; some tests hold one open on purpose. Merge takes the association to keep
 * first and the one to drop second.
 */
#include "XEVRKemDbEdit/associations/EkTTabletAsCtrl.h"
#include "platform/reinforcement/Settings.h"
#include "tests/_Xevr/XEVRKemDbEdit/associations/AssociationTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Number = XevrAsTabletNumber;
using Table = XevrAsTabletTable;
using NetNumber = XevrAsNetNumber;

class DialogControls : public AssociationTest {
 protected:
  static std::unique_ptr<EkIAssociationCtrl> ControlNumbered(std::int32_t type) {
    return std::unique_ptr<EkIAssociationCtrl>(Factory(type).CreateAssociationCtrl());
  }

  static Numbers RangeOf(EkIData& data) {
    // Prefilled with 99, so that a value the control does not write shows up in the comparison.
    Numbers range(4, 99);
    for (int i = 0; i < 4; ++i) data.GetValue(1700, 2500 + i, range[i]);
    return range;
  }

  static Numbers ListOf(EkIData& data) {
    Numbers list;
    // The next index is the size of the list so far, and the first index the control refuses ends
    // the loop.
    for (std::int32_t used = 0; data.GetValue(1701, 620, used, kNoIndex, std::ssize(list));) list.push_back(used);
    return list;
  }

  template <class T>
  void CheckFactory() {
    SCOPED_TRACE(probes::Word(T().GetName()));
    const GzDbObjectId id = Add<T>(6);
    EkIEdFactory& factory = FactoryOf<T>();
    EXPECT_EQ(factory.CreateEditor(0, 0), nullptr);
    EXPECT_THAT(ListOf(*ControlOf<T>()->GetPositionData()), ElementsAre(6));

    const IdIteratorPtr ids(factory.CreateIdIterator());
    // Read without a call to First: a new iterator already stands on its first element, here the
    // only one.
    EXPECT_EQ(*ids->GetCurrent(), id);
    EXPECT_FALSE(ids->Next()->HasCurrent());
    // Each pass destroys its iterator before the next one opens the same association in the other
    // mode.
    for (const GzDb::OpenMode mode : {GzDb::kForRead, GzDb::kForWrite}) {
      const DataIteratorPtr items(factory.CreateDataIterator(mode));
      const auto& association = dynamic_cast<T&>(*items->GetCurrent());
      EXPECT_EQ(association.objectId(), id);
      EXPECT_EQ(association.isWriteEnabled(), mode == GzDb::kForWrite);
    }
  }

  // Gives a description or a pull an ear and an entity.
  template <class Entity>
  void Show(auto& owner) {
    // Builds the chain from owner to ear to entity that a redraw has to follow. The ear is closed
    // on return, while the owner stays open with the caller.
    const auto ear = New<XevrEarFresh>();
    ear->SetObjectId(Append(std::make_unique<Entity>()));
    owner.GetEarLink().SetObjectId(ear->objectId());
  }

  template <class T, class Entity>
  GzDbObjectId NewShown(std::int32_t position) {
    const Opened<T> object = NewAt<T>(position);
    Show<Entity>(*object);
    return object->objectId();
  }

  template <class T>
  static std::int32_t PositionOf(GzDbObjectId id) {
    return Opened<T>(id, GzDb::kForRead)->m_nPosition;
  }

  template <class T>
  static Numbers Sectors(GzDbObjectId id) {
    return SectorsOf(*Opened<T>(id, GzDb::kForRead));
  }
};

TEST_F(DialogControls, EightFactoriesAreRegistered) {
  CheckFactory<Number>();
  CheckFactory<Table>();
  CheckFactory<XevrAsSurfaceTabletNumber>();
  CheckFactory<XevrAsSurfaceTabletTable>();
  CheckFactory<NetNumber>();
  CheckFactory<XevrAsNetTable>();
  // Together with the six above these make eight. They offer neither an editor nor iterators, only
  // a control, which a later test uses.
  for (const std::int32_t type : {2010, 2011}) {
    EkIEdFactory& factory = Factory(type);
    EXPECT_EQ(factory.CreateEditor(0, 0), nullptr);
    EXPECT_EQ(factory.CreateDataIterator(0), nullptr);
    EXPECT_EQ(factory.CreateIdIterator(), nullptr);
  }
}

TEST_F(DialogControls, PositionDataTellsTheNumberingState) {
  // For used numbers 3, 1 and 7 the range is lowest 1, highest 7, first free 2 and next after the
  // highest 8. With a first number of 5 and only 1 and 2 used, both suggestions are 5, because
  // nothing below the first number is offered.
  const struct {
    std::int32_t firstNumber;
    Numbers used, range;
  } cases[] = {
      {1, {3, 1, 7}, {1, 7, 2, 8}}, {1, {}, {-1, 0, 1, 1}},       {1, {1, 2, 3}, {1, 3, 4, 4}},
      {5, {1, 2}, {1, 2, 5, 5}},    {1, {2, 1, 2}, {1, 2, 3, 3}}, {1, {1, -1, 3}, {1, -1, 2, 2}},
  };
  const auto control = ControlOf<Number>();
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::PrintToString(row.used));
    // Each row gets a new drawing, so earlier rows do not count, while the one control must follow
    // the change of working drawing.
    gzdbHostApplicationServices()->setWorkingDatabase(&NewDrawing());
    stand_in::SetFirstPositionNumber(*WorkingDatabase(), row.firstNumber);
    // The index serves as key, so that a repeated position such as in {2, 1, 2} can be stored
    // twice.
    for (std::size_t i = 0; i < row.used.size(); ++i) Add<Number>(row.used[i], {}, std::to_wstring(i));

    EkIData& data = *control->GetPositionData();
    EXPECT_EQ(RangeOf(data), row.range);
    EXPECT_EQ(ListOf(data), row.used);
    // Only Add may have created a dictionary: asking for position data in an empty drawing must
    // leave it empty.
    EXPECT_EQ(AssociationsDictionary()->numEntries(), row.used.empty() ? 0 : 1);
  }
}

TEST_F(DialogControls, AnAssociationThatDoesNotOpenIsListedWithTheDefaultNumber) {
  // Held open for the whole test, so the control cannot open this association and lists 0 in place
  // of its 5.
  const Opened<Number> busy(Add<Number>(5), GzDb::kForRead);
  Add<Number>(2);
  EXPECT_THAT(ListOf(*ControlOf<Number>()->GetPositionData()), ElementsAre(0, 2));
}

TEST_F(DialogControls, TheDoubleBarControlsPairATypeWithItself) {
  const GzDbObjectId first = Add<Number>(1), second = Add<Number>(2);
  Add<Number>(4);
  const auto numbers = ControlNumbered(2010), tables = ControlNumbered(2011);
  EXPECT_THAT(RangeOf(*numbers->GetPositionData()), ElementsAre(1, 4, 5, 5));
  // Both halves of the pair are the same type, so each number is listed twice. The range above
  // offers 5, not the unused 3.
  EXPECT_THAT(ListOf(*numbers->GetPositionData()), ElementsAre(1, 2, 4, 1, 2, 4));
  EXPECT_EQ(numbers->Merge(first, second), GzDbObjectId());

  const auto nextPositions = [&] {
    return Numbers{dynamic_cast<EkTTabletAsTabletAsCtrl<Number, Number>&>(*numbers).GetNextPosition(),
                   dynamic_cast<EkTTabletAsTabletAsCtrl<Table, Table>&>(*tables).GetNextPosition()};
  };
  Add<Number>(3);
  // There is no table yet, but the table control also answers 5: the next position takes both
  // numbers and tables into account. Once tables reach 9, both controls answer 10.
  EXPECT_THAT(nextPositions(), ElementsAre(5, 5));
  for (int position = 1; position <= 9; ++position) Add<Table>(position);
  EXPECT_THAT(nextPositions(), ElementsAre(10, 10));
  EXPECT_THAT(RangeOf(*tables->GetPositionData()), ElementsAre(1, 9, 10, 10));
}

TEST_F(DialogControls, MergingMovesAndRenumbersAllThatIsObserved) {
  const GzDbObjectId tablet = NewAt<XevrReBarTablet>(5)->objectId();
  const GzDbObjectId net = NewAt<XevrReNet>(5)->objectId();
  // Only the first sector that holds the dropped number is to change, so {5, 5, 3} ends as {2, 5,
  // 3} and the line below, {3, 5, 5}, as {3, 2, 5}.
  const GzDbObjectId distribution = NewWithSectors<XevrReNetDistribution>({5, 5, 3})->objectId();
  const GzDbObjectId line = NewWithSectors<XevrReNetSideDVarLine>({3, 5, 5})->objectId();
  // Observed by the dropped association but without a 5 in its sectors, so it moves to the kept
  // one unchanged and is not refreshed.
  const GzDbObjectId unrelated = NewWithSectors<XevrReNetSideDConstLine>({3})->objectId();
  const GzDbObjectId pull = NewAt<XevrReNetSidePull>(5)->objectId();
  const GzDbObjectId surface = New<XevrReSurface>()->objectId();
  const Ids observed = {tablet, net, distribution, line, unrelated, pull, surface};
  const GzDbObjectId drop = Add<NetNumber>(5, observed), keep = Add<NetNumber>(2);

  const auto merge = [&] { EXPECT_EQ(ControlOf<NetNumber>()->Merge(keep, drop), keep); };
  // The trace fixes the order: changed net objects are refreshed inside the outer bracket, then
  // the dropped association is erased, and a second bracket opens and closes before the outer one
  // ends.
  EXPECT_THAT(TraceOf(merge, {"BeginChanges", "RefreshEntity", "erase", "EndChanges"}),
              ElementsAre("BeginChanges", "RefreshEntity XevrReNet", "RefreshEntity XevrReNetDistribution",
                          "RefreshEntity XevrReNetSideDVarLine", "erase XevrAsNetNumber", "BeginChanges", "EndChanges",
                          "EndChanges"));

  EXPECT_EQ(PositionOf<XevrReBarTablet>(tablet), 2);
  EXPECT_EQ(PositionOf<XevrReNet>(net), 2);
  EXPECT_EQ(PositionOf<XevrReNetSidePull>(pull), 2);
  EXPECT_THAT(Sectors<XevrReNetDistribution>(distribution), ElementsAre(2, 5, 3));
  EXPECT_THAT(Sectors<XevrReNetSideDLineBase>(line), ElementsAre(3, 2, 5));
  EXPECT_THAT(Sectors<XevrReNetSideDLineBase>(unrelated), ElementsAre(3));
  EXPECT_THAT(All<NetNumber>(), ElementsAre(Stored{L"given2", 2, observed}));
  EXPECT_THAT(All<XevrAsNetTable>(), IsEmpty());
  EXPECT_TRUE(drop.isErased());
  // Seen from the objects, the dropped association must be gone from the reactors and the kept one
  // present exactly once.
  for (const GzDbObjectId id : observed) EXPECT_THAT(ReactorsOf(id), ElementsAre(keep));
}

TEST_F(DialogControls, ASideLineLeavesTheDroppedAssociationAndNoLaterOneOfItsNumber) {
  const GzDbObjectId line = NewWithSectors<XevrReNetSideDVarLine>({5, 5})->objectId();
  const GzDbObjectId keep = Add<NetNumber>(2), drop = Add<NetNumber>(5, {line});
  // A second association of number 5 that also observes the line. Merging must detach the line
  // from the dropped one only, so this one still lists it afterwards.
  Add<NetNumber>(5, {line}, L"later");

  ControlOf<NetNumber>()->Merge(keep, drop);

  EXPECT_EQ(All<NetNumber>(), (Listing{{L"given2", 2, {line}}, {L"later", 5, {line}}}));
}

TEST_F(DialogControls, MergingAnyOtherTypeRetiesSideLinesAmongTheNetTables) {
  const GzDbObjectId line = NewWithSectors<XevrReNetSideDVarLine>({5})->objectId();
  const GzDbObjectId keep = Add<Table>(2), drop = Add<Table>(5, {line});
  // A net table of the old number that observes the same line, although the merge is asked of
  // another type.
  Add<XevrAsNetTable>(5, {line});

  ControlOf<Table>()->Merge(keep, drop);

  // The net table 5 loses the line but stays, and a new net table for number 2, stored as
  // "XEVR_2", takes it over.
  EXPECT_EQ(All<XevrAsNetTable>(), (Listing{{L"given5", 5, {}}, {L"XEVR_2", 2, {line}}}));
}

TEST_F(DialogControls, AnObjectThatDoesNotOpenIsMovedWithoutANewNumber) {
  const GzDbObjectId tablet = NewAt<XevrReBarTablet>(5)->objectId();
  const GzDbObjectId keep = Add<Number>(2), drop = Add<Number>(5, {tablet});
  // Being open for read keeps the merge from writing a new position. The tablet therefore still
  // says 5, though the kept association 2 now observes it.
  const Opened<XevrReBarTablet> busy(tablet, GzDb::kForRead);

  EXPECT_EQ(ControlOf<Number>()->Merge(keep, drop), keep);

  EXPECT_EQ(busy->m_nPosition, 5);
  EXPECT_THAT(All<Number>(), ElementsAre(Stored{L"given2", 2, {tablet}}));
}

TEST_F(DialogControls, AWrongIdentityOrAMissingServiceChangesNothing) {
  const GzDbObjectId tablet = NewAt<XevrReBarTablet>(5)->objectId();
  const GzDbObjectId keep = Add<Number>(2), drop = Add<Number>(5, {tablet});
  const auto control = ControlOf<Number>();

  // A null id, an object that is no association and an association of another type. Each is
  // refused on either side with a null result, but when both arguments are equal the id comes back
  // as it is.
  for (const GzDbObjectId wrong : {GzDbObjectId(), tablet, Add<Table>(2)}) {
    EXPECT_EQ(control->Merge(keep, wrong), GzDbObjectId());
    EXPECT_EQ(control->Merge(wrong, drop), GzDbObjectId());
    EXPECT_EQ(control->Merge(wrong, wrong), wrong);
  }
  // Must come before the service is unregistered, because the listing itself reaches the
  // dictionaries through that service.
  EXPECT_EQ(All<Number>(), (Listing{{L"given2", 2, {}}, {L"given5", 5, {tablet}}}));

  gzrxUnregisterService(GetServiceName(EkIDbService::kNumber));
  EXPECT_EQ(control->Merge(keep, drop), GzDbObjectId());
  EXPECT_FALSE(drop.isErased());
  // Without the service the control reports the same range as for an empty drawing.
  EXPECT_THAT(RangeOf(*control->GetPositionData()), ElementsAre(-1, 0, 1, 1));
}

TEST_F(DialogControls, DescriptionsAndBarAndSpringPullsAreDrawnAgain) {
  GzDbObjectId tablet;
  {
    const auto description = New<XevrReBarDDesc>();
    Show<XevrEnBarDDesc>(*description);
    const auto opened = NewAt<XevrReBarTablet>(2);
    opened->SetObjectId(description->objectId());
    tablet = opened->objectId();
  }
  const GzDbObjectId keep = Add<Number>(
      2, {tablet, NewShown<XevrReSurfacePull, XevrEnSurfacePull>(2), NewShown<XevrReNet, XevrEnNet>(2),
          NewShown<XevrReBarSpringPull, XevrEnBarSpringPull>(2), NewShown<XevrReNetSidePull, XevrEnNetSidePull>(2)});

  // Merging an association with itself still redraws what it observes. The net and the net side
  // pull also have an ear and an entity, but do not appear in the trace.
  EXPECT_THAT(TraceOf([&] { ControlOf<Number>()->Merge(keep, keep); }, {"RefreshObject", "recordGraphicsModified"}),
              ElementsAre("RefreshObject XevrReBarDDesc", "recordGraphicsModified XevrEnBarDDesc",
                          "RefreshObject XevrReSurfacePull", "recordGraphicsModified XevrEnSurfacePull",
                          "RefreshObject XevrReBarSpringPull", "recordGraphicsModified XevrEnBarSpringPull"));
}

TEST_F(DialogControls, AnExceptionInsideAMergeEndsItsBracketsAndLosesNoObject) {
  const GzDbObjectId line = NewWithSectors<XevrReNetSideDVarLine>({5})->objectId();
  const GzDbObjectId tablet = NewAt<XevrReBarTablet>(5)->objectId();
  const GzDbObjectId keep = Add<Table>(2), drop = Add<Table>(5, {line, tablet});
  const auto control = ControlOf<Table>();

  // The failure strikes after the line was handled and before the tablet was. The line already has
  // number 2 and belongs to the kept association, while the tablet is still with the dropped one,
  // which is not erased; so each object has exactly one observer.
  probes::FailNth(probes::kAllocate, 1);
  EXPECT_THROW(control->Merge(keep, drop), Gzad::ErrorStatus);

  EXPECT_EQ(probes::Borrowed(), 0);
  EXPECT_THAT(Sectors<XevrReNetSideDLineBase>(line), ElementsAre(2));
  EXPECT_EQ(All<Table>(), (Listing{{L"given2", 2, {line}}, {L"given5", 5, {tablet}}}));
}

}  // namespace
