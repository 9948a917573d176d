/*
 * Checks the reinforcement objects in a host drawing: their attribute records, links, styles and
 * ties, and how they file themselves. Objects are stored under a key in the drawing's named
 * dictionary with StoreNew and found again with Reopen. The tests then look at what survives
 * truncated data, damaged entries, a save and reload, and several opens of one object. Other tests
 * cover the opener that lends an object already open, and the bar and table style documents, which
 * follow the working drawing.
 */
#include <set>

#include "XEVRKemDbEditRoot/EkServices.h"
#include "XEVRReinf/XevrClasses.h"
#include "XEVRRoot/XevrDbProxy.h"
#include "XEVRStyles/StylDescDoc.h"
#include "XeVTCore/XEVTObjectMaps.h"
#include "platform/reinforcement/Probes.h"
#include "tests/support/HostTest.h"
#include "tests/support/KpfStream.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Turns the class lists into one table, so a class added to a list comes under the filing test
// without further work.
#define CLASS_OF(Class, ...) Class::desc,
constexpr GzRxClass* (*kClasses[])() = {XEVR_TYPES(CLASS_OF) XEVR_DESCRIPTION_STYLES(CLASS_OF)
                                            XEVR_TABLE_STYLES(CLASS_OF)};

class Reinforcement : public HostTest {
 protected:
  // The fill function runs before the object is stored, while it exists in memory alone.
  template <class T>
  GzDbObjectId StoreNew(
      std::wstring_view key, const std::function<void(T&)>& fill = [](T&) {}) {
    auto object = std::make_unique<T>();
    fill(*object);
    return Store(key, std::move(object));
  }

  // Looks the object up by key, because identities taken before a reload belong to the drawing
  // that was replaced. An unknown key leaves the identity null.
  template <class T>
  Opened<T> Reopen(std::wstring_view key, GzDb::OpenMode mode = GzDb::kForRead) {
    GzDbObjectId id;
    Opened<GzDbDictionary>(Drawing().namedObjectsDictionaryId(), GzDb::kForRead)->getAt(key, id);
    return {id, mode};
  }
};

TEST_F(Reinforcement, EveryClassHasItsOwnNumberAndRefusesARecordThatIsCutShort) {
  // These numbers count as taken from the start. An unregistered class name maps to kNoNumber, so
  // its insertion fails as a duplicate would.
  std::set<std::int32_t> numbers = {XEVTObjectMaps::kNoNumber, 422, 423, 424, 425, 426, 427, 2010, 2011};
  for (const auto classOf : kClasses) {
    SCOPED_TRACE(probes::Word(classOf()->name()));
    const std::unique_ptr<GzDbObject> object(GzDbObject::cast(classOf()->create()));
    // The cast to a reference throws if a class does not implement EkIData.
    auto& data = dynamic_cast<EkIData&>(*object);
    EXPECT_TRUE(numbers.insert(GetObjectMaps(kContextReinforcement)->Obj2Num(data.GetName())).second);

    // Text, a point, a style and a size fill the record, so that the cuts below fall into varied
    // data.
    data.SetValue(xevr::kAttrParameters, 1, L"text");
    data.SetValue(xevr::kAttrParameters, 1, GzGePoint3d{1, 2, 3}, kNoIndex, 0);
    if (XevrObject* styled = XevrObject::cast(object.get())) styled->GetDescStyle();
    if (auto* description = XevrReCompoundTablet::cast(object.get())) description->SetSize(2);
    const Stream whole = Written(*object);
    // Drops one item at a time from the end, so each shorter beginning is tried, down to the empty
    // stream. The same object then has to read the whole record and write it back unchanged,
    // despite the failed reads before.
    for (Stream cut = whole; !cut.empty();) {
      cut.pop_back();
      EXPECT_NE(Read(cut, *object), Gzad::eOk);
    }
    EXPECT_EQ(Read(whole, *object), Gzad::eOk);
    EXPECT_EQ(Written(*object), whole);
  }
}

TEST_F(Reinforcement, AttributesKeepValuesApartByItemIndexAndType) {
  XevrReNet net;
  EXPECT_EQ(net.GetAttribute(xevr::kAttrTablet, kNoIndex), nullptr);
  EkIAttribute* record = net.GetAttribute(xevr::kAttrNet, kNoIndex);
  ASSERT_NE(record, nullptr);
  // The indices are set out of order, and each value is 10 plus its index, so a mix-up would show:
  // kNoIndex is -1 and stores 9.
  for (const int index : {2, kNoIndex, 0}) EXPECT_TRUE(record->SetValue(7, 10 + index, index));
  // A real number under the same item and index does not replace the integer 10 stored there.
  EXPECT_TRUE(record->SetValue(7, 0.5, 0));
  EXPECT_FALSE(record->SetValue(1 << 14, 1, kNoIndex));
  EXPECT_FALSE(record->SetValue(7, 1, -2));

  std::vector<std::int32_t> values(4, 99);
  // Index 1 was never set: the call fails and leaves the 99 in its place.
  for (int index = kNoIndex; index < 3; ++index) EXPECT_EQ(record->GetValue(7, values[index + 1], index), index != 1);
  EXPECT_THAT(values, ElementsAre(9, 10, 99, 12));
  int count = 0;
  record->GetParamNum(7, count);
  EXPECT_EQ(count, 3);

  // Item 8 was never set on this object, which existed before the preset, yet it answers with the
  // preset 5.
  probes::PresetValue(XevrReNet::desc(), xevr::kAttrNet, 8, 5);
  EXPECT_TRUE(net.GetValue(xevr::kAttrNet, 8, values[0]));
  EXPECT_EQ(values[0], 5);
  probes::RemoveAttribute(XevrReinforcement::desc(), xevr::kAttrNet);
  EXPECT_EQ(net.GetAttribute(xevr::kAttrNet, kNoIndex), nullptr);
}

TEST_F(Reinforcement, AttributesRefuseDamagedEntries) {
  // A stream holds a count of plain entries, each a key and a value, and then a count of points.
  // Keys must rise, so 16 before 8 and 8 twice are both refused. The complemented key ~8 is
  // followed by an index before its value.
  const struct {
    const char* name;
    Stream stream;
  } cases[] = {
      {"out of order", {2, 16, 1, 8, 1, 0}},
      {"twice the same", {2, 8, 1, 8, 1, 0}},
      {"unknown type", {1, 7, 1, 0}},
      {"index out of range", {1, ~8, INT32_MAX, 1, 0}},
      {"an integer among the points", {0, 1, 8, GzGePoint3d{}}},
  };
  for (const auto& row : cases) {
    XevrAttributes attributes;
    EXPECT_EQ(Read(row.stream, attributes), Gzad::eDamagedData) << row.name;
  }
}

TEST_F(Reinforcement, ValuesLinksStylesAndTiesSurviveTheDrawingFile) {
  // The two points differ by 3 and 4, so the length found after the reload is 5.
  const GzDbObjectId boundary = StoreNew<XevrBoArea>(L"boundary", [](XevrBoArea& area) {
    area.SetValue(xevr::kAttrOutline, xevr::kItemPoint, GzGePoint3d{1, 1, 0}, kNoIndex, 0);
    area.SetValue(xevr::kAttrOutline, xevr::kItemPoint, GzGePoint3d{4, 5, 0}, kNoIndex, 1);
  });
  const GzDbObjectId pullId = StoreNew<XevrReBarPull>(L"pull", [&](XevrReBarPull& pull) {
    XevrDescLenBarSchem style;
    style.SetTextHeight(7);
    pull.CopyDescStyle(&style);
    pull.SetPosition(4);
    pull.GetBoundaryLink().SetObjectId(boundary);
    // The same identity is filed twice, in the link and as a plain value; both must lead to the
    // boundary of the reloaded drawing.
    pull.SetValue(xevr::kAttrParameters, 1, boundary);
    pull.SetValue(xevr::kAttrParameters, 2, L"Ø12");
  });
  // The temporary closes the association at the end of the statement, before the drawing is saved.
  Opened<XevrAssociation>(StoreNew<XevrAsTabletNumber>(L"association"), GzDb::kForWrite)->Observe(pullId);

  SaveAndReload();

  const auto pull = Reopen<XevrReBarPull>(L"pull", GzDb::kForWrite);
  ASSERT_TRUE(pull);
  double length = 0;
  GzDbObjectId id;
  // The length was not stored before the save. It comes from the boundary, reached through the
  // link, and is written into the object, hence the open for writing.
  EXPECT_TRUE(pull->RefreshFromBoundary() && pull->GetValue(xevr::kAttrMeasures, xevr::kItemLength, length));
  EXPECT_EQ(length, 5);
  pull->GetValue(xevr::kAttrParameters, 1, id);
  EXPECT_EQ(id, Reopen<XevrBoArea>(L"boundary")->objectId());
  EXPECT_STREQ(pull->GetAttribute(xevr::kAttrParameters, kNoIndex)->GetValue(2, kNoIndex), L"Ø12");
  EXPECT_EQ(pull->GetPosition(), 4);
  ASSERT_NE(XevrDescLenBarSchem::cast(pull->GetDescStyle()), nullptr);
  EXPECT_EQ(XevrStyle::cast(pull->GetDescStyle())->GetTextHeight(), 7);
  const auto association = Reopen<XevrAssociation>(L"association");
  EXPECT_EQ(*association->GetNotifierIterator()->GetCurrent(), pull->objectId());
  // Observing is filed on both sides: the association lists the bar, and the bar carries the
  // association as a persistent reactor.
  EXPECT_THAT(*pull->reactors(), ElementsAre(GzDbReactorEntry{.persistent = association->objectId()}));
}

TEST_F(Reinforcement, LinksReturnToTheirIdentitiesAtTheLastClose) {
  const GzDbObjectId ear = StoreNew<XevrEarFresh>(L"ear");
  const GzDbObjectId id = StoreNew<XevrReDMulti>(L"multi", [&](auto& multi) { multi.GetEarLink().SetObjectId(ear); });
  XevrEarFresh inMemory;
  Opened<XevrReDMulti> first(id, GzDb::kForRead), second(id, GzDb::kForRead);
  XevrObjectPointerLink& link = first->GetEarLink();
  // Points the link at an object in memory for as long as the owner is open. The copy lies outside
  // the owner, so the last close does not reset it.
  link.SetObject(&inMemory);
  XevrObjectPointerLink copy = link;

  first.Close();
  // The second opening still holds the object, so the link keeps its pointer.
  EXPECT_FALSE(link.IsDbAccessor());
  second.Close();
  EXPECT_TRUE(link.IsDbAccessor());
  EXPECT_EQ(link.GetLinkedId(), ear);
  EXPECT_EQ(copy.GetAccessor()->Open(GzDb::kForRead), &inMemory);
}

TEST_F(Reinforcement, TheOpenerLendsAnOpenObjectOnlyInsideABracket) {
  EkIDbObjectOpener* opener = GetDbService()->GetObjectOpener();
  const GzDbObjectId id = StoreNew<XevrReNet>(L"net");
  const Opened<XevrReNet> net(id, GzDb::kForWrite);
  XevrDbProxy proxy, inner;
  proxy.Register(id, net.Get());
  // The object is already open for writing, so it cannot be opened again, and registering it with
  // the proxy is not enough without BeginUpdate.
  EXPECT_EQ(opener->OpenObject(id, GzDb::kForRead), nullptr);

  opener->BeginUpdate(&proxy);
  // The inner bracket knows no object, yet the one registered with the outer proxy is still lent.
  opener->BeginUpdate(&inner);
  EXPECT_EQ(probes::Borrowed(), 2);
  EXPECT_EQ(opener->OpenObject(id, GzDb::kForWrite), net.Get());
  opener->CloseObject(net.Get());
  opener->EndUpdate(&inner);
  opener->EndUpdate(&proxy);

  // Borrowing and returning must not touch the open count, which is still the single opening
  // above.
  EXPECT_EQ(net->openCount(), 1);
  EXPECT_EQ(opener->OpenObject(id, GzDb::kForRead), nullptr);
  // This bracket was already ended; the surplus call is made on purpose and must be recorded as
  // one misuse.
  opener->EndUpdate(&proxy);
  EXPECT_THAT(probes::TakeMisuse(), SizeIs(1));
}

TEST_F(Reinforcement, EachDrawingHasItsOwnStyles) {
  auto style = std::make_unique<XevrDescDistrEnd>();
  style->SetTextHeight(5);
  DESC_BAR()->SetCurrentDesc(111);
  // The document takes over the released style, which goes to the kind made current just before.
  ASSERT_TRUE(DESC_BAR()->AddStyle(style.release(), L"Large") && DESC_BAR()->SaveToDictionary());

  SaveAndReload();
  DESC_BAR()->SetCurrentDesc(111);
  ASSERT_TRUE(DESC_BAR()->SetCurrentStyl(L"Large"));
  XevrDescDistrEnd copy;
  copy = *XevrDescDistrEnd::cast(DESC_BAR()->GetStyle());
  EXPECT_EQ(copy.GetTextHeight(), 5);

  // Neither another drawing nor none at all knows the saved style, but the built-in table style
  // must be there in both cases.
  for (GzDbDatabase* other : {&NewDrawing(), static_cast<GzDbDatabase*>(nullptr)}) {
    gzdbHostApplicationServices()->setWorkingDatabase(other);
    DESC_BAR()->SetCurrentDesc(111);
    EXPECT_FALSE(DESC_BAR()->SetCurrentStyl(L"Large"));
    DESC_TAB()->SetCurrentDesc(701);
    EXPECT_NE(XevrTableStyleSteel::cast(DESC_TAB()->GetStyle()), nullptr);
    // Kind 111 belongs to the bar document; the table document has no style for it.
    DESC_TAB()->SetCurrentDesc(111);
    EXPECT_EQ(DESC_TAB()->GetStyle(), nullptr);
  }
}

}  // namespace
