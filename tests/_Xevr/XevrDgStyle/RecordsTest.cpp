/*
 * Checks the order and the types in which the style records file their fields, and how they read
 * data of older versions. The layout tests fill a record with telling values, compare what it
 * writes with a stream spelt out item by item, and send that stream through a new record. The
 * later tests build old or cut streams by hand and look at the record after reading, and the last
 * one asks for elements and places that do not exist.
 */
#include <gmock/gmock.h>

#include "XevrDgStyle/XevrDgUtil.h"
#include "tests/support/KpfStream.h"

namespace {

using Version = std::int16_t;

constexpr GzDbObjectId Id(std::int32_t number) { return GzDbObjectId::fromRaw(number); }
// A reference to a style is filed as a hard pointer, which is a stream item of another type than a
// plain number.
constexpr HardPointer Pointer(std::int32_t number) { return {Id(number)}; }

// The record files as the stream, and a new one that reads the stream files the same.
template <class Record>
void ExpectLayout(const Record& record, const Stream& stream) {
  // Comparing streams needs no equality of records. The second round shows that reading takes the
  // fields in the order of writing: two swapped on reading would come out swapped.
  EXPECT_EQ(Written(record), stream);
  Record read;
  EXPECT_EQ(Read(stream, read), Gzad::eOk);
  EXPECT_EQ(Written(read), stream);
}

std::set<GzDbObjectId> IdsOf(auto& record) {
  std::set<GzDbObjectId> ids;
  record.GetAllGzDbObjectIds(ids);
  return ids;
}

// Four rounds give each of up to fourteen flags a pattern of its own.
class DgRecordLayout : public testing::TestWithParam<int> {
 protected:
  // The round picks one bit of the number. Flag 5, binary 0101, is true, false, true, false over
  // the four rounds, and flag 6, binary 0110, is false, true, true, false. Two flags filed in each
  // other's place therefore differ in at least one round.
  static bool Flag(int number) { return (number >> GetParam() & 1) != 0; }
};

INSTANTIATE_TEST_SUITE_P(Flags, DgRecordLayout, testing::Range(0, 4));

TEST_P(DgRecordLayout, SectionsAndViews) {
  XevrDgStyleDataSVP record;
  auto& section = record.SVPDataForTabSection();
  section.length1 = 1.5;
  section.flag2 = Flag(1), section.flag3 = Flag(2), section.flag5 = Flag(3), section.flag7 = Flag(4);
  section.sectionStyle = Id(1), section.axisStyle = Id(2), section.coteStyle = Id(3);
  section.lastFlags = {Flag(5), Flag(6), Flag(7), Flag(8)};
  auto& view = record.SVPDataForTabView();
  view.setting1 = 9, view.length2 = 2.5, view.length7 = 7.5;
  view.title = L"title", view.scaleTitle = L"scale";
  view.textStyle = Id(4), view.axisStyle = Id(5), view.coteStyle = Id(6);
  view.colour.setColorIndex(30);
  view.flag8 = Flag(9), view.flag10 = Flag(10);
  view.lastFlags = {Flag(11), Flag(12), Flag(13), Flag(14)};
  record.SVPDataForCommon().barDescriptionStyle = Id(7);

  // The first version belongs to the whole record; section, view and common part then follow, each
  // with its own. The order of filing is not that of the assignments above: flags stand between
  // the pointers, and length7 closes the view.
  ExpectLayout(record, Stream{Version{2}, Version{1}, 1.5, Flag(1), Flag(2), Pointer(1), Flag(3), Pointer(2), Flag(4),
                              Pointer(3), Flag(5), Flag(6), Flag(7), Flag(8)} +
                           Stream{Version{3}, 9, 2.5, L"title", L"scale", Pointer(4), std::uint16_t{30}, Flag(9),
                                  Pointer(5), Flag(10), Pointer(6), Flag(11), Flag(12), Flag(13), Flag(14), 7.5} +
                           Stream{Version{1}, Pointer(7)});
  EXPECT_EQ(IdsOf(record), (std::set{Id(1), Id(2), Id(3), Id(4), Id(5), Id(6), Id(7)}));
}

TEST_P(DgRecordLayout, LayoutPosition) {
  XevrDgStyleCommonDataDL position;
  position.viewCode = 701, position.scale = 25, position.setting3 = 3, position.setting5 = 5, position.length6 = 6.5;
  position.flag4 = Flag(1), position.flag7 = Flag(2), position.flag8 = Flag(3);
  // In version 2 the view code 701 is read as it stands; only version 1 data has it replaced.
  ExpectLayout(position, {Version{2}, 701, 25, 3, Flag(1), 5, 6.5, Flag(2), Flag(3)});
}

TEST_P(DgRecordLayout, Dimensioning) {
  XevrDgStyleDataD record;
  record.dimensionStyle = Id(1), record.length2 = 2.5, record.length3 = 3.5;
  // Only the last view is filled, so the two blank ones before it show where each view is filed.
  auto& view = record.CDDDataForView(XevrDgStyleDataD::kView2);
  view.setting2 = 2, view.setting3 = 3, view.setting5 = 5, view.setting7 = 7, view.setting8 = 8;
  view.flag1 = Flag(1), view.flag4 = Flag(2), view.flag6 = Flag(3), view.flag9 = Flag(4), view.flag10 = Flag(5);
  const Stream blank = {Version{1}, false, 0, 0, false, 0, false, 0, 0, false, false};
  ExpectLayout(record, Stream{Version{1}, Pointer(1), 2.5, 3.5} + blank + blank +
                           Stream{Version{1}, Flag(1), 2, 3, Flag(2), 5, Flag(3), 7, 8, Flag(4), Flag(5)});
  EXPECT_EQ(IdsOf(record), std::set{Id(1)});
}

TEST_P(DgRecordLayout, Description) {
  XevrDgStyleDataRD record;
  record.flag1 = Flag(1), record.flag4 = Flag(2);
  record.setting2 = 2, record.tableStyle = Id(1), record.descriptionStyle = Id(2);
  auto& view = record.CDDDataForView(XevrDgStyleDataRD::kView3);
  view.lengths = {1.5, 2.5};
  view.settings = {3, 4, 5, 6, 7, 8};
  view.descriptionStyles = {Id(3), Id(4), Id(5), Id(6)};
  // The round brackets matter: they make four null pointers, where braces would list a 4 and one
  // pointer.
  const Stream blank = Stream{Version{1}, 0.0, 0.0, 0, 0, 0, 0, 0, 0} + Stream(4, HardPointer{});
  ExpectLayout(record,
               Stream{Version{1}, Flag(1), 2, Pointer(1), Flag(2), Pointer(2)} + blank + blank + blank +
                   Stream{Version{1}, 1.5, 2.5, 3, 4, 5, 6, 7, 8, Pointer(3), Pointer(4), Pointer(5), Pointer(6)});
  // Id(0) is there because the three blank views hand over their null styles as well.
  EXPECT_EQ(IdsOf(record), (std::set{Id(0), Id(1), Id(2), Id(3), Id(4), Id(5), Id(6)}));
}

TEST(DgRecords, PartsFileTheirElementsInTheirOwnOrder) {
  XevrDgStyleAdjoiningElements adjoining;
  XevrDGStyleSectionViewPrameters sections;
  XevrDgStyleDrawingLayout layout;
  XevrDgStyleDimensioning dimensioning;
  XevrDgStyleReinfDesc description;
  for (const auto type : XevrDgEnums::kWallFirst) {
    // The element's own number serves as its mark, so the marks found in a stream spell out the
    // order of the elements.
    const double mark = static_cast<int>(type);
    adjoining.AEDataForElement(type)->distances[0] = mark;
    sections.SVPDataForElement(type)->SVPDataForTabSection().length1 = mark;
    layout.DLDataForElement(type)->CDDLDataForAlign(XevrDgStyleDataDL::kAlign0).length6 = mark;
    dimensioning.SDDataForElement(type)->length2 = mark;
    description.SDDataForElement(type)->CDDDataForView(XevrDgStyleDataRD::kView0).lengths[0] = mark;
  }
  const auto marks = [](const Stream& stream) {
    std::vector<double> found;
    for (const StreamItem& item : stream) {
      // Lengths that were not set are filed as 0.0 and are skipped, which leaves one mark for each
      // element.
      if (const auto* real = std::get_if<double>(&item); real && *real != 0) found.push_back(*real);
    }
    return found;
  };
  // The section views have an order of their own, beginning with element 2; the other four parts
  // share one that begins with 3.
  EXPECT_THAT(marks(Written(sections)), testing::ElementsAre(2, 4, 3, 5, 11, 7, 6, 9, 10, 12, 14, 15, 8));
  for (const Stream& stream : {Written(adjoining), Written(layout), Written(dimensioning), Written(description)}) {
    EXPECT_THAT(marks(stream), testing::ElementsAre(3, 4, 7, 2, 6, 5, 11, 9, 10, 12, 14, 15, 8));
  }
}

TEST(DgRecords, OlderViewsHaveAColourIndexAndAtFirstAnIntegerLength) {
  const Stream head = {9, 2.5, L"title", L"scale", Pointer(4)};
  const Stream tail = {true, Pointer(5), false, Pointer(6), true, false, false, true};
  const Stream current = Stream{Version{3}} + head + Stream{std::uint16_t{3}} + tail + Stream{12.0};
  // Version 1 files the length as the integer 12 right after the colour; version 2 has it as a
  // real number at the end. Both file the colour as a full integer, of which the low 16 bits
  // count, so 0x10003 gives index 3. All three must come out as the current stream.
  for (const Stream& old :
       {Stream{Version{1}} + head + Stream{3, 12} + tail, Stream{Version{2}} + head + Stream{3} + tail + Stream{12.0},
        Stream{Version{2}} + head + Stream{0x10003} + tail + Stream{12.0}}) {
    XevrDgStyleDataSVPForTabView view;
    EXPECT_EQ(Read(old, view), Gzad::eOk);
    EXPECT_EQ(Written(view), current);
  }
}

TEST(DgRecords, FirstSectionViewDataLeavesTheCommonRecord) {
  XevrDgStyleDataSVP record;
  // Version 1 ends after section and view. The style set here is not in the old stream, so it must
  // still be there after reading.
  record.SVPDataForCommon().barDescriptionStyle = Id(7);
  const Stream old =
      Stream{Version{1}} + Written(record.GetSVPDataForTabSection()) + Written(record.GetSVPDataForTabView());
  EXPECT_EQ(Read(old, record), Gzad::eOk);
  EXPECT_EQ(record.GetSVPDataForCommon().barDescriptionStyle, Id(7));
}

TEST(DgRecords, FirstLayoutDataHasOneViewCodeReplaced) {
  // Each pair holds the code in the stream and the code expected after reading: 701 becomes 706,
  // while 702 stays.
  for (const auto& [filed, read] : {std::pair{701, 706}, {702, 702}}) {
    XevrDgStyleCommonDataDL position;
    EXPECT_EQ(Read({Version{1}, filed, 20, 1, false, 1, 0.0, false, false}, position), Gzad::eOk);
    EXPECT_EQ(position.viewCode, read);
  }
}

TEST(DgRecords, OlderDataThatIsCutShortIsNotUpgraded) {
  XevrDgStyleDataSVPForTabView view;
  // The stream ends just before the colour, which must keep its default.
  EXPECT_EQ(Read({Version{2}, 9, 2.5, L"title", L"scale", Pointer(4)}, view), Gzad::eEndOfFile);
  EXPECT_EQ(view.colour, GzCmColor());
  XevrDgStyleCommonDataDL position;
  EXPECT_EQ(Read({Version{1}, 701, 20}, position), Gzad::eEndOfFile);
  // The code had been read before the data ended, but it has not become 706: the replacement waits
  // until the whole record is read.
  EXPECT_EQ(position.viewCode, 701);
}

TEST(DgRecords, UnknownElementsGiveNullAndUnknownPlacesTheFirst) {
  const XevrDGStyleSectionViewPrameters part;
  // The loop goes beyond both ends of the known numbers, 2 to 15, and also meets the gap at 13.
  for (std::int32_t number = -1; number <= 16; ++number) {
    const bool known = number >= 2 && number <= 15 && number != 13;
    EXPECT_EQ(part.GetSVPDataForElement(XevrDgEnums::ElementType{number}) != nullptr, known) << number;
    EXPECT_EQ(XevrDgUtil::GetDgObjType(XevtElement::Type{number}), known ? number : 0);
  }
  const XevrDgStyleDataDL layout;
  XevrDgStyleDataD dimensioning;
  for (const std::int32_t number : {-1, 4, 7}) {
    // Comparing addresses shows that the very entry of the first place is returned, not one with
    // equal contents.
    EXPECT_EQ(&layout.GetCDDLDataForAlign(XevrDgStyleDataDL::eAlign{number}),
              &layout.GetCDDLDataForAlign(XevrDgStyleDataDL::kAlign0));
  }
  // The views are numbered 0 to 2, so 3 is the first number past the end.
  EXPECT_EQ(&dimensioning.CDDDataForView(XevrDgStyleDataD::eView{3}),
            &dimensioning.CDDDataForView(XevrDgStyleDataD::kView0));
}

}  // namespace
