/*
 * Checks how symbol styles are filed, assigned, kept per drawing and copied between drawings.
 * Styles are addressed by numbers: an attribute number picks a record and a parameter number a
 * value in it. StyleDoc works with the document that DESC_SYMBOL returns for the working drawing,
 * where a kind must be made current before its styles are added or read. StyleCopy adds a second
 * drawing and follows a copied style together with the text styles and line types it refers to.
 * Copying has to leave the source drawing, the working drawing and the number of open objects as
 * they were.
 */
#include <memory>
#include <optional>

#include "XEVTAppSet/XEVTSTDictionary.h"
#include "XEVTSymbolObj/styles/XevtStyleUtilN.h"
#include "XEVTSymbolObj/styles/XevtSymbolData.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleDoc.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyles.h"
#include "XeVTCore/XEVTObjectMaps.h"
#include "XeVTCore/XevtDbScope.h"
#include "tests/_Xevt/XEVTSymbolObj/SymbolTest.h"

namespace {

using Styles = SymbolTest;

// What these records of the style file, one after the other.
Stream RecordsOf(XevtBaseStyle& style, std::initializer_list<std::int32_t> attributes) {
  Stream items;
  for (const std::int32_t attribute : attributes) {
    items = items + Written(dynamic_cast<XevtBaseAttribute&>(*style.GetAttribute(attribute, kNoIndex)));
  }
  return items;
}

// Takes one style through writing, reading, refusal and assignment. The attributes must be listed
// in the order in which the style files them, which is not ascending for all styles: the axis
// files 3002 before 3001.
template <class Style, class Version>
void ExpectFiledAndAssigned(std::int32_t number, Version version, std::initializer_list<std::int32_t> attributes) {
  SCOPED_TRACE(number);
  Style style;
  EXPECT_EQ(GetObjectMaps(kContextCommon)->Obj2Num(style.GetName()), number);
  style.SetUserName(L"Mine");
  for (const std::int32_t attribute : attributes) {
    // Each record gets its own number as a value, under whichever of the two parameters it
    // accepts. Records that were swapped or skipped would then no longer match.
    EXPECT_TRUE(style.SetValue(attribute, 2016, attribute) || style.SetValue(attribute, 2059, attribute));
  }
  const Stream base = WrittenBy<XevtBaseStyle>(style);
  const Stream records = RecordsOf(style, attributes);
  const Stream stored = base + Stream{version} + records;
  EXPECT_EQ(Written(Style(style)), stored);

  Style read;
  ExpectRefusedWhenCutShort(stored, read);
  EXPECT_EQ(Read(stored, read), Gzad::eOk);
  // The cast keeps the width of the version. Adding 1 turns a 16-bit version into an int, which
  // would be a different item in the stream.
  EXPECT_EQ(Read(base + Stream{static_cast<Version>(version + 1)} + records, read), Gzad::eNewerVersion);
  // Here 99 stands where the first record has its own version, so the style's version is accepted
  // and the record is refused.
  EXPECT_EQ(Read(base + Stream{version, 99} + records, read), Gzad::eNewerVersion);
  EXPECT_EQ(Written(read), stored);

  Style assigned;
  assigned = style;
  EXPECT_EQ(RecordsOf(assigned, attributes), records);
  // The records are copied for all styles, but only 4003 and 4004 are expected to take the user
  // name along.
  EXPECT_EQ(assigned.GetUserName(), number == 4003 || number == 4004 ? L"Mine" : L"");
}

TEST_F(Styles, FileAndAssignTheirRecords) {
  ExpectFiledAndAssigned<XevtSymbolStyleAxis>(4000, 1, {3000, 3002, 3001});
  ExpectFiledAndAssigned<XevtSymbolStyleCote>(4001, 1, {3000, 3004});
  ExpectFiledAndAssigned<XevtSymbolStyleSection>(4002, 3, {3008, 3009, 3006, 3007});
  ExpectFiledAndAssigned<XevtSymbolStyleSectionDesc>(4003, 1, {3008, 3009});
  ExpectFiledAndAssigned<XevtSymbolStyleSectionMark>(4004, 1, {3006, 3007});
  ExpectFiledAndAssigned<XevtSymbolStyleHole>(4005, 1, {3013});
  ExpectFiledAndAssigned<XevtSymbolStyleHoleCast>(4006, 1, {3014});
  ExpectFiledAndAssigned<XevtSymbolStyleVerticalSection>(4007, 2, {3006, 3007, 3015, 3016, 3017});
  ExpectFiledAndAssigned<XevtSymbolStylePlateMainDirection>(4008, 1, {3019});
  ExpectFiledAndAssigned<XevtSymbolStyleDetailMark>(4009, std::uint16_t{1}, {3007, 3015, 3017});
  ExpectFiledAndAssigned<XevtSymbolStyleLevel>(4010, 1, {3000, 3020});
}

TEST_F(Styles, UpgradeOlderSections) {
  XevtSymbolStyleSection section;
  Put(section, 3007, 2015, 3);
  Put(section, 3007, 2014, L"P");
  const Stream base = WrittenBy<XevtBaseStyle>(section);
  // The same records are read under both versions. Under version 2 the number kind 3 and prefix P
  // of record 3007 also go to the text that GetDescText returns. Under version 3 that text keeps
  // what its own record says.
  for (const std::int32_t version : {2, 3}) {
    XevtSymbolStyleSection read;
    EXPECT_EQ(Read(base + Stream{version} + RecordsOf(section, {3008, 3009, 3006, 3007}), read), Gzad::eOk);
    EXPECT_EQ(read.GetDescText().numberKind, version == 2 ? 3 : 0);
    EXPECT_EQ(read.GetDescText().prefix, version == 2 ? L"P" : L"");
  }

  XevtSymbolStyleVerticalSection vertical, read;
  Put(vertical, 3016, 2018, 50);
  // Record 3018 is not part of the filed data: the 9 makes no difference to the comparison of the
  // written streams, but assignment below carries it over.
  Put(read, 3018, 2060, 9);
  // Version 1 data ends before record 3017, which must then equal that of a newly made style.
  EXPECT_EQ(Read(base + Stream{1} + RecordsOf(vertical, {3006, 3007, 3015, 3016}), read), Gzad::eOk);
  EXPECT_EQ(Written(read), Written(vertical));
  vertical = read;
  EXPECT_EQ(ValueOf<std::int32_t>(vertical, 3018, 2060), 9);
}

TEST_F(Styles, SectionPartsMoveBothWays) {
  XevtSymbolStyleSection whole, rejoined;
  for (const std::int32_t attribute : {3006, 3007, 3008, 3009}) Put(whole, attribute, 2016, attribute);
  XevtSymbolStyleSectionDesc desc;
  XevtSymbolStyleSectionMark mark;
  desc = whole;
  mark = whole;
  // Both partial styles answer to 3000 for their text record, which is 3009 of the whole style for
  // the description and 3007 for the mark.
  EXPECT_EQ(RecordsOf(desc, {3008, 3000}), RecordsOf(whole, {3008, 3009}));
  EXPECT_EQ(RecordsOf(mark, {3006, 3000}), RecordsOf(whole, {3006, 3007}));
  // Each assignment may replace only its own half. If the second one reset the description
  // records, the rejoined style would differ from the whole.
  rejoined = desc;
  rejoined = mark;
  EXPECT_EQ(Written(rejoined), Written(whole));
}

TEST_F(Styles, HaveTheirStartingValues) {
  const HardPointer continuous{Drawing().continuousLinetypeId()};
  XevtSymbolStyleVerticalSection vertical;
  EXPECT_EQ(RecordsOf(vertical, {3007, 3006}),
            (Stream{3, 255, L"", 1, 5.0, L"STANDARD", 0, 2, 1, 255, 0, 10.0, 0, L"_CLOSEDBLANK"}));
  EXPECT_EQ(RecordsOf(vertical, {3015, 3016, 3017}), (Stream{1, 1, continuous, 255, 0, 1, 0, 0, 1, 30, 5.0, 1, 0}));
  XevtSymbolStylePlateMainDirection plate;
  EXPECT_EQ(RecordsOf(plate, {3019}), (Stream{1, continuous, std::int16_t{253}, 0, 1, 0, 10.0}));
  XevtSymbolStyleDetailMark detail;
  // The line type belongs to a drawing, so the detail mark is given one here. The two styles above
  // took it from the working drawing when they were constructed.
  detail.InitDefaults(&Drawing());
  EXPECT_EQ(Written(detail.GetLine()), (Stream{1, 1, continuous, 2, 0}));
  EXPECT_EQ(detail.GetDescText().colour, 1);

  // Without a working drawing there is no line type to look up, and the pointers must stay null.
  const XevtDbScope none(nullptr);
  EXPECT_TRUE(XevtSymbolStyleVerticalSection().GetLine().linetype.isNull());
  EXPECT_TRUE(XevtSymbolStylePlateMainDirection().GetMainDirection().GetLineStyle().linetype.isNull());
}

TEST_F(Styles, RecordUndoForARecordExceptThoseOfHoles) {
  const auto recordsUndo = [](std::unique_ptr<XevtObject> object, std::int32_t attribute) {
    // The object is stored in the drawing and opened for writing first, so that a change to it can
    // be recorded for undo at all.
    const Opened<XevtObject> opened(Store(std::to_wstring(attribute), std::move(object)), GzDb::kForWrite);
    // Merely asking for a record counts as a change, since the caller may write through the
    // pointer it gets. The hole styles are the exception.
    EXPECT_NE(opened->GetAttribute(attribute, kNoIndex), nullptr);
    return opened->hasUndoMark();
  };
  EXPECT_TRUE(recordsUndo(std::make_unique<XevtSymbolStyleAxis>(), 3002));
  EXPECT_TRUE(recordsUndo(std::make_unique<XevtSymbolData>(), 3010));
  EXPECT_FALSE(recordsUndo(std::make_unique<XevtSymbolStyleHole>(), 3013));
  EXPECT_FALSE(recordsUndo(std::make_unique<XevtSymbolStyleHoleCast>(), 3014));
}

TEST_F(Styles, RecordUndoForAnAssignmentExceptThoseOfHolesAndDetailMarks) {
  // The template lambda keeps the concrete style type, so the assignment below is that style's own
  // operator and not the one of a base class.
  const auto recordsUndo = []<class Style>(const Style& source) {
    const Opened<Style> stored(Store(source.GetName(), std::make_unique<Style>()), GzDb::kForWrite);
    *stored = source;
    return stored->hasUndoMark();
  };
  EXPECT_TRUE(recordsUndo(XevtSymbolStyleAxis()));
  EXPECT_TRUE(recordsUndo(XevtSymbolStyleCote()));
  EXPECT_TRUE(recordsUndo(XevtSymbolStyleLevel()));
  EXPECT_TRUE(recordsUndo(XevtSymbolStyleSection()));
  EXPECT_TRUE(recordsUndo(XevtSymbolStyleVerticalSection()));
  EXPECT_TRUE(recordsUndo(XevtSymbolStylePlateMainDirection()));
  EXPECT_FALSE(recordsUndo(XevtSymbolStyleHole()));
  EXPECT_FALSE(recordsUndo(XevtSymbolStyleHoleCast()));
  EXPECT_FALSE(recordsUndo(XevtSymbolStyleDetailMark()));
}

TEST_F(Styles, UseTheInterchangeFormatEachInItsWay) {
  XevtSymbolStyleLevel level;
  // The quotation marks are part of the class marker and must be there when reading too.
  const Groups header{{100, L"\"XEVT_OBJ_SYMBOL_STYLE_LEVEL\""}, {90, 1}};
  const Groups groups =
      header +
      Groups{{100, L"XEVT_STYLE_LEVEL"}, {90, 2}, {91, 1}, {92, 2}, {93, 3}, {40, 4.5}, {94, 5}, {95, 6}, {96, 7}};
  EXPECT_EQ(ReadGroups(groups, level), Gzad::eOk);
  EXPECT_EQ(WrittenGroups(level), groups);
  // First the style's version is too high, then the version of a record inside it. Both must be
  // reported as newer, not as malformed.
  EXPECT_EQ(ReadGroups({header[0], {90, 2}}, level), Gzad::eNewerVersion);
  EXPECT_EQ(ReadGroups(header + Groups{{100, L"XEVT_STYLE_DESCTEXT"}, {90, 4}}, level), Gzad::eNewerVersion);
  // Code 91 stands where the version with code 90 has to be, so reading stops with a message
  // naming the expected code.
  stand_in::LqfStream noVersion({header[0], {91, 1}});
  EXPECT_EQ(level.lqfInFields(&noVersion), Gzad::eMalformedRecord);
  EXPECT_EQ(noVersion.errorMessage(), L"\nError: expected group code 90 (version)");

  // This style writes its header but none of its records, whereas the axis below reads its records
  // and writes nothing at all.
  EXPECT_EQ(WrittenGroups(XevtSymbolStyleCote()), (Groups{{100, L"\"XEVT_OBJ_SYMBOL_STYLE_COTE\""}, {90, 1}}));
  XevtSymbolStyleAxis axis;
  EXPECT_EQ(ReadGroups({{100, L"\"XEVT_OBJ_SYMBOL_STYLE_AXIS\""},
                        {90, 1},
                        {100, L"XEVT_STYLE_AXIS"},
                        {90, 1},
                        {91, 1},
                        {92, 2},
                        {1, L"L"}},
                       axis),
            Gzad::eOk);
  EXPECT_EQ(axis.GetAxis().linetypeName, L"L");
  EXPECT_EQ(WrittenGroups(axis), Groups{});

  // On the same empty stream the detail mark reports success, while the other two say that they do
  // not support the format.
  stand_in::LqfStream filer;
  EXPECT_EQ(XevtSymbolStyleDetailMark().lqfInFields(&filer), Gzad::eOk);
  EXPECT_EQ(XevtSymbolStyleVerticalSection().lqfInFields(&filer), Gzad::eUnsupported);
  EXPECT_EQ(XevtSymbolStylePlateMainDirection().lqfOutFields(&filer), Gzad::eUnsupported);
}

TEST_F(Styles, SymbolDataFilesTheDefaultName) {
  XevtSymbolData data;
  const Stream base = WrittenBy<GzDbObject>(data);
  EXPECT_EQ(Written(data), (base + Stream{1, 1, L"Standard"}));
  EXPECT_EQ(Read(base + Stream{2, 1, L"New"}, data), Gzad::eNewerVersion);
  EXPECT_EQ(Read(base + Stream{1, 2, L"New"}, data), Gzad::eNewerVersion);
  EXPECT_EQ(ReadGroups(Groups{{100, L"XevtSymbolData"}, {90, 1}} + WrittenGroups(XevtAString(L"Old")), data),
            Gzad::eOk);
  EXPECT_EQ(TextOf(data, 3010, 2001), L"Old");
}

class StyleDoc : public SymbolTest {
 protected:
  static Opened<GzDbDictionary> Dictionary() {
    return Opened(XEVTGetDict(XEVTSTDictionary::desc(), 15, GzDb::kForWrite, 2, WorkingDatabase()));
  }

  template <class Style>
  static GzDbObjectId Save(const Style& style, const wchar_t* name) {
    // The copy is handed over to the document. It gets its object id only by being saved to the
    // dictionary, so both calls must succeed before the id is asked for.
    auto* copy = new Style(style);
    // Styles are added under the current kind, so it has to match the type being saved.
    DESC_SYMBOL()->SetCurrentDesc(Style::kObjectNumber);
    EXPECT_TRUE(DESC_SYMBOL()->AddStyle(copy, name) && DESC_SYMBOL()->SaveToDictionary());
    return copy->objectId();
  }
};

TEST_F(StyleDoc, GivesEachKindItsDefault) {
  // The rows follow the order in which Num2Desc numbers the kinds, with 4007 ahead of 4005. The
  // partial section styles 4003 and 4004 are not kinds of their own and are missing here.
  const struct {
    std::int32_t number;
    const GzRxClass* type;
    const wchar_t* key;
  } kinds[] = {
      {4000, XevtSymbolStyleAxis::desc(), L"XEVT_OBJ_SYMBOL_AXIS_DATA"},
      {4001, XevtSymbolStyleCote::desc(), L"XEVT_OBJ_SYMBOL_COTE_DATA"},
      {4002, XevtSymbolStyleSection::desc(), L"XEVT_OBJ_SYMBOL_SECTION_DATA"},
      {4007, XevtSymbolStyleVerticalSection::desc(), L"XEVT_OBJ_SYMBOL_VERTICAL_SECTION_DATA"},
      {4005, XevtSymbolStyleHole::desc(), L"XEVT_OBJ_SYMBOL_HOLE_DATA"},
      {4006, XevtSymbolStyleHoleCast::desc(), L"XEVT_OBJ_SYMBOL_HOLECAST_DATA"},
      {4008, XevtSymbolStylePlateMainDirection::desc(), L"XEVT_OBJ_SYMBOL_PLATE_MAIN_DIRECTION_DATA"},
      {4009, XevtSymbolStyleDetailMark::desc(), L"XEVT_OBJ_SYMBOL_DETAIL_MARK"},
      {4010, XevtSymbolStyleLevel::desc(), L"XEVT_OBJ_SYMBOL_LEVEL_DATA"},
  };
  XevtSymbolStyleDoc& document = *DESC_SYMBOL();
  int index = 0;
  for (const auto& kind : kinds) {
    EXPECT_EQ(document.Num2Desc(index++), kind.number);
    document.SetCurrentDesc(kind.number);
    EXPECT_EQ(document.GetDefaultStyle()->isA(), kind.type);
    EXPECT_TRUE(Dictionary()->has(kind.key)) << kind.number;
  }
  // Nine kinds occupy indices 0 to 8, so 9 is the first one past the end.
  EXPECT_EQ(document.Num2Desc(9), -1);
  document.SetCurrentDesc(4009);
  EXPECT_EQ(ValueOf<GzDbObjectId>(*document.GetDefaultStyle(), 3015, 2057), Drawing().continuousLinetypeId());
  // An unknown kind falls back to the axis style instead of giving no style.
  document.SetCurrentDesc(4003);
  EXPECT_EQ(document.GetDefaultStyle()->isA(), XevtSymbolStyleAxis::desc());

  // After this call the axis has a default again, but the kind 4001 has none.
  document.SetDefaultStyles();
  EXPECT_EQ(document.GetDefaultStyle()->isA(), XevtSymbolStyleAxis::desc());
  document.SetCurrentDesc(4001);
  EXPECT_EQ(document.GetDefaultStyle(), nullptr);
}

TEST_F(StyleDoc, KeepsTheChosenDefaultWithTheDrawing) {
  Save(XevtSymbolStyleCote(), L"Second");
  DESC_SYMBOL()->SetDefaultStyleName(L"Second");
  SaveAndReload();

  // The reloaded drawing has to be told again which kind is meant before its default can be read.
  DESC_SYMBOL()->SetCurrentDesc(4001);
  EXPECT_EQ(DESC_SYMBOL()->GetDefaultStyle()->GetUserName(), L"Second");
  {
    // While the dictionary is held open for writing, the stored choice cannot be read and the
    // standard style is used. The choice itself is not lost, and the block ends to release the
    // dictionary.
    const auto busy = Dictionary();
    EXPECT_EQ(DESC_SYMBOL()->GetDefaultStyle()->GetUserName(), L"Standard");
  }
  // A default name for which no style exists also leads back to the standard style.
  DESC_SYMBOL()->SetDefaultStyleName(L"Gone");
  EXPECT_EQ(DESC_SYMBOL()->GetDefaultStyle()->GetUserName(), L"Standard");
}

TEST_F(StyleDoc, PassesOverAForeignEntryUnderAKindsKey) {
  // A hole style lies under the key of the axis. It must be passed over without being treated as
  // axis data.
  StoreAt(*Dictionary(), L"XEVT_OBJ_SYMBOL_AXIS_DATA", std::make_unique<XevtSymbolStyleHole>());
  // Starts with some text, so that an output the getter did not touch would be noticed.
  XEVTString name = L"old";
  DESC_SYMBOL()->SetDefaultStyleName(L"New");
  DESC_SYMBOL()->GetDefaultStyleName(name);
  EXPECT_EQ(name, L"");
}

TEST_F(StyleDoc, BelongsToOneDrawingAndNotToTheNextAtItsAddress) {
  const XevtSymbolStyleDoc* first = DESC_SYMBOL();
  std::optional<GzDbDatabase> other;
  const auto documentOfANewDrawing = [&other] {
    // The second emplace destroys the first drawing and builds the next one in the same storage. A
    // document looked up by the drawing's address alone would be mistaken for that of the new
    // drawing.
    const XevtDbScope working(&other.emplace());
    return DESC_SYMBOL();
  };
  const XevtSymbolStyleDoc* second = documentOfANewDrawing();
  EXPECT_NE(second, first);
  EXPECT_NE(documentOfANewDrawing(), second);
  EXPECT_EQ(DESC_SYMBOL(), first);
}

class StyleCopy : public StyleDoc {
 protected:
  template <class Table>
  static GzDbObjectId Define(GzDbDatabase& drawing, const wchar_t* name, auto define) {
    // After a successful add the table owns the record, but it is still open and has to be closed
    // here. Otherwise the check for open objects after copying would count it.
    auto* record = new typename Table::Record;
    record->setName(name);
    define(*record);
    GzDbObjectId id;
    EXPECT_EQ(Opened<Table>(drawing.symbolTableId(Table::desc()), GzDb::kForWrite)->add(id, record), Gzad::eOk);
    record->close();
    return id;
  }
  static void DefineText(GzDbDatabase& drawing, const wchar_t* name, const wchar_t* font) {
    Define<GzDbTextStyleTable>(drawing, name, [font](auto& record) { record.setFont(font); });
  }
  static GzDbObjectId DefineLine(GzDbDatabase& drawing, const wchar_t* name, double dash) {
    return Define<GzDbLinetypeTable>(drawing, name, [dash](auto& record) { record.setDashes({dash, -1}); });
  }

  // The destination's record of that name.
  template <class Table>
  Opened<typename Table::Record> Find(const std::wstring& name) {
    // Stays null when the name is not found. The opened record is then empty, which FontOf reports
    // as missing.
    GzDbObjectId id;
    Opened<Table>(destination_.symbolTableId(Table::desc()), GzDb::kForRead)->getAt(name, id);
    return {id, GzDb::kForRead};
  }
  std::wstring FontOf(XevtBaseStyle& style, std::int32_t attribute) {
    const auto record = Find<GzDbTextStyleTable>(TextOf(style, attribute, 2013));
    return record ? record->font() : L"missing";
  }

  template <class Style>
  Opened<Style> Copied(const Style& style) {
    const GzDbObjectId original = Save(style, L"Mine");
    // Taken after Save, which adds the original to the source drawing itself. From here on the
    // copying may not add or remove anything there.
    const auto objects = Drawing().objectIds();
    const GzDbObjectId id = XevtStyleUtilN::CopyStyle(original, &destination_);
    EXPECT_EQ(id.database(), &destination_);
    EXPECT_EQ(WorkingDatabase(), &Drawing());
    EXPECT_EQ(Drawing().objectIds(), objects);
    // Counted before the copy is opened for the caller, so the expected number is zero.
    EXPECT_EQ(probes::OpenObjects(), 0);
    return {id, GzDb::kForRead};
  }

  GzDbDatabase& destination_ = NewDrawing();
};

TEST_F(StyleCopy, BringsTextStyleAndLineTypeAlong) {
  DefineText(Drawing(), L"Narrow", L"narrow");
  DefineLine(Drawing(), L"Dashed", 5);
  // Names are compared without regard to case, so this line type clashes with Dashed, and its dash
  // of 2 differs from 5. The copied one therefore gets a new name, while the text style has no
  // rival and keeps its own.
  DefineLine(destination_, L"DASHED", 2);
  XevtSymbolStyleAxis axis;
  Put(axis, 3000, 2013, L"Narrow");
  Put(axis, 3002, 2019, L"Dashed");

  const auto copy = Copied(axis);
  ASSERT_TRUE(copy);
  EXPECT_EQ(TextOf(*copy, 3000, 2013), L"Narrow");
  EXPECT_EQ(FontOf(*copy, 3000), L"narrow");
  EXPECT_EQ(TextOf(*copy, 3002, 2019), L"Dashed_1");
  EXPECT_EQ(Find<GzDbLinetypeTable>(L"Dashed_1")->dashes().front(), 5);

  const XevtDbScope working(&destination_);
  EXPECT_TRUE(DESC_SYMBOL()->SetCurrentStyl(L"Mine"));
  EXPECT_EQ(DESC_SYMBOL()->GetStyle(), copy.Get());
  // Copying within one drawing meets the style's own name, so the twin is numbered.
  const Opened<XevtBaseStyle> twin(XevtStyleUtilN::CopyStyle(copy->objectId(), &destination_), GzDb::kForRead);
  ASSERT_TRUE(twin);
  EXPECT_EQ(twin->GetUserName(), L"Mine_1");
}

TEST_F(StyleCopy, TakesThePlaceOfAnUnsavedDefaultThatStaysReadable) {
  XevtSymbolStyleCote cote;
  Put(cote, 3004, 2016, 5);
  const GzDbObjectId original = Save(cote, L"Standard");

  const XevtDbScope working(&destination_);
  XevtSymbolStyleDoc& document = *DESC_SYMBOL();
  document.SetCurrentDesc(4001);
  // This default exists only in memory so far. Keeping the pointer lets the test check that it can
  // still be read after the copy has replaced it.
  XevtBaseStyle* handedOut = document.GetStyleNext();
  // Moves the document on to another kind. Copying a cote style must bring it back to 4001, as
  // GetStyle is expected to return the copy.
  document.SetCurrentDesc(4005);
  document.GetStyleNext();

  const GzDbObjectId id = XevtStyleUtilN::CopyStyle(original, &destination_);
  ASSERT_NE(document.GetStyle(), nullptr);
  EXPECT_EQ(document.GetStyle()->objectId(), id);
  EXPECT_EQ(ValueOf<std::int32_t>(*document.GetDefaultStyle(), 3004, 2016), 5);
  EXPECT_EQ(ValueOf<std::int32_t>(*handedOut, 3004, 2016), 0);
}

TEST_F(StyleCopy, RenamesEachReferenceOnce) {
  DefineText(Drawing(), L"A", L"first");
  // Since A is taken in the destination, the first reference becomes A_1, which is also the old
  // name of the second. Renaming in sequence would then change the first one twice, and both would
  // end at the same font.
  DefineText(Drawing(), L"A_1", L"second");
  DefineText(destination_, L"A", L"taken");
  XevtSymbolStyleSection section;
  Put(section, 3007, 2013, L"A");
  Put(section, 3009, 2013, L"A_1");

  const auto copy = Copied(section);
  ASSERT_TRUE(copy);
  EXPECT_EQ(FontOf(*copy, 3007), L"first");
  EXPECT_EQ(FontOf(*copy, 3009), L"second");
}

TEST_F(StyleCopy, AdjustsTheReferencesOfEveryKind) {
  const GzDbObjectId dashed = DefineLine(Drawing(), L"Dashed", 5);
  // A 0 for text or line means that the kind has no such reference. The object number serves as
  // both the name and the font of the text style, so each kind brings one of its own.
  const auto check = [&](auto style, std::int32_t text, std::int32_t line) {
    SCOPED_TRACE(style.kObjectNumber);
    const std::wstring font = std::to_wstring(style.kObjectNumber);
    DefineText(Drawing(), font.c_str(), font.c_str());
    style.SetValue(text, 2013, font.c_str());
    style.SetValue(line, 2057, dashed);
    const auto copy = Copied(style);
    ASSERT_TRUE(copy);
    if (text) {
      // The detail mark is the exception: its text style is not brought along, only its line type.
      EXPECT_EQ(FontOf(*copy, text), style.kObjectNumber == 4009 ? L"missing" : font);
    }
    if (line) {
      EXPECT_EQ(ValueOf<GzDbObjectId>(*copy, line, 2057).database(), &destination_);
      // The kinds share one destination, and later copies must find the Dashed that the first one
      // brought instead of adding a numbered duplicate.
      EXPECT_EQ(ValueOf<GzDbObjectId>(*copy, line, 2057), Find<GzDbLinetypeTable>(L"Dashed")->objectId());
    }
  };
  check(XevtSymbolStyleCote(), 3000, 0);
  check(XevtSymbolStyleLevel(), 3000, 0);
  check(XevtSymbolStyleVerticalSection(), 3007, 3015);
  check(XevtSymbolStyleDetailMark(), 3007, 3015);
  check(XevtSymbolStylePlateMainDirection(), 0, 3019);
  check(XevtSymbolStyleHole(), 0, 0);
  check(XevtSymbolStyleHoleCast(), 0, 0);
}

TEST_F(StyleCopy, RefusesWhatItCannotCopy) {
  const auto dictionary = Dictionary();
  XevtSymbolData notAStyle;
  // A partial section style is a style but has no kind of its own, so it is refused like the
  // symbol data.
  XevtSymbolStyleSectionMark notAKind;
  EXPECT_TRUE(XevtStyleUtilN::CopyStyle(&notAStyle, dictionary.Get()).isNull());
  EXPECT_TRUE(XevtStyleUtilN::CopyStyle(&notAKind, dictionary.Get()).isNull());
  EXPECT_TRUE(XevtStyleUtilN::CopyStyle(nullptr, dictionary.Get()).isNull());
  // Refusing must not close or downgrade the dictionary that the caller has opened.
  EXPECT_TRUE(dictionary->isWriteEnabled());
  EXPECT_TRUE(XevtStyleUtilN::CopyStyle(GzDbObjectId(), &destination_).isNull());

  XevtSymbolStyleVerticalSection style;
  EXPECT_TRUE(XevtStyleUtilN::CopyStyle(&style, nullptr).isNull());
  // Without a style or a destination nothing is adjusted, and the style keeps its line type from
  // the source drawing.
  XevtStyleUtilN::RemapStyles(nullptr, &Drawing(), &destination_);
  XevtStyleUtilN::RemapStyles(&style, &Drawing(), nullptr);
  EXPECT_EQ(style.GetLine().linetype, Drawing().continuousLinetypeId());
}

TEST_F(StyleCopy, AFailureAnywhereGivesNoStyleOrAWholeOne) {
  DefineText(Drawing(), L"Narrow", L"narrow");
  XevtSymbolStyleVerticalSection style;
  Put(style, 3007, 2013, L"Narrow");
  Put(style, 3015, 2057, DefineLine(Drawing(), L"Dashed", 5));
  const GzDbObjectId original = Save(style, L"Mine");

  // Makes the first call fail, then the second and so on, each time with a fresh destination. The
  // loop ends with the first round in which no call was left to fail, so it adapts to the number
  // of calls.
  for (int n = 1;; ++n) {
    SCOPED_TRACE(n);
    GzDbDatabase destination;
    probes::FailNth(probes::kAnyCall, n);
    const GzDbObjectId id = XevtStyleUtilN::CopyStyle(original, &destination);
    // Must come before the checks, which make calls of their own that are not supposed to fail.
    const bool failed = probes::StopFailing();
    ASSERT_EQ(probes::OpenObjects(), 0);
    ASSERT_EQ(WorkingDatabase(), &Drawing());
    // A failure may still yield a style, but then it has to be complete, with its line type in the
    // destination and its text style present there. The scope closes the copy before the
    // destination is destroyed.
    if (const Opened<XevtSymbolStyleVerticalSection> copy{id, GzDb::kForRead}) {
      EXPECT_EQ(copy->GetLine().linetype.database(), &destination);
      EXPECT_TRUE(Opened<GzDbSymbolTable>(destination.symbolTableId(GzDbTextStyleTable::desc()), GzDb::kForRead)
                      ->has(L"Narrow"));
    }
    if (failed) continue;
    EXPECT_FALSE(id.isNull());
    break;
  }
}

}  // namespace
