/*
 * Checks how the records behind symbols keep their values and file them. Layouts is a table of
 * records with what each files when new and which parameter and group belong to its items. One
 * test runs through that table, changes the values by their parameters and reads the result into a
 * second set of blank records, from groups and from the binary stream. Separate tests cover older
 * versions, broken groups, refused parameters, angles under a transformation and a record that
 * gathers numbers.
 */
#include <memory>
#include <numbers>

#include "XEVTSymbolObj/numbering/XevtASymbolNumberData.h"
#include "XEVTSymbolObj/records/XevtASectionPoints.h"
#include "XEVTSymbolObj/records/XevtAStyleDescText.h"
#include "XEVTSymbolObj/records/XevtAStyleRecords.h"
#include "XEVTSymbolObj/records/XevtAStyleSymbolMainDirection.h"
#include "XeVTRoot/XevtADescPoint.h"
#include "tests/_Xevt/XEVTSymbolObj/SymbolTest.h"

namespace {

using std::numbers::pi;
using Records = SymbolTest;

// Typed, because a stream item remembers the type it holds and a plain 0 would make a 32-bit item.
constexpr std::int16_t kShortZero = 0;

// One row for each record: what it files when new, and for each item after the version its parameter and its group.
struct Layout {
  std::shared_ptr<XevtBaseAttribute> record;
  const wchar_t* lqfName;
  Stream fresh;
  // parameters[i] belongs to fresh[i + 1], since item 0 is the version.
  std::vector<std::int32_t> parameters;
  // May be shorter than parameters, when the groups carry only the first values, or empty, when
  // the record is not read from groups in the table test.
  std::vector<std::int16_t> groups{};
};

template <class Record>
const auto New = std::make_shared<Record>;

// Makes new records on each call, so two calls give two independent sets.
std::vector<Layout> Layouts() {
  return {
      {New<XevtAStyleDescText>(),
       L"XEVT_STYLE_DESCTEXT",
       {3, 0, L"", 0, 4.0, L"Standard", 0, 2},
       {2016, 2014, 2015, 2012, 2013, 2041, 2042},
       {91, 1, 92, 40, 2}},
      {New<XevtAStyleDescTablet>(),
       L"XEVT_STYLE_DESCTABLET",
       {1, 0, 0, 8.0, 0},
       {2016, 2020, 2012, 2018},
       {91, 92, 40, 93}},
      {New<XevtAStyleAxis>(),
       L"XEVT_STYLE_AXIS",
       {3, 0, 0, L"", 1, 1, 0, 0},
       {2016, 2018, 2019, 2048, 2049, 2050, 2051},
       {91, 92, 1}},
      {New<XevtAStyleCote>(),
       L"XEVT_STYLE_COTE",
       {3, 0, 0, 0, 0, 1.0, 0, 0},
       {2016, 2021, 2018, 2022, 2012, 2040, 2056},
       {91, 92, 93, 94, 40, 95, 96}},
      {New<XevtAStyleLevel>(),
       L"XEVT_STYLE_LEVEL",
       {2, 0, 0, 0, 1.0, 0, 0, 0},
       {2016, 2021, 2018, 2012, 2040, 2056, 2022},
       {91, 92, 93, 40, 94, 95, 96}},
      {New<XevtAStyleSectionMark>(),
       L"XEVT_STYLE_SECTION_MARK",
       {1, 0, 0, 8.0, 0, L""},
       {2016, 2020, 2012, 2018, 2032},
       {91, 92, 40, 93, 1}},
      {New<XevtAStyleSectionDesc>(),
       L"XEVT_STYLE_SECTION_DESC",
       {1, 0, 0, kShortZero, kShortZero, L""},
       {2016, 2018, 2033, 2034, 2035},
       {91, 92, 70, 71, 1}},
      {New<XevtAStyleHoleSymbol>(),
       L"XEVT_STYLE_HOLESYMBOL",
       {1, 0, 0, 0, 0, 0.2617993877991494, 4.0, true},
       {2016, 2018, 1009, 1010, 2007, 1007, 1008}},
      {New<XevtAStyleHoleCastSymbol>(), L"XEVT_STYLE_HOLECASTSYMBOL", {1, 253, 18, 253, 1}, {2016, 2018, 1009, 1011}},
      {New<XevtAStyleVerticalSectionLine>(),
       L"XEVT_STYLE_VERTICAL_SECTION",
       {1, 1, HardPointer{}, 0, 0},
       {2047, 2057, 2016, 2018}},
      {New<XevtAStyleVerticalSectionJunction>(),
       L"XEVT_STYLE_VERTICAL_SECTION",
       {1, 0, 0, 0, 0, 0.0},
       {2047, 2058, 2016, 2018, 2012}},
      {New<XevtAStyleDescriptionPosition>(), L"XEVT_STYLE_DESCIPTION_POSITION", {1, 0}, {2059}},
      {New<XevtADetailMarkDescPosition>(),
       L"XEVT_STYLE_DETAIL_MARK_DESCIPTION_POSITION",
       {std::uint16_t{1}, 1},
       {2059}},
      {New<XevtASectionMarkPoint>(),
       L"XEVT_SYMBOL_SECTION_MARK",
       {1, GzGePoint3d{}, 0.0, GzGePoint3d{}, 0.0, false},
       {2002, 2007, 2036, 2037, 2039},
       {10, 40, 10, 40, 91}},
      {New<XevtASectionDescPoint>(),
       L"XEVT_SYMBOL_SECTION_DESC",
       {1, GzGePoint3d{}, false, 0.0},
       {2002, 2038, 2007},
       {10, 91, 40}},
  };
}

// Gives the item and the parameter the same new value, one that no other position has, and returns it as a group's.
decltype(GzDbLqfItem::value) Change(StreamItem& item, EkIAttribute& record, std::int32_t parameter, int position) {
  // Writes the value by its parameter and reads it back in the same type. Pointers are left out,
  // since comparing them would compare addresses; the last line reads the text back with TextOf
  // instead.
  const auto set = [&](auto value) {
    EXPECT_TRUE(record.SetValue(parameter, value, kNoIndex)) << parameter;
    if constexpr (!std::is_pointer_v<decltype(value)>) {
      EXPECT_EQ(ValueOf<decltype(value)>(record, parameter), value);
    }
    return value;
  };
  const auto keep = [&item](auto value) { return item.emplace<decltype(value)>(value); };
  // Position 3 gives 13, or 13.5 for a real, so two numbers filed in swapped places would show.
  const std::int32_t number = 10 + position;
  if (std::holds_alternative<std::int32_t>(item)) return keep(set(number));
  // A 16-bit item has a 32-bit parameter, so the value is set wide and then narrowed for the
  // stream and the group.
  if (std::holds_alternative<std::int16_t>(item)) return keep(static_cast<std::int16_t>(set(number)));
  if (std::holds_alternative<double>(item)) return keep(set(number + 0.5));
  if (std::holds_alternative<GzGePoint3d>(item)) return keep(set(GzGePoint3d{number + 0.5, 1, 2}));
  if (std::holds_alternative<HardPointer>(item)) return keep(HardPointer{set(GzDbObjectId::fromRaw(number))}).id;
  // A flag can only be flipped; its parameter and its group carry it as a 32-bit number.
  if (bool* flag = std::get_if<bool>(&item)) return set(std::int32_t{*flag = !*flag});
  set(keep(std::to_wstring(number)).c_str());
  return TextOf(record, parameter);
}

TEST_F(Records, FileTheirParametersInOrderInBothFormats) {
  // This second set advances in step with the rows below and takes in what each changed record
  // files.
  const std::vector<Layout> blanks = Layouts();
  auto blank = blanks.begin();
  for (const Layout& row : Layouts()) {
    SCOPED_TRACE(testing::PrintToString(row.lqfName));
    EXPECT_STREQ(row.record->GetLqfName(), row.lqfName);
    ASSERT_EQ(Written(*row.record), row.fresh);

    Stream changed = row.fresh;
    // What a blank record must file after reading the groups: changed where a group exists and
    // fresh elsewhere. XevtAStyleAxis, for example, has three groups for seven values.
    Stream fromGroups = row.fresh;
    Groups groups{{100, row.lqfName}, {90, 1}};
    for (std::size_t i = 0; i < row.parameters.size(); ++i) {
      const auto value = Change(changed[i + 1], *row.record, row.parameters[i], static_cast<int>(i));
      if (i >= row.groups.size()) continue;
      groups.push_back({row.groups[i], value});
      fromGroups[i + 1] = changed[i + 1];
    }
    EXPECT_EQ(Written(*row.record), changed);

    XevtBaseAttribute& other = *blank++->record;
    if (!row.groups.empty()) {
      EXPECT_EQ(ReadGroups(groups, other), Gzad::eOk);
      EXPECT_EQ(Written(other), fromGroups);
      EXPECT_EQ(ReadGroups({groups[0], {90, 4}}, other), Gzad::eNewerVersion);
      // Of the records read from groups here, XevtAStyleLevel alone also writes them.
      EXPECT_EQ(WrittenGroups(other).empty(), !dynamic_cast<XevtAStyleLevel*>(&other));
    }
    ExpectRefusedWhenCutShort(changed, other);
    EXPECT_EQ(Read(changed, other), Gzad::eOk);

    Stream newer = row.fresh;
    // The version is the first item and has one of two types, so just one of these two lines
    // raises it.
    if (auto* version = std::get_if<std::int32_t>(newer.data())) ++*version;
    if (auto* version = std::get_if<std::uint16_t>(newer.data())) ++*version;
    EXPECT_EQ(Read(newer, other), Gzad::eNewerVersion);
    EXPECT_EQ(Written(other), changed);
  }
}

// Reads two streams into one record, so that a value of the first which survives the second shows
// what an old version leaves alone.
template <class Record>
Stream Upgraded(const Stream& before, const Stream& stored) {
  Record record;
  EXPECT_EQ(Read(before, record), Gzad::eOk);
  EXPECT_EQ(Read(stored, record), Gzad::eOk);
  return Written(record);
}

TEST_F(Records, UpgradeOlderVersions) {
  const Stream text{3, 0, L"", 0, 4.0, L"", 8, 9};
  // Version 1 loses the prefix P and leaves the 8 and 9 of the earlier read, as it has no such
  // items. Version 2 below brings both items, keeps its prefix and turns kind 5 into 0.
  EXPECT_EQ(Upgraded<XevtAStyleDescText>(text, {1, 7, L"P", 1, 2.5, L"T"}), (Stream{3, 7, L"", 1, 2.5, L"T", 8, 9}));
  EXPECT_EQ(Upgraded<XevtAStyleDescText>(text, {2, 7, L"P", 5, 2.5, L"T", 3, 4}),
            (Stream{3, 7, L"P", 0, 2.5, L"T", 3, 4}));

  const Stream axis{3, 0, 0, L"", 9, 9, 9, 9};
  // Missing axis values are set, not left: the four 9s become 0, 1, 0, 0, which also differs from
  // the 1, 1, 0, 0 of a new record.
  EXPECT_EQ(Upgraded<XevtAStyleAxis>(axis, {1, 5, 6, L"L"}), (Stream{3, 5, 6, L"L", 0, 1, 0, 0}));
  EXPECT_EQ(Upgraded<XevtAStyleAxis>(axis, {2, 5, 6, L"L", 7, 8}), (Stream{3, 5, 6, L"L", 7, 8, 0, 0}));

  const Stream cote{3, 0, 0, 0, 0, 1.0, 8, 9};
  // Here the items that an old version lacks stay as they were: version 1 leaves 8 and 9, version
  // 2 only the 9.
  EXPECT_EQ(Upgraded<XevtAStyleCote>(cote, {1, 1, 2, 3, 4, 5.0}), (Stream{3, 1, 2, 3, 4, 5.0, 8, 9}));
  EXPECT_EQ(Upgraded<XevtAStyleCote>(cote, {2, 1, 2, 3, 4, 5.0, 6}), (Stream{3, 1, 2, 3, 4, 5.0, 6, 9}));
  EXPECT_EQ(Upgraded<XevtAStyleLevel>({2, 0, 0, 0, 1.0, 0, 0, 9}, {1, 1, 2, 3, 4.0, 5, 6}),
            (Stream{2, 1, 2, 3, 4.0, 5, 6, 9}));
}

TEST_F(Records, KeepWhatTheyReadBeforeAWrongGroup) {
  const Groups start{{100, L"XEVT_STYLE_COTE"}, {90, 1}, {91, 1}, {92, 2}, {93, 3}, {94, 4}, {40, 5.0}};
  // After group 40 the data ends, goes on with another code, or has the expected code 95 with a
  // text as its value.
  for (const Groups& rest : {Groups{}, Groups{{96, 6}}, Groups{{95, L"text"}}}) {
    XevtAStyleCote cote;
    stand_in::LqfStream filer(start + rest);
    EXPECT_EQ(cote.lqfInFields(&filer), Gzad::eMalformedRecord);
    EXPECT_EQ(filer.errorMessage(), L"\nError: expected group code 95");
    // The item that does not fit stays in the filer, so a later reader can still get it.
    EXPECT_EQ(filer.Unread(), rest.size());
    EXPECT_EQ(Written(cote), (Stream{3, 1, 2, 3, 4, 5.0, 0, 0}));
  }

  stand_in::LqfStream filer(start);
  // The marker names another record, so nothing is consumed and that is no error. The two vertical
  // section records refuse groups outright, and the unread count at the end shows that none of the
  // four calls moved on.
  EXPECT_EQ(XevtAStyleLevel().lqfInFields(&filer), Gzad::eOk);
  EXPECT_EQ(XevtAStyleHoleSymbol().lqfInFields(&filer), Gzad::eOk);
  EXPECT_EQ(XevtAStyleVerticalSectionLine().lqfInFields(&filer), Gzad::eUnsupported);
  EXPECT_EQ(XevtAStyleVerticalSectionJunction().lqfOutFields(&filer), Gzad::eUnsupported);
  EXPECT_EQ(filer.Unread(), start.size());
}

TEST_F(Records, ConvertValuesAndRefuseOtherParameters) {
  XevtAStyleSectionDesc desc;
  // The value is stored in 16 bits: of 0x1FFFF the low 0xFFFF remains, which reads back as -1.
  desc.SetValue(2033, 0x1FFFF, kNoIndex);
  EXPECT_EQ(ValueOf<std::int32_t>(desc, 2033), -1);
  EXPECT_TRUE(desc.SetValue(2035, static_cast<const wchar_t*>(nullptr), kNoIndex));
  EXPECT_EQ(TextOf(desc, 2035), L"");

  XevtAStyleHoleSymbol hole;
  // A flag turns off for -3 and on again for 5, so a nonzero number alone is not enough to set it.
  hole.SetValue(1008, -3, kNoIndex);
  EXPECT_EQ(ValueOf<std::int32_t>(hole, 1008), 0);
  EXPECT_FALSE(hole == XevtAStyleHoleSymbol());
  hole.SetValue(1008, 5, kNoIndex);
  EXPECT_TRUE(hole == XevtAStyleHoleSymbol());

  double real = 7;
  // A wrong type or an unknown parameter is refused, and the caller's 7 stays as it was.
  EXPECT_FALSE(hole.SetValue(2016, 1.0, kNoIndex));
  EXPECT_FALSE(hole.GetValue(2099, real, kNoIndex));
  EXPECT_FALSE(desc.GetValue(2012, real, kNoIndex));
  EXPECT_EQ(real, 7);
  EXPECT_FALSE(XevtAStyleAction().GetValue(2012, real, kNoIndex));
  EXPECT_EQ(real, 0) << "a type that the record does not hold is reset";
  EXPECT_EQ(Written(XevtAStyleAction()), Stream{});
}

TEST_F(Records, MainDirectionFollowsItsLineStyle) {
  const GzDbObjectId linetype = Drawing().continuousLinetypeId();
  // The line style comes first with its own version; the version and values of this record follow,
  // so two versions are filed one after the other.
  const Stream line{1, HardPointer{linetype}, std::int16_t{3}, 25};
  XevtAStyleSymbolMainDirection record;
  EXPECT_TRUE(record.SetValue(2057, linetype, kNoIndex) && record.SetValue(2016, 3, kNoIndex) &&
              record.SetValue(2018, 25, kNoIndex) && record.SetValue(2061, 2, kNoIndex) &&
              record.SetValue(2012, 6.5, kNoIndex));
  EXPECT_EQ(Written(record), (line + Stream{1, 2, 6.5}));

  EXPECT_EQ(Read(line + Stream{1, 4, 1.5}, record), Gzad::eOk);
  // If either version is too new the read is refused, and the 4, 3 and 1.5 of the read before
  // stay.
  EXPECT_EQ(Read(line + Stream{2, 0, 0.0}, record), Gzad::eNewerVersion);
  EXPECT_EQ(Read({2, 1, 0, 0.0}, record), Gzad::eNewerVersion);
  EXPECT_EQ(ValueOf<std::int32_t>(record, 2061), 4);
  EXPECT_EQ(ValueOf<std::int32_t>(record, 2016), 3);
  EXPECT_EQ(ValueOf<double>(record, 2012), 1.5);
}

// A direction of pi/2 with its Y reversed points down, which the section records hold as -pi/2 and
// the description point as 3*pi/2. Turned by a hair more than pi/2 it passes the half circle,
// where both must still give pi and not -pi. Scaling by 0 leaves no direction, and the angle
// becomes 0.
TEST_F(Records, PointsTransformWithTheirAngles) {
  const GzGeVector3d z = GzGeVector3d::kZAxis;
  const struct {
    GzGeMatrix3d matrix;
    double section;
    double description;
  } cases[] = {
      {GzGeMatrix3d::mirroring({}, GzGeVector3d::kYAxis), -pi / 2, 3 * pi / 2},
      {GzGeMatrix3d::rotation(pi / 4, z), 3 * pi / 4, 3 * pi / 4},
      {GzGeMatrix3d::rotation(pi / 2 + 1e-15, z), pi, pi},
      {GzGeMatrix3d::rotation(3 * pi / 4, GzGeVector3d::kXAxis), pi / 2, 3 * pi / 2},
      {GzGeMatrix3d::scaling(0), 0, 0},
  };
  for (const auto& row : cases) {
    XevtASectionMarkPoint mark;
    XevtASectionDescPoint desc;
    XevtADescPoint plain;
    mark.markAngle = mark.textAngle = desc.descAngle = plain.angle = pi / 2;
    mark.markPoint = mark.textPoint = desc.descPoint = plain.point = {1, 2, 0};
    mark.TransformDataBy(row.matrix);
    desc.TransformDataBy(row.matrix);
    plain.TransformDataBy(row.matrix);
    EXPECT_THAT((std::array{mark.markAngle, mark.textAngle, desc.descAngle}),
                testing::Each(testing::DoubleNear(row.section, 1e-9)));
    EXPECT_NEAR(plain.angle, row.description, 1e-9);
    EXPECT_THAT((std::array{mark.markPoint, mark.textPoint, desc.descPoint, plain.point}),
                testing::Each(row.matrix * GzGePoint3d{1, 2, 0}));
  }
}

TEST_F(Records, NumberDataGathersWhatItReads) {
  XevtASymbolNumberData data;
  const Stream stored{1, L"P", 2, std::int16_t{3}, 3, 1, 3};
  EXPECT_EQ(Read(stored, data), Gzad::eOk);
  // A negative count means no numbers and is not an error.
  EXPECT_EQ(Read({1, L"P", 2, std::int16_t{-1}}, data), Gzad::eOk);
  EXPECT_EQ(ReadGroups({{100, L"XEVT_SYMBOL_NUMBER_DATA"}, {90, 1}, {1, L"Q"}, {91, 4}, {70, std::int16_t{1}}, {92, 2}},
                       data),
            Gzad::eOk);
  // Numbers from successive reads are merged, sorted and freed of duplicates: 3, 1, 3 and then 2
  // give 1, 2, 3. The prefix and the kind are those of the last read.
  EXPECT_EQ(Written(data), (Stream{1, L"Q", 4, std::int16_t{3}, 1, 2, 3}));
  ExpectRefusedWhenCutShort(stored, data);

  // Holds 2 to 32768, which is 32767 numbers and the most a 16-bit count can announce. With the 1
  // gathered before, the record ends up with 32768.
  Stream many{1, L"", 0, std::int16_t{32767}};
  for (std::int32_t number = 2; number <= 32768; ++number) many.emplace_back(number);
  ASSERT_EQ(Read(many, data), Gzad::eOk);
  int count = 0;
  EXPECT_TRUE(data.GetParamNum(2031, count));
  EXPECT_EQ(count, 32768);
  StreamFiler filer;
  // One number too many for the count, so the record refuses and writes nothing, not even its
  // version.
  EXPECT_EQ(data.kpfOutFields(&filer), Gzad::eInvalidInput);
  EXPECT_EQ(filer.Items(), Stream{});
}

}  // namespace
