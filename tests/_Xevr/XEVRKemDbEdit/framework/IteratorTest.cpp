/*
 * Tests the data and id iterators that a type's factory creates, using radial area rings as the
 * items. Fill writes marked objects without entities, Walk creates a data iterator for an open
 * mode, and Filter wraps a lambda so that a test can record what it is asked. The tests then
 * compare the items yielded, the calls to the filters and the objects held open. AddFilter is
 * given plain pointers to filters on the stack, so each filter is declared before its iterator and
 * outlives it.
 */
#include <utility>

#include "tests/_Xevr/XEVRKemDbEdit/EditingTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class Item>
class Filter final : public XevrIFilter<Item> {
 public:
  explicit Filter(std::function<bool(Item*)> test) : test_(std::move(test)) {}
  bool Accept(Item* item) override { return test_(item); }

 private:
  std::function<bool(Item*)> test_;
};

class Iterating : public EditingTest {
 protected:
  // Areas with the marks 1 to `count`.
  Ids Fill(std::int32_t count) const {
    Ids ids;
    for (std::int32_t mark = 1; mark <= count; ++mark) ids.push_back(Create(area_, kModeWithoutEntity, mark));
    return ids;
  }
  DataIteratorPtr Walk(GzDb::OpenMode mode) const { return DataIteratorPtr(Factory(area_).CreateDataIterator(mode)); }

  const std::int32_t area_ = TypeNumberOf<XevrBoRadialAreaRing>();
};

TEST_F(Iterating, AnEmptyDrawingYieldsNothingAndGainsNoSubDictionary) {
  EXPECT_THAT(MarksOf(area_), IsEmpty());
  EXPECT_FALSE(Walk(GzDb::kForWrite)->Next()->HasCurrent());
  EXPECT_FALSE(IdIteratorPtr(Factory(area_).CreateIdIterator())->Next()->HasCurrent());
  EXPECT_TRUE(TypeDictionary(TypeNameOf<XevrBoRadialAreaRing>()).isNull());
}

TEST_F(Iterating, EachFilterIsAskedOnceAndOnlyAboutWhatEarlierOnesAccept) {
  Fill(7);
  std::vector<std::int32_t> askedFirst, askedSecond, yielded;
  // emplace_back returns a reference to the new element, so the lambda records the mark and tests
  // it in one go: mark 3 is stored, then refused because 3 % 2 is 1.
  Filter<EkIData> even([&](EkIData* item) { return askedFirst.emplace_back(Mark(item)) % 2 == 0; });
  Filter<EkIData> notFour([&](EkIData* item) { return askedSecond.emplace_back(Mark(item)) != 4; });

  const DataIteratorPtr walk = Walk(GzDb::kForRead);
  EXPECT_EQ(Mark(walk->GetCurrent()), 1);
  // The walk stands on mark 1, which the first filter refuses, so the current item becomes 2
  // without a call to First.
  EXPECT_EQ(Mark(walk->AddFilter(&even)->AddFilter(&notFour)->GetCurrentItem()), 2);
  // Forgets the calls made while the filters were added, so that the lists cover just the one full
  // walk below.
  askedFirst = askedSecond = {};
  for (walk->First(); walk->HasCurrent(); walk->Next()) {
    yielded.push_back(Mark(walk->GetCurrent()));
    EXPECT_EQ(probes::OpenObjects(), 2) << "the sub-dictionary and one item";
  }
  EXPECT_THAT(yielded, ElementsAre(2, 6));
  EXPECT_THAT(askedFirst, ElementsAre(1, 2, 3, 4, 5, 6, 7));
  // Marks 1, 3, 5 and 7 stop at the first filter. Mark 4 gets past it and is refused here, which
  // leaves 2 and 6.
  EXPECT_THAT(askedSecond, ElementsAre(2, 4, 6));

  walk->First()->ClearFilters();
  // Clearing the filters does not rewind: the walk stays on 2, and the next item is 3, which had
  // been refused before.
  EXPECT_EQ(Mark(walk->GetCurrent()), 2);
  EXPECT_EQ(Mark(walk->Next()->GetCurrent()), 3);
}

TEST_F(Iterating, AnItemStaysOpenUntilTheNextIsAskedFor) {
  Fill(2);
  DataIteratorPtr walk = Walk(GzDb::kForWrite);
  const Lines trace = TraceOf(
      [&] {
        walk->GetCurrent();
        // Asking again closes the item and opens it anew, which accounts for both open and close
        // pairs in the trace. The pointer from this later call is the one to use.
        EkIData* first = walk->GetCurrent();
        walk->Next();
        // Next by itself has closed nothing, so the first item is still open for writing and takes
        // the 5. The second item is not asked for and so is not opened.
        SetMark(first, 5);
        walk.reset();
      },
      {"open", "close"});
  EXPECT_THAT(trace,
              ElementsAre("open XevrBoRadialAreaRing write", "close XevrBoRadialAreaRing",
                          "open XevrBoRadialAreaRing write", "close XevrBoRadialAreaRing", "close GzDbDictionary"));
  EXPECT_THAT(MarksOf(area_), ElementsAre(5, 2));
}

TEST_F(Iterating, AnEntryThatDoesNotOpenYieldsTheDefaultItemButItsOwnIdentity) {
  Ids ids = Fill(3);
  const GzDbObjectId areas = TypeDictionary(TypeNameOf<XevrBoRadialAreaRing>());
  ids.push_back(StoreIn(areas, L"foreign", std::make_unique<XevrFilterData>()));
  // Holding the second object open for writing makes the iterator's own open of it fail, a
  // different cause from the foreign class stored above.
  const Opened<GzDbObject> busy(ids[1], GzDb::kForWrite);

  EXPECT_THAT(MarksOf(area_), ElementsAre(1, kMissing, 3, kMissing));
  EXPECT_EQ(IdsOf(area_), ids);
  const DataIteratorPtr walk = Walk(GzDb::kForRead);
  // Next moves to the busy second entry. The item yielded for it has the right class but a null
  // id, so it is not the stored object.
  const auto* item = dynamic_cast<XevrBoRadialAreaRing*>(walk->Next()->GetCurrent());
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->objectId().isNull());
}

TEST_F(Iterating, ErasingOnTheWaySkipsNoOtherItem) {
  const Ids ids = Fill(4);
  Ids yielded;
  {
    const IdIteratorPtr walk(Factory(area_).CreateIdIterator());
    // The walk already stands on the first item when the third is erased ahead of it. The loop
    // then erases each item while standing on it, after copying its id.
    EXPECT_TRUE(Edit(area_, ids[2], GzDb::kForWrite, kModeWithoutEntity)->Erase());
    for (; walk->HasCurrent(); walk->Next()) {
      EXPECT_TRUE(Edit(area_, yielded.emplace_back(*walk->GetCurrent()), GzDb::kForWrite, kModeWithoutEntity)->Erase());
    }
  }
  EXPECT_THAT(yielded, ElementsAre(ids[0], ids[1], ids[3]));
  EXPECT_THAT(IdsOf(area_), IsEmpty());
}

TEST_F(Iterating, ALongRunOfRefusedItemsIsSkipped) {
  const GzDbObjectId areas =
      StoreIn(ObjectsDictionary(), TypeNameOf<XevrBoRadialAreaRing>(), std::make_unique<GzDbDictionary>());
  GzDbObjectId last;
  for (int i = 0; i < 100'000; ++i) last = StoreIn(areas, std::to_wstring(i), std::make_unique<XevrBoRadialAreaRing>());
  Filter<GzDbObjectId> any([](GzDbObjectId*) { return true; });
  Filter<GzDbObjectId> onlyLast([&](GzDbObjectId* id) { return *id == last; });

  const IdIteratorPtr walk(Factory(area_).CreateIdIterator());
  // One request passes 99,999 refused items, so a step that called itself for each refusal would
  // risk exhausting the stack.
  EXPECT_EQ(*walk->AddFilter(&any)->AddFilter(&onlyLast)->GetCurrent(), last);
  // The sub-dictionary alone is open, because walking over ids opens no items.
  EXPECT_EQ(probes::OpenObjects(), 1);
  EXPECT_FALSE(walk->Next()->HasCurrent());
}

}  // namespace
