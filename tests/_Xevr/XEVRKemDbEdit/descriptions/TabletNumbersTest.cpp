/*
 * Checks which number each tablet gets when a description set is committed, and which associations
 * it joins. A tablet that describes a part of a distribution borrows the number of the first label
 * on the same shape and segment; otherwise it keeps its own number or takes the first free one.
 * The helpers build that situation in order: shapes, labels on their segments, a distribution
 * whose parts refer to the shapes, then a description of it. Commit returns the ties followed by
 * the final positions, so one list shows both the number used and the number kept.
 */
#include <algorithm>

#include "tests/_Xevr/XEVRKemDbEdit/descriptions/DescriptionTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TabletNumbers : public DescriptionTest {
 protected:
  struct Part {
    GzDbObjectId shape;  // Its entity.
    std::int32_t segment;
  };

  // Any element will do as a shape.
  static GzDbObjectId NewShape() { return Create(TypeNumberOf<XevrReSurface>()); }

  static GzDbObjectId NewDistribution(std::initializer_list<Part> parts) {
    const EditorPtr editor = Begin(TypeNumberOf<XevrReDMulti>());
    int index = 0;
    for (const auto& [shape, segment] : parts) {
      editor->GetData()->SetValue(xevr::kAttrParts, xevr::kItemObject, LinkOf(shape), kNoIndex, index);
      // The index moves on only here, so that shape and segment go to the same part.
      editor->GetData()->SetValue(xevr::kAttrParts, xevr::kItemKind, segment, kNoIndex, index++);
    }
    return editor->AppendToDatabase();
  }

  // Labels a segment, and joins no association.
  GzDbObjectId Label(const Part& part, std::int32_t position) const {
    const EditorPtr editor = Describe(part.shape);
    editor->GetData()->SetValue(533, 605, part.segment);
    TabletOf(editor).m_nPosition = position;
    TabletOf(editor).SetValue(300, 1243, 0);
    return editor->AppendToDatabase();
  }

  EditorPtr Describe(GzDbObjectId entity, std::int32_t mode = 0, std::int16_t count = 1) const {
    EditorPtr editor = Begin(type_, mode, count);
    for (std::int16_t i = 0; i < count; ++i) TabletOf(editor, i).SetReinforcementId(entity);
    return editor;
  }

  // Commits, and gives the ties that were made, such as "TabletTable 7", then each tablet's index and position.
  static Lines Commit(const EditorPtr& editor) {
    GzDbObjectId entity;
    Lines lines = TraceOf([&] { entity = editor->AppendToDatabase(); }, {"Observe"});
    const std::size_t start = std::size("Observe XevrAs") - 1;
    // Cuts the 14 characters of "Observe XevrAs" and the observer's class at the end: "Observe
    // XevrAsTabletTable 7 XevrReBarTablet" becomes "TabletTable 7".
    for (std::string& line : lines) line = line.substr(start, line.rfind(' ') - start);
    for (const GzDbObjectId id : TabletIds(entity)) {
      const Opened<XevrReBarTablet> tablet(id, GzDb::kForRead);
      lines.push_back(std::to_string(tablet->m_nTabletIdx) + " holds " + std::to_string(tablet->m_nPosition));
    }
    return lines;
  }
};

TEST_F(TabletNumbers, EachTabletJoinsWhatItAsksForInListOrder) {
  const EditorPtr editor = Begin(type_, kModeManyTablets, 4);
  // Tablet 1 joins nothing and keeps 0. Tablet 2 skips the table, so it takes only number 2, and
  // table 2 stays free for the last tablet.
  TabletOf(editor, 1).SetValue(300, 1243, 0);
  TabletOf(editor, 2).SetValue(300, 1214, 0);
  // The last takes the first number that no table has, although a number association has it.
  EXPECT_THAT(Commit(editor), ElementsAre("TabletTable 1", "TabletNumber 1", "TabletNumber 2", "TabletTable 2",
                                          "TabletNumber 2", "0 holds 1", "1 holds 0", "2 holds 2", "3 holds 2"));
}

TEST_F(TabletNumbers, OnlyNetDescriptionsJoinTheNetAssociations) {
  probes::RemoveAttribute(XevrReBarTablet::desc(), 300);
  EXPECT_THAT(Commit(Begin(604, kModeManyTablets, 3)),
              ElementsAre("TabletTable 1", "TabletNumber 1", "TabletTable 2", "TabletNumber 2", "TabletTable 3",
                          "TabletNumber 3", "0 holds 1", "1 holds 2", "2 holds 3"));
  // Net associations are counted on their own: the first number is 1 again, although the tablet
  // ones have reached 3.
  EXPECT_THAT(Commit(Begin(605)), ElementsAre("NetTable 1", "NetNumber 1", "0 holds 1"));
}

TEST_F(TabletNumbers, ATabletBorrowsTheNumberOfItsShapesFirstLabel) {
  const GzDbObjectId shape = NewShape();
  Label({NewShape(), 2}, 5);
  Label({shape, 1}, 6);
  Label({shape, 2}, 7);
  Label({shape, 2}, 8);
  Label({shape, 3}, 0);
  Label({shape, 3}, 9);
  // Part 0 finds 7, the earlier of its two labels; the 5 is on another shape. Part 1 finds 0
  // first, which lends nothing, so the later 9 is not used. Part 2 has no label.
  const GzDbObjectId distribution = NewDistribution({{shape, 2}, {shape, 3}, {shape, 4}});

  // A borrowed number serves for the ties only: after them the tablet gets back its 0, 3 or 7.
  // Without ties it keeps the borrowed 7. The rows share a drawing, so their order counts: the
  // tablet for part 2 takes the free number 1, which leaves 2 for the one after it.
  const struct {
    std::int32_t part, position, associate;
    Lines outcome;
  } cases[] = {
      {0, 0, 1, {"TabletTable 7", "TabletNumber 7", "0 holds 0"}},
      {0, 3, 1, {"TabletTable 7", "TabletNumber 7", "0 holds 3"}},
      {0, 7, 1, {"TabletTable 7", "TabletNumber 7", "0 holds 7"}},
      {0, 0, 0, {"0 holds 7"}},
      {1, 4, 1, {"TabletTable 4", "TabletNumber 4", "1 holds 4"}},
      {2, 0, 1, {"TabletTable 1", "TabletNumber 1", "2 holds 1"}},
      // A part without a shape must not match the tablets that describe nothing.
      {3, 0, 1, {"TabletTable 2", "TabletNumber 2", "3 holds 2"}},
  };
  Label({{}, 0}, 11);
  for (const auto& row : cases) {
    const EditorPtr editor = Describe(distribution);
    TabletOf(editor).m_nTabletIdx = row.part;
    TabletOf(editor).m_nPosition = row.position;
    TabletOf(editor).SetValue(300, 1243, row.associate);
    EXPECT_EQ(Commit(editor), row.outcome);
  }
}

TEST_F(TabletNumbers, TheBorrowerAmongManyGetsItsOwnNumberBack) {
  const GzDbObjectId shape = NewShape();
  Label({shape, 2}, 7);
  const GzDbObjectId distribution = NewDistribution({{shape, 1}, {shape, 2}, {shape, 3}});
  probes::PresetValue(XevrReBarTablet::desc(), 300, 1214, 0);
  EXPECT_THAT(Commit(Describe(distribution, kModeManyTablets, 3)),
              ElementsAre("TabletNumber 1", "TabletNumber 7", "TabletNumber 2", "0 holds 1", "1 holds 0", "2 holds 2"));

  const EditorPtr editor = Describe(distribution, kModeManyTablets, 2);
  // Giving the old number back changes the tablet after it has joined association 7, which is
  // therefore notified once.
  EXPECT_THAT(TraceOf([&] { editor->AppendToDatabase(); }, {"OnModified"}),
              ElementsAre("OnModified XevrAsTabletNumber 7 XevrReBarTablet"));

  const EditorPtr same = Describe(distribution, kModeManyTablets, 2);
  // Already holds what it would borrow, so there is nothing to give back and no notification.
  TabletOf(same, 1).m_nPosition = 7;
  EXPECT_THAT(TraceOf([&] { same->AppendToDatabase(); }, {"OnModified"}), IsEmpty()) << "it has borrowed nothing";
}

TEST_F(TabletNumbers, ALabelThatIsOpenIsMissedAndOneWithoutSegmentLabelsTheFirst) {
  const GzDbObjectId shape = NewShape();
  const GzDbObjectId label = Label({shape, 2}, 7);
  const GzDbObjectId distribution = NewDistribution({{shape, 0}});
  probes::RemoveAttribute(XevrReBarDDesc::desc(), 533);
  EXPECT_THAT(Commit(Describe(distribution)), testing::Contains("TabletNumber 7"));
  // The search opens tablets for writing, which this reader prevents. The label is passed over and
  // the tablet takes the first free number.
  const Opened<GzDbObject> reader(TabletIds(label).at(0), GzDb::kForRead);
  EXPECT_THAT(Commit(Describe(distribution)), testing::Contains("TabletNumber 1"));
}

TEST_F(TabletNumbers, ACommitWalksTheTabletsOnce) {
  constexpr int kOthers = 50;
  probes::PresetValue(XevrReBarTablet::desc(), 300, 1243, 0);
  CreateMany(kOthers);
  const EditorPtr editor = Describe(NewDistribution({{NewShape(), 0}}));
  const Lines opens = TraceOf([&] { editor->AppendToDatabase(); }, {"open"});
  // One walk opens each of the 50 other tablets once; the margin of 3 is for the set's own tablet.
  // A second walk would give at least 100.
  EXPECT_THAT(std::ranges::count(opens, "open XevrReBarTablet write"),
              testing::AllOf(testing::Ge(kOthers), testing::Le(kOthers + 3)));
}

TEST_F(TabletNumbers, BorrowingBearsAnyFailedCall) {
  GzDbObjectId distribution;
  bool reportedAsFailed = false;
  const auto prepare = [&] {
    const GzDbObjectId shape = NewShape();
    Label({shape, 1}, 7);
    distribution = NewDistribution({{shape, 0}, {shape, 1}});
    reportedAsFailed = false;
  };
  const auto describe = [&] {
    reportedAsFailed = Describe(distribution, kModeManyTablets, 2)->AppendToDatabase().isNull();
  };
  SweepFailures(prepare, describe, [&] {
    if (!reportedAsFailed) return;
    // The three are the shape, its label and the distribution, so a commit reported as failed has
    // added no entity, and no table association either.
    EXPECT_EQ(ModelSpace().size(), 3u);
    EXPECT_THAT(IdsOf(TypeNumberOf<XevrAsTabletTable>()), IsEmpty());
  });
}

TEST_F(TabletNumbers, ACommitLeavesNothingOpenWhileTheEditorLives) {
  for (const std::int32_t mode : {0, kModeManyTablets}) {
    SCOPED_TRACE(mode);
    const std::int16_t count = mode == kModeManyTablets ? 2 : 1;
    EditorPtr editor;
    GzDbObjectId entity;
    const auto prepare = [&] {
      const GzDbObjectId shape = NewShape();
      Label({shape, 1}, 7);
      editor = Describe(NewDistribution({{shape, 1}, {shape, 1}}), mode, count);
      // Cleared for each run, so that a commit that fails cannot be judged by the id of the run
      // before.
      entity = {};
    };
    const auto check = [&] {
      // A set that is reported has been written whole.
      if (!entity.isNull()) {
        EXPECT_THAT(ModelSpace(), testing::Contains(entity));
        EXPECT_EQ(TabletIds(entity).size(), static_cast<std::size_t>(count));
      }
      // Released only now: if the editor went earlier, its destructor could close what the commit
      // had left open and hide it.
      editor.reset();
    };
    SweepFailures(
        prepare, [&] { entity = editor->AppendToDatabase(); }, check);
  }
}

}  // namespace
