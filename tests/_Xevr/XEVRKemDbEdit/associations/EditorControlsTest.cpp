/*
 * Checks how controls tie an object to a numbered association, reusing one that has the wanted
 * number or storing a new one in the sub-dictionary of its type. A tie shows on both sides: the
 * association lists the object's id as observed, and the object gains a reactor. Tests usually
 * place some associations with Add, call a control of the fixture, then compare the stored list,
 * in storage order, by key, number and observed ids. Others block an open, take the drawing away
 * or make calls fail, and expect no partial tie.
 */
#include "XEVRKemDbEdit/associations/EkTAssociationCreator.h"
#include "platform/reinforcement/Settings.h"
#include "tests/_Xevr/XEVRKemDbEdit/associations/AssociationTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Number = XevrAsTabletNumber;
using NetNumber = XevrAsNetNumber;

class EditorControls : public AssociationTest {
 protected:
  XevrTTabAssCtrl<Number> numbers_;
  XevrTNetAssCtrl<NetNumber> nets_;
};

TEST_F(EditorControls, ATabletWithoutNumberTakesTheFirstGapAndASecondJoinsIt) {
  // Numbers 1, 2 and 4 are taken, so 3 is the first gap; the table association with 3 is of
  // another type and does not fill it. Positions 0 and -3 both count as no number: the first
  // tablet gets 3, and the third gets 5 because 3 and 4 are gone by then.
  for (const int position : {1, 2, 4}) Add<Number>(position);
  Add<XevrAsTabletTable>(3);
  const auto first = NewAt<XevrReBarTablet>(0), second = NewAt<XevrReBarTablet>(3), third = NewAt<XevrReBarTablet>(-3);

  // The second tablet is tied twice, yet must be listed once under 3.
  for (const auto* tablet : {&first, &second, &third, &second}) numbers_.Associate(tablet->Get());

  EXPECT_EQ(first->m_nPosition, 3);
  EXPECT_EQ(third->m_nPosition, 5);
  EXPECT_EQ(All<Number>(), (Listing{{L"given1", 1, {}},
                                    {L"given2", 2, {}},
                                    {L"given4", 4, {}},
                                    {L"XEVR_3", 3, {first->objectId(), second->objectId()}},
                                    {L"XEVR_5", 5, {third->objectId()}}}));
}

TEST_F(EditorControls, ATakenKeyFallsBackToACountdownAndIsFoundThere) {
  // A key is normally XEVR_ and the number, but XEVR_7 belongs to an association with number 1.
  // XEVR__2 is occupied as well, so the new one ends up as XEVR__1. The second pull still joins
  // it, because the search goes by number and not by key.
  Add<Number>(1, {}, L"XEVR_7");
  Add<Number>(2, {}, L"XEVR__2");
  const auto pull = NewAt<XevrReBarPull>(7), other = NewAt<XevrReBarPull>(7);

  numbers_.Associate(pull.Get());
  numbers_.Associate(other.Get());

  EXPECT_THAT(All<Number>(), ElementsAre(Stored{L"XEVR_7", 1, {}}, Stored{L"XEVR__2", 2, {}},
                                         Stored{L"XEVR__1", 7, {pull->objectId(), other->objectId()}}));
}

TEST_F(EditorControls, AnAssociationWithoutInstanceNameTakesTheCountdown) {
  struct Nameless : Number {
    XEVTString GetInstanceName() const override { return {}; }
  };
  EkTAssociationCreator<Nameless> creator;
  creator.NewItem();
  EXPECT_FALSE(creator.AppendItem().isNull());
  EXPECT_THAT(All<Number>(), ElementsAre(Stored{L"XEVR__0", 0, {}}));
}

TEST_F(EditorControls, AnObjectWithoutDescriptionIsTiedToMinusOne) {
  const auto surface = New<XevrReSurface>();
  EXPECT_EQ(numbers_.SetPositionOf(surface.Get(), 3), -1);
  EXPECT_THAT(TraceOf([&] { numbers_.Associate(surface.Get()); }, {"CreateObject"}), ElementsAre("CreateObject 1"));
  EXPECT_THAT(All<Number>(), ElementsAre(Stored{L"XEVR_-1", -1, {surface->objectId()}}));
}

TEST_F(EditorControls, EarlierTiesStayUntilDisassociateLeavesThemAll) {
  const auto tablet = NewAt<XevrReBarTablet>(1);
  numbers_.Associate(tablet.Get());
  // Changing the position does not undo the tie to 1; the next Associate adds one to 2, which
  // makes two reactors.
  EXPECT_EQ(numbers_.SetPositionOf(tablet.Get(), 2), 2);
  numbers_.Associate(tablet.Get());
  EXPECT_THAT(*tablet->reactors(), SizeIs(2));

  numbers_.Disassociate(tablet.Get());
  // The reactor list exists but is empty here, whereas an object that was never tied has a null
  // one.
  EXPECT_THAT(*tablet->reactors(), IsEmpty());
  EXPECT_EQ(All<Number>(), (Listing{{L"XEVR_1", 1, {}}, {L"XEVR_2", 2, {}}}));
}

TEST_F(EditorControls, ThePlainControlHasOneAssociationForAll) {
  const auto first = NewAt<XevrReNet>(3), second = NewAt<XevrReNet>(4);
  nets_.Associate(first.Get());
  nets_.Associate(second.Get());
  // This control ignores the positions 3 and 4 and uses number 0 for both nets. Its Disassociate
  // removes nothing, so the first net is still listed below.
  nets_.Disassociate(first.Get());
  EXPECT_THAT(All<NetNumber>(), ElementsAre(Stored{L"XEVR_0", 0, {first->objectId(), second->objectId()}}));
  EXPECT_EQ(nets_.GetTypeName(), NetNumber().GetName());
}

TEST_F(EditorControls, OnlyMinusOneAsksTheLibraryForANetsNumber) {
  // Numbering starts at 10, which is taken, so -1 yields 11. The other values are used as given,
  // even 0 and -2.
  stand_in::SetFirstPositionNumber(Drawing(), 10);
  Add<NetNumber>(10);
  const struct {
    std::int32_t given, taken;
  } cases[] = {{-1, 11}, {7, 7}, {0, 0}, {-2, -2}};
  for (const auto& row : cases) {
    const auto net = New<XevrReNet>();
    nets_.AssociateObject(net.Get(), row.given);
    EXPECT_EQ(net->m_nPosition, row.taken);
    EXPECT_EQ(All<NetNumber>().back(), (Stored{L"XEVR_" + std::to_wstring(row.taken), row.taken, {net->objectId()}}));
  }
  // A surface is not a net, so no association is made: the one added first and the four of the
  // loop remain.
  nets_.AssociateObject(New<XevrReSurface>().Get(), 20);
  EXPECT_THAT(All<NetNumber>(), SizeIs(5));
}

TEST_F(EditorControls, EverySectorIsNumberedAndTied) {
  const auto distribution = NewWithSectors<XevrReNetDistribution>({0, 1, 2});
  const auto line = NewWithSectors<XevrReNetSideDVarLine>({0, 4, 0});

  nets_.AssociateObject(distribution.Get(), 4);
  EXPECT_THAT(SectorsOf(*distribution), ElementsAre(4, 4, 4));
  EXPECT_THAT(All<NetNumber>(), ElementsAre(Stored{L"XEVR_4", 4, {distribution->objectId()}}));

  // Sectors that have a number keep it, and the others get the first free one in turn. From {0, 4,
  // 0} the first takes 1, the second stays at 4 and the third takes 2, hence three reactors.
  nets_.AssociateObject(line.Get(), kChoosePosition);
  EXPECT_THAT(SectorsOf(*line), ElementsAre(1, 4, 2));
  EXPECT_THAT(*line->reactors(), SizeIs(3));
}

TEST_F(EditorControls, ASectorLeavesOnlyTheFirstAssociationOfAPositiveNumber) {
  const GzDbObjectId id = NewWithSectors<XevrReNetDistribution>({0, 4, 1})->objectId();
  Add<NetNumber>(0, {id});
  Add<NetNumber>(4, {id}, L"first");
  Add<NetNumber>(4, {id}, L"second");
  Add<NetNumber>(1, {id}, L"one");

  // Sector 0 holds 0, which is not positive, so given0 keeps the object. Sector 1 holds 4 and
  // releases only the first of the two associations with that number. Sector 2 holds 1 and
  // releases the last.
  for (const int sector : {0, 1, 2}) nets_.DisassociateSector(Opened<GzDbObject>(id, GzDb::kForWrite).Get(), sector);

  EXPECT_EQ(All<NetNumber>(),
            (Listing{{L"given0", 0, {id}}, {L"first", 4, {}}, {L"second", 4, {id}}, {L"one", 1, {}}}));
}

TEST_F(EditorControls, ThePathsDifferInReopeningAndBracket) {
  const auto tablet = NewAt<XevrReBarTablet>(1);
  const auto net = New<XevrReNet>();
  const auto distribution = NewWithSectors<XevrReNetDistribution>({0});
  const auto line = NewWithSectors<XevrReNetSideDConstLine>({0});
  // A letter for each call: O opens, D closes a dictionary and C anything else, b observes between B and E.
  const auto steps = [](const std::function<void()>& action) {
    std::string letters;
    for (const std::string& line : TraceOf(action, {"open", "close", "BeginUpdate", "Observe", "EndUpdate"})) {
      // Case tells the calls apart: "Observe" starts with a capital O, while "open" is in lower
      // case.
      letters += line == "close GzDbDictionary" ? 'D' : line[0] == 'O' ? 'b' : static_cast<char>(std::toupper(line[0]));
    }
    return letters;
  };
  const struct {
    const char* name;
    std::function<void()> tie;
    const char *made, *found;
  } cases[] = {
      {"plain", [&] { XevrTAssociationControl<XevrAsNetTable>().Associate(net.Get()); }, "DCObC", "ObCD"},
      {"tablet", [&] { numbers_.Associate(tablet.Get()); }, "DCOBbEC", "CDOBbEC"},
      {"net", [&] { nets_.AssociateObject(net.Get(), 1); }, "DCObC", "ObCD"},
      {"distribution", [&] { nets_.AssociateDistributionSector(distribution.Get(), 0, 2); }, "DCObC", "ObCD"},
      {"side line", [&] { nets_.AssociateSideLineSector(line.Get(), 0, 3); }, "DCOBbEC", "CDObC"},
  };
  // Each tie runs twice: the first run stores an association, the second finds it. Only the end of
  // the trace is compared. In ObCD the found association is observed while the dictionary is still
  // open; in CDOBbEC both are closed first, then the association is reopened and the observing is
  // bracketed.
  for (const auto& row : cases) {
    EXPECT_THAT(steps(row.tie), testing::EndsWith(row.made)) << row.name;
    EXPECT_THAT(steps(row.tie), testing::EndsWith(row.found)) << row.name;
  }
}

TEST_F(EditorControls, AnAssociationThatDoesNotOpenIsNoMatch) {
  // A default association has the number 0.
  Opened<NetNumber> busy(Add<NetNumber>(9), GzDb::kForRead);
  const auto first = New<XevrReNet>(), second = New<XevrReNet>();

  // Asking for 0 would expose a search that takes the unopened association for a default one. A
  // new XEVR_0 must appear, and the plain control then joins it too, passing over given9.
  nets_.AssociateObject(first.Get(), 0);
  nets_.Associate(second.Get());

  EXPECT_EQ(All<NetNumber>(), (Listing{{L"given9", 9, {}}, {L"XEVR_0", 0, {first->objectId(), second->objectId()}}}));

  // Unlike the plain control, this one does remove the tie.
  XevrTTabAssCtrl<NetNumber>().Disassociate(first.Get());
  EXPECT_EQ(All<NetNumber>(), (Listing{{L"given9", 9, {}}, {L"XEVR_0", 0, {second->objectId()}}}));
  EXPECT_THAT(*first->reactors(), IsEmpty());
}

TEST_F(EditorControls, AnEntryThatIsNoDictionaryHoldsNothingAndTakesNothing) {
  StoreAt(*AssociationsDictionary(), Number().GetName(), std::make_unique<XevrReSurface>());
  const auto tablet = NewAt<XevrReBarTablet>(0);
  // Counted after the surface and the tablet exist, so an association that was made but could not
  // be stored would show up as a leak.
  const std::int64_t live = probes::LiveObjects();

  numbers_.Associate(tablet.Get());

  EXPECT_EQ(tablet->reactors(), nullptr);
  EXPECT_EQ(probes::LiveObjects(), live);
  EXPECT_THAT(IdsOf(TypeNumberOf<Number>()), IsEmpty());
}

TEST_F(EditorControls, WithoutDrawingOrServiceNumbersStartAtOneAndNothingIsTied) {
  stand_in::SetFirstPositionNumber(Drawing(), 10);
  const auto tryToTie = [this](const Opened<XevrReBarTablet>& tablet) {
    numbers_.Associate(tablet.Get());
    EXPECT_EQ(tablet->m_nPosition, 1);
    EXPECT_EQ(tablet->reactors(), nullptr);
  };
  const auto first = New<XevrReBarTablet>(), second = New<XevrReBarTablet>();

  gzdbHostApplicationServices()->setWorkingDatabase(nullptr);
  tryToTie(first);
  // The drawing is put back first, so that the second attempt lacks only the service.
  gzdbHostApplicationServices()->setWorkingDatabase(&Drawing());
  gzrxUnregisterService(GetServiceName(EkIDbService::kNumber));
  tryToTie(second);
}

TEST_F(EditorControls, AFailedPlatformCallLeavesNothingOpenAndNoHalfTie) {
  Opened<XevrReBarTablet> tablet;
  bool tied = false;
  int returned = 0, runs = 0;
  SweepFailures([&] { tablet = New<XevrReBarTablet>(); },
                [&] {
                  const Opened<XevrReBarTablet> held = std::move(tablet);
                  // Declared after held, so it runs before the tablet is closed, and also when
                  // Associate throws. The check can then compare the tablet's side of the tie with
                  // the association's side.
                  const ScopeExit note([&] { tied = held->reactors() != nullptr; });
                  numbers_.Associate(held.Get());
                  ++returned;
                },
                [&] {
                  const Listing all = All<Number>();
                  EXPECT_EQ(!all.empty() && !all[0].observed.empty(), tied);
                  ++runs;
                });
  EXPECT_TRUE(tied);
  EXPECT_EQ(runs - returned, 2) << "only the association and its sub-dictionary throw";
}

TEST_F(EditorControls, TyingOpensEachAssociationAFewTimesOnly) {
  constexpr int kCount = 200;
  for (int position = 1; position <= kCount; ++position) Add<Number>(position);
  const auto tablet = New<XevrReBarTablet>();
  // Walking all associations again for each candidate number would take up to 200 * 200 = 40000
  // opens; the bound is 800.
  EXPECT_THAT(TraceOf([&] { numbers_.Associate(tablet.Get()); }, {"open"}), SizeIs(testing::Lt(4 * kCount)));
  EXPECT_EQ(tablet->m_nPosition, kCount + 1);
}

}  // namespace
