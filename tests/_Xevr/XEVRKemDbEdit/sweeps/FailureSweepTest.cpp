/*
 * Carries out creation, editing, erasure and merging under SweepFailures, which takes a
 * preparation, an operation and a check as closures. The three share local variables by reference:
 * the preparation resets them, the operation records what it reported, and the check compares that
 * report with what the drawing holds. A check must therefore hold whether the operation succeeded,
 * reported a failure or threw.
 */
#include <optional>

#include "tests/_Xevr/XEVRKemDbEdit/sweeps/RegistryTest.h"

namespace {

using testing::IsEmpty;

class FailureSweep : public RegistryTest {
 protected:
  static GzDbObjectId CreateMarked(const Kind& kind, std::int32_t mark) {
    // The mark goes onto the pending data before the append, so an element that is committed
    // already carries it.
    const EditorPtr editor = Begin(kind.type, kind.mode, kTablets);
    SetMark(editor->GetData(), mark);
    return editor->AppendToDatabase();
  }

  static std::int32_t MarkOf(const Kind& kind, GzDbObjectId id) {
    // The temporary editor lives until the end of the full expression, so its data can still be
    // read by Mark.
    return Mark(Edit(kind.type, id, GzDb::kForRead, kind.mode)->GetData());
  }

  static Ids Associations() {
    Ids ids = WorkingDatabase()->objectIds();
    std::erase_if(ids, [](GzDbObjectId id) { return !Opened<XevrAssociation>(id, GzDb::kForRead); });
    return ids;
  }

  // One object of each class that a merge renumbers, all at that position.
  Ids NumberedObjects(std::int32_t position) {
    const EditorPtr editor = Begin(TypeNumberOf<XevrReBarDDesc>());
    const Opened<XevrReCompoundTablet> description(LinkOf(editor->AppendToDatabase()), GzDb::kForRead);
    const Opened<XevrReBarTablet> tablet(description->GetIdVector().at(0), GzDb::kForWrite);
    tablet->m_nPosition = position;
    // The order matters: SweepMerge compares this list with ObservedBy as a sequence, and the test
    // of the labels takes the tablet from the front.
    return {tablet->objectId(), NewAt<XevrReBarPull>(position)->objectId(), NewAt<XevrReNet>(position)->objectId(),
            NewWithSectors<XevrReNetDistribution>({position})->objectId(),
            NewWithSectors<XevrReNetSideDVarLine>({position})->objectId()};
  }

  template <class T>
  void SweepMerge() {
    SCOPED_TRACE(TypeNumberOf<T>());
    Ids objects;
    GzDbObjectId keep, drop;
    std::optional<GzDbObjectId> merged;  // Nothing when the merge threw.
    const auto prepare = [&] {
      objects = NumberedObjects(5);
      keep = Add<T>(2);
      drop = Add<T>(5, objects);
      // Without the reset, a merge that throws would leave the result of an earlier round for the
      // check to read.
      merged.reset();
    };
    const auto check = [&] {
      // An empty optional equals no id, so after a throw the dropped association must still stand.
      EXPECT_EQ(drop.isErased(), merged == keep);
      if (!merged) return;
      EXPECT_THAT(*merged, testing::AnyOf(keep, GzDbObjectId()));
      // All have moved, or none.
      const bool moved = drop.isErased() || ObservedBy(drop).empty();
      // A null result leaves both outcomes open. If the merge failed after the move, the dropped
      // one stands but observes nothing, and the kept one must list all five objects; if it failed
      // before, the kept one lists none.
      EXPECT_EQ(ObservedBy(keep), moved ? objects : Ids());
      EXPECT_EQ(ObservedBy(drop), moved ? Ids() : objects);
    };
    SweepFailures(
        prepare, [&] { merged = ControlOf<T>()->Merge(keep, drop); }, check);
  }
};

TEST_F(RegistryTest, EveryFactoryStandsAndAllButThoseOfAssociationsOfferAnEditor) {
  std::set<std::int32_t> withEditor;
  // An editor class gives a kind of its own, so one type may come up several times; the set counts
  // it once.
  for (const Kind& kind : AllKinds()) withEditor.insert(kind.type);
  EXPECT_EQ(EkEdFactoryMapSingleton::Instance().size(), 76u);
  EXPECT_EQ(withEditor.size(), 68u);
}

TEST_F(FailureSweep, AnElementIsWholeOrReportedAsFailed) {
  for (const Kind& kind : AllKinds()) {
    SCOPED_TRACE(kind);
    const std::string whole = Outline(CreateMarked(kind, 7));
    std::optional<GzDbObjectId> id;  // Nothing when the commit threw.
    const auto check = [&] {
      // These checks come before the return below, so they also hold for a commit that threw: an
      // entity in model space is complete, and an observed object knows its association.
      for (const GzDbObjectId entity : ModelSpace()) EXPECT_EQ(Outline(entity), whole);
      for (const GzDbObjectId association : Associations()) {
        for (const GzDbObjectId object : ObservedBy(association)) {
          EXPECT_THAT(ReactorsOf(object), testing::Contains(association));
        }
      }
      if (!id) return;
      if (id->isNull()) {
        EXPECT_THAT(ModelSpace(), IsEmpty());
        EXPECT_THAT(Associations(), IsEmpty());
      } else {
        EXPECT_EQ(Outline(*id), whole);
        EXPECT_EQ(MarkOf(kind, *id), 7);
        EXPECT_THAT(MarksOf(kind.type), testing::ElementsAre(7));
      }
    };
    SweepFailures([&] { id.reset(); }, [&] { id = CreateMarked(kind, 7); }, check);
  }
}

TEST_F(FailureSweep, AnEditOrErasureThatIsReportedHasHappenedAndNoOther) {
  for (const Kind& kind : AllKinds()) {
    SCOPED_TRACE(kind);
    GzDbObjectId id;
    std::string whole;
    bool edited = false, erased = false;
    const auto prepare = [&] {
      id = CreateMarked(kind, 1);
      whole = Outline(id);
      Observe(IdsOf(kind.type).at(0), 1);
      edited = erased = false;
    };
    const auto editAndErase = [&] {
      const EditorPtr editor = NewEditor(kind.type, kind.mode);
      editor->SetObjectId(id);
      // Each flag is stored as soon as its step has reported, so it survives a throw further on.
      edited = editor->Open(GzDb::kForWrite);
      if (edited) SetMark(editor->GetData(), 2);
      editor->RefreshObject();
      editor->RefreshEntity();
      editor->Close(true);
      MarksOf(kind.type);
      // The result is ignored, so Erase may meet an editor that did not open; its own answer must
      // be right then too.
      editor->Open(GzDb::kForWrite);
      erased = editor->Erase();
      editor->Close(true);
    };
    const auto check = [&] {
      ASSERT_EQ(id.isErased(), erased);
      // An erased entity would give the outline "none". Once it is revived, the equal outline
      // shows that its linked parts are there again too.
      if (erased) Opened<GzDbObject>(id, GzDb::kForWrite, /*openErased=*/true)->erase(false);
      EXPECT_EQ(Outline(id), whole);
      EXPECT_EQ(MarkOf(kind, id), edited ? 2 : 1);
    };
    SweepFailures(prepare, editAndErase, check);
  }
}

TEST_F(FailureSweep, AMergeThatIsReportedHasMovedAllAndErasedTheDropped) {
  SweepMerge<XevrAsTabletNumber>();
  SweepMerge<XevrAsTabletTable>();
  SweepMerge<XevrAsSurfaceTabletNumber>();
  SweepMerge<XevrAsSurfaceTabletTable>();
  SweepMerge<XevrAsNetNumber>();
  SweepMerge<XevrAsNetTable>();
}

TEST_F(FailureSweep, LabelsAreRedrawnAlsoWhenTheDroppedAssociationStays) {
  const GzDbObjectId keep = Add<XevrAsNetTable>(2), drop = Add<XevrAsNetTable>(5, {NumberedObjects(5).front()});
  // Set only after both associations exist, so that the erasure it hits is the merge's own: the
  // tablet has moved by then, but the dropped association stays and the result is null.
  probes::FailNth(probes::kErase, 1);
  EXPECT_THAT(TraceOf([&] { EXPECT_TRUE(ControlOf<XevrAsNetTable>()->Merge(keep, drop).isNull()); },
                      {"recordGraphicsModified"}),
              testing::ElementsAre("recordGraphicsModified XevrEnBarDDesc"));
}

}  // namespace
