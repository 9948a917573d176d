/*
 * Checks how template drawings and their parts are written to and read from drawing data, in the
 * current format and in older ones. The expected streams are put together from small helpers:
 * Record and Part set the data of the base class and a version before the members, while View and
 * Numbered supply the repeated pieces. The tests for old versions read such a stream into a new
 * object and compare its fields, or what it writes afterwards, with the expected result. Damaged
 * data and versions that are too new have to be refused without a half-finished upgrade.
 */
#include <algorithm>

#include "XEVXStyles/XevxDictTemplateDrawing.h"
#include "tests/_Xevx/XEVXStyles/TemplateTest.h"
#include "tests/support/DamagedStreams.h"

namespace {

using testing::ElementsAre;
using Version = std::int16_t;

// Plain numbers serve as identities where a test only compares them and opens nothing.
constexpr GzDbObjectId Id(std::int32_t number) { return GzDbObjectId::fromRaw(number); }
constexpr HardPointer Pointer(std::int32_t number) { return {Id(number)}; }

Stream Record(Version version, const Stream& members) {
  // The share of the base class comes from its own writer, so only the version and the members are
  // spelled out by hand.
  return WrittenBy<XevxObject>(XevxObject()) + Stream{version} + members;
}

// An XevxDbObject without fields.
Stream Part(Version version, const Stream& members) {
  return WrittenBy<XevxDbObject>(XevxTd3dViews()) + Stream{version} + members;
}

Stream View(std::int32_t view, std::int32_t scale) {
  // The 8 counts the pairs of field number and value that follow, 1500 to 1507. The version of the
  // view itself comes after them.
  return WrittenBy<XevxObject>(XevxObject()) + Stream{std::uint16_t{8}, 1500, view, 1501, scale, 1502, 0.0, 1503, 1} +
         Stream{1504, 1, 1505, 0, 1506, 0, 1507, 0, Version{1}};
}

// `each(1)` to `each(count)`, one after the other.
Stream Numbered(int count, const std::function<Stream(int)>& each) {
  // The recursion puts the shorter sequence first, so the pieces come out in rising order, and a
  // count of zero gives an empty stream.
  return count == 0 ? Stream() : Numbered(count - 1, each) + each(count);
}

TEST_F(TemplateTest, ANewTemplateFilesItsDefaults) {
  // New lines refer to the continuous line type of the current drawing, so the expected identity
  // has to be asked for at run time.
  const HardPointer any{Drawing().continuousLinetypeId()};
  const Stream surround = Record(1, {0.0, 0.0, 2.0, 0.0});
  const Stream presentation = Record(2, Stream{any, 0, -1, true, any, 0, -1, any, 0, -1, true, L"SOLID", 0, 1.0} +
                                            Stream{any, 0, -1, 0, any, 0, -1, false});
  const Stream profile = Record(6, {100.0, true, true, 100.0, 0, L"", L"", L"", 0, 20, HardPointer{}});
  const Stream views = Part(1, View(1, 50) + View(1, 50) + View(1, 50) + View(1, 50));
  const auto twelve = [](const Stream& stream) { return Numbered(12, [&](int) { return stream; }); };

  const Stream own = {std::uint16_t{1}, 3000, L"Standard", Version{1}};
  // The drawing's single field, its name, comes before its version. The five parts follow in the
  // order of their attributes, 1500 to 1504.
  EXPECT_EQ(Written(XevxTemplateDrawing()), WrittenBy<XevxObject>(XevxObject()) + own + Part(6, twelve(surround)) +
                                                Part(2, presentation) + Part(5, twelve(profile)) + Part(1, {}) +
                                                Part(5, twelve(views)));
  const XevxDictTemplateDrawing dictionary;
  EXPECT_EQ(Written(dictionary), WrittenBy<XevxDbDictionary>(dictionary) + Stream{Version{1}});
}

TEST_F(TemplateTest, ChangedFieldsAreSavedWithTheDrawing) {
  auto created = std::make_unique<XevxTemplateDrawing>();
  EXPECT_EQ(NameOf(*created), L"Standard");
  // The empty path leads to the drawing itself rather than to one of its parts.
  EXPECT_TRUE(At(*created, {}).SetValue(3000, 3000, L"Walls"));
  const GzDbObjectId dictionary = Store(L"TEMPLATE_DRAWINGS", std::make_unique<XevxDictTemplateDrawing>());
  {
    // The enclosing block ends before the save, so that the dictionary and the drawing are no
    // longer held open by then.
    const auto stored = StoreAt(*Opened<GzDbDictionary>(dictionary, GzDb::kForWrite), L"Walls", std::move(created));
    // The path goes from the layout, 1504, to its slot 0, 1508, and on to the first view there,
    // 1515.
    EXPECT_TRUE(At(*stored, {1504, 1508, 1515}).SetValue(3000, 1501, 25));
  }
  SaveAndReload();

  XevxDictTemplateDrawing* templates = nullptr;
  Opened<GzDbDictionary>(Drawing().namedObjectsDictionaryId(), GzDb::kForRead)
      ->getAt(L"TEMPLATE_DRAWINGS", templates, GzDb::kForRead);
  ASSERT_NE(templates, nullptr);
  GzDbObjectId id;
  Opened<XevxDictTemplateDrawing>(templates)->getAt(L"Walls", id);
  const Opened<XevxTemplateDrawing> read(id, GzDb::kForRead);
  ASSERT_TRUE(read);
  EXPECT_EQ(NameOf(*read), L"Walls");
  EXPECT_EQ(FieldOf<int>(At(*read, {1504, 1508, 1515}), 1501), 25);
  // The neighbouring view still has the default, so the change reached one view only.
  EXPECT_EQ(FieldOf<int>(At(*read, {1504, 1508, 1516}), 1501), 50);
  EXPECT_EQ(At<XevxTdGraphicPresentation>(*read, {1501}).record.line7.linetype, Drawing().continuousLinetypeId());
}

TEST_F(TemplateTest, GraphicPresentationReadsBothVersions) {
  const Stream members = Stream{Pointer(1), 11, 12, false, Pointer(2), 21, 22, Pointer(3), 31, 32, true} +
                         Stream{L"DOTS", 5, 5.5, Pointer(6), 61, 62, 63, Pointer(7), 71, 72};
  for (const bool current : {false, true}) {
    XevxTdGraphicPresentation part;
    // Version 2 of the record adds one flag at the end. Version 1 lacks it, and flag4 must then
    // read as false.
    ASSERT_EQ(Read(Part(2, current ? Record(2, members + Stream{true}) : Record(1, members)), part), Gzad::eOk);
    const XevxTdgpData& record = part.record;
    for (const auto& [line, n] :
         {std::pair{record.line1, 1}, {record.line2, 2}, {record.line3, 3}, {record.line6, 6}, {record.line7, 7}}) {
      EXPECT_EQ(std::tie(line.linetype, line.integerA, line.integerB), std::tuple(Id(n), 10 * n + 1, 10 * n + 2));
    }
    EXPECT_EQ(std::tie(record.flag1, record.flag3, record.flag4), std::tuple(false, true, current));
    EXPECT_EQ(std::tie(record.text, record.integer5, record.real5, record.integer6), std::tuple(L"DOTS", 5, 5.5, 63));
  }
  // Version 1 of the part holds no record at all, so everything keeps its default.
  XevxTdGraphicPresentation first;
  EXPECT_EQ(Read(Part(1, {}), first), Gzad::eOk);
  EXPECT_EQ(Written(first), Written(XevxTdGraphicPresentation()));
}

TEST_F(TemplateTest, AProfilesViewsRecordReadsEveryVersion) {
  const Stream head = {1.5, false, true, 2.5};
  // Older versions file three flags here that have no place in the record any more. They must
  // still be read over, or all later members would shift.
  const Stream dropped = {true, false, true};
  const Stream middle = {1, L"a", L"b", L"c", 2, 3};
  const Stream style = {Pointer(9)};
  const Stream none = {HardPointer{}};
  // Here `filed` is what a version stores after the head, and `read` is what the record must write
  // afterwards as version 6. In version 1 the three flags and the 77 are skipped, the 1 becomes
  // integer1, and the rest takes the defaults: empty texts, 0, 20 and a null style.
  const struct {
    Version version;
    Stream filed;
    Stream read;
  } cases[] = {
      {1, dropped + Stream{77, 1}, Stream{1, L"", L"", L"", 0, 20} + none},
      {2, dropped + Stream{1, L"a", L"b"}, Stream{1, L"a", L"b", L"", 0, 20} + none},
      {3, dropped + middle, middle + none},
      {4, dropped + middle + dropped, middle + none},
      {5, dropped + middle + dropped + style, middle + style},
      {6, middle + style, middle + style},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.version);
    XevxTdpvParams record;
    EXPECT_EQ(Read(Record(row.version, head + row.filed), record), Gzad::eOk);
    EXPECT_EQ(Written(record), Record(6, head + row.read));
    EXPECT_EQ(std::tie(record.real1, record.flag1, record.integer1), std::tuple(1.5, false, 1));
    EXPECT_EQ(record.text1, row.version >= 2 ? L"a" : L"");
  }
}

// A version of a part with twelve slots: how many it files, and which of those each slot then holds, counting from 1.
struct SlotCase {
  Version version;
  int count;
  // Zero and negative entries stand for slots that the version does not file; the tests say what
  // such a slot must hold.
  std::array<int, 12> places;
};

TEST_F(TemplateTest, ElementSurroundReadsEveryVersion) {
  // A kept slot has the defaults 0, 0, 2, 0, which is just what record(0) builds, so it needs no
  // case of its own below.
  constexpr int kKept = 0;
  // Slots 10 and 11 get four zeros instead of the defaults when a version does not file them.
  // Version 5 files slot 10, which leaves only slot 11 to be zeroed.
  constexpr int kZeros = -1;
  // The order of filing differs from that of the slots. In version 2 the first record goes to slot
  // 2 and the fourth to slot 0.
  const SlotCase cases[] = {
      {1, 0, {kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept, kZeros, kZeros}},
      {2, 6, {4, 2, 1, 6, kKept, 3, 5, kKept, kKept, kKept, kZeros, kZeros}},
      {3, 9, {4, 2, 1, 6, 7, 3, 5, 8, 9, kKept, kZeros, kZeros}},
      {4, 10, {4, 2, 1, 6, 7, 3, 5, 8, 9, 10, kZeros, kZeros}},
      {5, 11, {4, 2, 1, 6, 7, 3, 5, 8, 9, 10, 11, kZeros}},
      {6, 12, {4, 2, 1, 6, 7, 3, 5, 8, 9, 10, 11, 12}},
  };
  const auto record = [](int n) { return Record(1, {1.0 * n, 0.0, 2.0, 0.0}); };
  for (const auto& [version, count, places] : cases) {
    XevxTdElementSurround part;
    ASSERT_EQ(Read(Part(version, Numbered(count, record)), part), Gzad::eOk);
    for (std::size_t slot = 0; slot < 12; ++slot) {
      EXPECT_EQ(Written(part.slots[slot]), places[slot] == kZeros ? Record(1, Stream(4, 0.0)) : record(places[slot]))
          << "version " << version << ", slot " << slot;
    }
  }
}

TEST_F(TemplateTest, ProfilesViewsReadEveryVersion) {
  // Slot 8 is filed last and only since version 5, so the ninth record goes to slot 9 in every
  // version that has one.
  const SlotCase cases[] = {
      {1, 0, {}},
      {2, 9, {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 0, 0}},
      {3, 10, {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10, 0}},
      {4, 11, {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10, 11}},
      {5, 12, {1, 2, 3, 4, 5, 6, 7, 8, 12, 9, 10, 11}},
  };
  // The record's number is kept in integer1. A slot that was not filed shows the default there, 0.
  const auto record = [](int n) { return Record(6, {1.0, true, true, 1.0, n, L"", L"", L"", 0, 0, HardPointer{}}); };
  for (const auto& [version, count, places] : cases) {
    XevxTdProfilesViewsParams part;
    ASSERT_EQ(Read(Part(version, Numbered(count, record)), part), Gzad::eOk);
    std::array<int, 12> read{};
    std::ranges::transform(part.slots, read.begin(), &XevxTdpvParams::integer1);
    EXPECT_EQ(read, places) << "version " << version;
  }
}

TEST_F(TemplateTest, DrawingsLayoutReadsEveryVersion) {
  constexpr int kKept = 0;
  constexpr int kUpgraded = -1;
  const SlotCase cases[] = {
      {1, 6, {4, 2, 1, 6, kKept, 3, 5, kKept, kUpgraded, kKept, kKept, kUpgraded}},
      {2, 9, {4, 2, 1, 6, 7, 3, 5, 8, kUpgraded, 9, kKept, kUpgraded}},
      {3, 10, {4, 2, 1, 6, 7, 3, 5, 8, kUpgraded, 9, 10, kUpgraded}},
      {4, 11, {4, 2, 1, 6, 7, 3, 5, 8, kUpgraded, 9, 10, 11}},
      {5, 12, {4, 2, 1, 6, 7, 3, 5, 8, 12, 9, 10, 11}},
  };
  // The scale of the first view carries the number: the third set has 53. With n = 0 it is the
  // default 50, which matches a kept slot.
  const auto views = [](int n) { return Part(1, View(1, 50 + n) + View(1, 50) + View(1, 50) + View(1, 50)); };
  // Slots 8 and 11, where a version lacks them, have 1, 2, 0, 0 in field 1500 of their four views.
  // A new layout has 1 in all of them.
  const Stream upgraded = Part(1, View(1, 50) + View(2, 50) + View(0, 50) + View(0, 50));
  for (const auto& [version, count, places] : cases) {
    XevxTdDrawingsLayout part;
    ASSERT_EQ(Read(Part(version, Numbered(count, views)), part), Gzad::eOk);
    for (std::size_t slot = 0; slot < 12; ++slot) {
      EXPECT_EQ(Written(part.slots[slot]), places[slot] == kUpgraded ? upgraded : views(places[slot]))
          << "version " << version << ", slot " << slot;
    }
  }
}

TEST_F(TemplateTest, DamagedDataIsRefusedAtAnyDepthAndNothingIsUpgraded) {
  XevxTemplateDrawing drawing;
  ExpectRefusesDamage(Written(drawing), drawing);
  XevxDictTemplateDrawing dictionary;
  ExpectRefusesDamage(Written(dictionary), dictionary);

  XevxTdElementSurround surround;
  // Version 2 of the part is an old one, but the record inside is newer than version 1, the
  // current one, and its error must reach the caller.
  EXPECT_EQ(Read(Part(2, Record(2, {})), surround), Gzad::eNewerVersion);
  // The defaults are still there. An upgrade after the failed read would have set this slot to
  // zeros.
  EXPECT_THAT(surround.slots[11].reals, ElementsAre(0, 0, 2, 0));
  XevxTdDrawingsLayout layout;
  // The same holds one level down: the layout is old enough to be upgraded, but its first set of
  // views is too new.
  EXPECT_EQ(Read(Part(3, Part(2, {})), layout), Gzad::eNewerVersion);
  EXPECT_EQ(Written(layout), Written(XevxTdDrawingsLayout()));
}

}  // namespace
