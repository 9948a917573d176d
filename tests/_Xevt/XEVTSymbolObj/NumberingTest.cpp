/*
 * Checks how symbols are numbered, from plain conversion between numbers and texts up to the
 * numbering that a drawing keeps. The first tests call the generator and the formatter directly.
 * The rest mostly place Label objects, small symbols whose style and tablet are connected to each
 * other, in a drawing. A placed label has to register before the numbering counts it; an unplaced
 * label then asks for the smallest, largest, free and next number. Later tests change a style or
 * type a number and compare everything the tablet files, and others read older and newer stored
 * forms.
 */
#include <memory>
#include <optional>

#include "EkCommon/KpfFields.h"
#include "XEVTAppSet/XEVTSTDictionary.h"
#include "XEVTSymbolObj/base/XevtAStylePointer.h"
#include "XEVTSymbolObj/base/XevtSymbol.h"
#include "XEVTSymbolObj/numbering/XevtASymbolNumberData.h"
#include "XEVTSymbolObj/numbering/XevtNumerationGenerator.h"
#include "XEVTSymbolObj/numbering/XevtSymbolNumberDatabase.h"
#include "XEVTSymbolObj/numbering/XevtSymbolUtil.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleAxis.h"
#include "XeVTCore/XevtDbScope.h"
#include "tests/_Xevt/XEVTSymbolObj/SymbolTest.h"

namespace {

using Generator = XevtNumerationGenerator;
using testing::ElementsAre;

// The letter kinds have no zero digit, so 26 is Z and 27 is AA; 703 is 1*676 + 1*26 + 1, which
// gives AAA. Kind 4 works the same way over the 32 characters from \xFFC0 to \xFFDF, so 33 is the
// first one twice.
TEST(Numeration, ReadsAndWritesEveryKind) {
  const struct {
    std::int32_t kind, number;
    const wchar_t* text;
  } cases[] = {{0, 7, L"7"},
               {0, INT32_MAX, L"2147483647"},
               {1, 1, L"A"},
               {1, 26, L"Z"},
               {1, 27, L"AA"},
               {1, 702, L"ZZ"},
               {1, 703, L"AAA"},
               {1, INT32_MAX, L"FXSHRXW"},
               {2, 52, L"az"},
               {3, 4, L"IV"},
               {3, 1994, L"MCMXCIV"},
               {3, 2888, L"MMDCCCLXXXVIII"},
               {3, 3000, L"MMM"},
               {4, 32, L"\xFFDF"},
               {4, 33, L"\xFFC0\xFFC0"}};
  for (const auto& [kind, number, text] : cases) {
    SCOPED_TRACE(number);
    XEVTString written, formatted;
    std::int32_t read = 0, parsed = 0;
    EXPECT_TRUE(Generator::LongToNumber(kind, number, written) && XevtSymbolUtil::Format(number, formatted, kind, {}));
    EXPECT_TRUE(Generator::NumberToLong(kind, text, read) && XevtSymbolUtil::Format(text, parsed, kind, {}));
    EXPECT_THAT((std::array{written, formatted}), testing::Each(XEVTString(text)));
    EXPECT_THAT((std::array{read, parsed}), testing::Each(number));
  }
}

// The generator refuses zero, an empty decimal and letters in the other case, while Format reads
// them: ab in kind 1 gives 26 + 2 = 28. Roman numerals may be irregular, VL being 45 and IVI 4 + 1
// = 5, and 3999 can be read although 3001 can no longer be written.
TEST(Numeration, TheGeneratorIsStricterThanFormat) {
  constexpr std::int32_t kFails = -1;
  const struct {
    std::int32_t kind;
    const wchar_t* text;
    std::int32_t generator, format;
  } cases[] = {{0, L"007", 7, 7},
               {0, L"0", kFails, 0},
               {0, L"", kFails, 0},
               {0, L"7 ", kFails, kFails},
               {0, L"+5", kFails, kFails},
               {0, L"2147483648", kFails, kFails},
               {0, L"99999999999999999999999", kFails, kFails},
               {1, L"", 0, 0},
               {1, L"ab", kFails, 28},
               {1, L"FXSHRXX", kFails, kFails},
               {2, L"AB", kFails, 28},
               {3, L"MMMCMXCIX", 3999, 3999},
               {3, L"IVI", 5, 5},
               {3, L"VL", 45, 45},
               {3, L"LD", 450, 450},
               {3, L"IXX", kFails, kFails},
               {3, L"IC", kFails, kFails},
               {3, L"VX", kFails, kFails},
               {3, L"VV", kFails, kFails},
               {3, L"IIII", kFails, kFails},
               {3, L"iv", kFails, kFails},
               {3, L"MMMDCCCLXXXVIIIV", kFails, kFails},
               {4, L"\x0410", kFails, kFails},
               {5, L"1", kFails, kFails},
               {6, L"any", kFails, 0},
               {7, L"1", kFails, kFails},
               {-1, L"1", kFails, kFails}};
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::PrintToString(row.text));
    std::int32_t number = kFails;
    EXPECT_EQ(Generator::NumberToLong(row.kind, row.text, number), row.generator != kFails);
    EXPECT_EQ(number, row.generator);
    EXPECT_EQ(Generator::IsAppropriateType(row.kind, row.text), row.generator != kFails || row.kind >= 6);
    // Format sets the number to 0 when it fails, so the 99 must be gone either way, while the
    // generator above leaves the number as it was.
    number = 99;
    EXPECT_EQ(XevtSymbolUtil::Format(row.text, number, row.kind, {}), row.format != kFails);
    EXPECT_EQ(number, std::max(row.format, 0));
  }
}

// Zero in a letter kind lies one step before the first letter and wraps to the last, which is why
// an empty numbering of kind 1 answers Z further down.
TEST(Numeration, FormatWritesWhatHasNoNumber) {
  const struct {
    std::int32_t kind, number;
    const wchar_t* text;
  } cases[] = {{1, 0, L"Z"},   {2, 0, L"z"},   {4, 0, L"\xFFDF"}, {1, -1, L""}, {3, 0, L""},
               {3, 3001, L""}, {5, -4, L"-4"}, {6, 4, L""},       {9, 4, L"4"}};
  for (const auto& row : cases) {
    XEVTString text = L"old";
    EXPECT_FALSE(Generator::LongToNumber(row.kind, row.number, text));
    EXPECT_EQ(text, L"old");
    EXPECT_EQ(XevtSymbolUtil::Format(row.number, text, row.kind, {}), row.kind != 3);
    EXPECT_EQ(text, row.text);
  }
}

TEST(Numeration, CountsOnAndCompares) {
  const auto next = [](std::int32_t kind, XEVTString text) {
    return Generator::GetNextNumber(kind, text, text) ? text : L"none";
  };
  EXPECT_EQ(next(3, L"XIX"), L"XX");
  EXPECT_EQ(next(1, L"Z"), L"AA");
  // An empty text counts as the first number, so the one after it is the second.
  EXPECT_EQ(next(0, L""), L"2");
  EXPECT_EQ(next(2, L""), L"b");
  // Nothing follows the 32-bit maximum, the largest Roman numeral that can be written, or a text
  // of a kind without numbers.
  EXPECT_EQ(next(0, L"2147483647"), L"none");
  EXPECT_EQ(next(3, L"MMM"), L"none");
  EXPECT_EQ(next(6, L""), L"none");

  std::int32_t difference = 0;
  EXPECT_TRUE(Generator::CompareNumbers(2, L"c", L"a", difference));
  EXPECT_FALSE(Generator::CompareNumbers(0, L"5", L"x", difference));
  EXPECT_EQ(difference, 2);
}

// The least that a numbered symbol needs.
class Label : public XevtSymbol {
  EK_DECLARE_FILED_CLASS(Label);

  Label() { Bind(); }
  // A copy has to be bound anew, so that the links between symbol, style and tablet lead to this
  // object. stylePointer_ is left out of the list on purpose: its own initializer then ties it to
  // this copy's style.
  Label(const Label& source) : XevtSymbol(source), style(source.style), tablet(source.tablet) { Bind(); }
  // The default constructor binds first, because SetDirectNumber also hands the kind on to the
  // style and needs the connection for that.
  Label(std::int32_t kind, const wchar_t* number, const wchar_t* prefix = L"") : Label() {
    tablet.SetDirectNumber(number, kind, prefix);
  }

  const wchar_t* GetName() const override { return L"Label"; }
  void BeforeSetScale(double /*scale*/) override {}
  XevtBaseStyle* GetDescStyle() override { return &style; }
  EkIAttribute* GetAttribute(std::int32_t attribute, int /*index*/) override {
    if (attribute == XevtAtt::kStyle) return &stylePointer_;
    return attribute == XevtAtt::kTablet ? &tablet : nullptr;
  }

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override { return Fields(KpfReader(filer), *this); }
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override { return Fields(KpfWriter(filer), *this); }

  XevtSymbolStyleAxis style;
  XevtASymbolTablet tablet;

 private:
  // One template serves reading and writing, so this single line fixes the order, style before
  // tablet, for both directions.
  static Gzad::ErrorStatus Fields(auto filer, auto& label) {
    filer.Field(label.style, label.tablet);
    return filer.Status();
  }
  // Connects both ways: the tablet learns its owner, the style's text settings and the name of its
  // numbering, and the style learns the tablet, so that a new kind or prefix can renumber it. The
  // name is asked from the tablet itself, so one set by SetNumberDatabaseName survives the copy
  // that Place makes.
  void Bind() {
    XEVTString numbering;
    tablet.GetNumberDatabaseName(numbering);
    tablet.Initialize(this, &style.GetDescText(), numbering);
    style.GetDescText().Connect(&tablet);
  }

  XevtAStylePointer stylePointer_{style};
};

EK_DEFINE_FILED_CLASS(Label, XevtSymbol, L"LABEL", L"Tests");

class Numbering : public SymbolTest {
 protected:
  Numbering() { Label::rxInit(); }

  // Stores a copy, so the caller's label stays outside the drawing and can be changed and placed
  // again. Registering comes after appending, because a symbol that is in no drawing has no effect
  // on a numbering.
  static GzDbObjectId Place(const Label& label) {
    const GzDbObjectId id = Append(std::make_unique<Label>(label));
    Opened<Label>(id, GzDb::kForRead)->tablet.RegisterNumber();
    return id;
  }

  static Opened<XevtSymbolNumberDatabase> Numbers() {
    GzDbObjectId id;
    Label().tablet.GetSymbolNumberDatabase(id);
    return {id, GzDb::kForWrite};
  }

  // The smallest, the largest, the first free and the first above the largest.
  static std::wstring Answers(EkIAttribute& record) {
    return TextOf(record, 2027) + L" " + TextOf(record, 2028) + L" " + TextOf(record, 2029) + L" " +
           TextOf(record, 2030);
  }
  // The asker is not placed, so its own number does not count. It shows up only where a kind has
  // no numbering to ask, as OWN for kinds 5 and 7.
  static std::wstring Answers(std::int32_t kind) {
    Label asker(kind, L"own");
    return Answers(asker.tablet);
  }
};

TEST_F(Numbering, AnswersForEachKindApartAlsoAfterLoading) {
  // Nothing is in use, so the smallest and the largest are 0, which kind 1 writes as Z, and the
  // free and the next number are 1.
  EXPECT_EQ(Answers(0), L"0 0 1 1");
  EXPECT_EQ(Answers(1), L"Z Z A A");
  for (const wchar_t* number : {L"3", L"1", L"3"}) Place(Label(0, number));
  for (const wchar_t* number : {L"A", L"B"}) Place(Label(1, number));
  Place(Label(3, L"IV"));
  SaveAndReload();

  // With 3, 1 and 3 in use the gap at 2 is the first free number and 4 follows the largest; the
  // duplicate changes nothing. These answers come after a reload, so the registrations must have
  // been filed.
  EXPECT_EQ(Answers(0), L"1 3 2 4");
  EXPECT_EQ(Answers(1), L"A B C C");
  EXPECT_EQ(Answers(3), L"IV IV I V");
  EXPECT_EQ(Answers(4), L"\xFFDF \xFFDF \xFFC0 \xFFC0");
  EXPECT_EQ(Answers(5), L"OWN OWN OWN OWN");
  EXPECT_EQ(Answers(6), L"   ");
  EXPECT_EQ(Answers(7), L"OWN OWN OWN OWN");
  EXPECT_TRUE(Opened(XEVTGetDict(XEVTSTDictionary::desc(), 16, GzDb::kForRead, 2, &Drawing()))->has(L"Label"));

  Place(Label(0, L"2147483647"));
  // Nothing follows the 32-bit maximum, so the last answer is empty, while the gap at 2 is still
  // found.
  EXPECT_EQ(Answers(0), L"1 2147483647 2 ");
}

TEST_F(Numbering, LeavesOutWhatShowsNoNumberOrIsOutOfReach) {
  Place(Label());
  Label frameless(0, L"5");
  frameless.style.GetTablet().shape = 6;
  Place(frameless);
  Opened<Label>(Place(Label(0, L"6")), GzDb::kForWrite)->erase();
  Opened<Label>(Place(Label(0, L"7")), GzDb::kForRead)->tablet.UnregisterNumber();
  // Stays open for write until the test ends, which keeps the numbering from counting its 8.
  const Opened<Label> busy(Place(Label(0, L"8")), GzDb::kForWrite);
  Place(Label(0, L"2"));
  // Only the 2 is left: the other labels have no number, have a shape that does not count, or are
  // erased, unregistered or held open.
  EXPECT_EQ(Answers(0), L"2 2 1 3");
  Place(Label(0, L"0"));
  // A zero in use becomes the smallest number, but the search for a free one still begins at 1.
  EXPECT_EQ(Answers(0), L"0 2 1 3");
}

TEST_F(Numbering, OnlyShapesUpToTheOctagonCountTheirNumber) {
  // Whatever they draw: shape 3 shows nothing and counts, shape 8 shows its number and does not.
  const struct {
    std::int32_t shape;
    const wchar_t* answers;  // The largest number and the first free one, with 1 in use.
  } cases[] = {{-1, L"0 1"}, {0, L"1 2"}, {1, L"1 2"}, {2, L"1 2"}, {3, L"1 2"},
               {4, L"1 2"},  {5, L"1 2"}, {6, L"0 1"}, {7, L"0 1"}, {8, L"0 1"}};
  for (const auto& [shape, answers] : cases) {
    SCOPED_TRACE(shape);
    // Each shape gets its own drawing, or a label from an earlier round would keep the 1 in use.
    const XevtDbScope working(&NewDrawing());
    Label label(0, L"1");
    label.style.GetTablet().shape = shape;
    Place(label);
    Label asker(0, L"own");
    EXPECT_EQ(TextOf(asker.tablet, 2028) + L" " + TextOf(asker.tablet, 2029), answers);
  }
}

TEST_F(Numbering, TheDatabaseAnswersAsARecordAndComparesPrefixesOfItsPrefixedKind) {
  for (const auto& [prefix, number] : {std::pair(L"P", L"4"), std::pair(L"Q", L"9")}) {
    Label label(0, number, prefix);
    Place(label);
    label.style.GetDescText().numberKind = 5;
    Place(label);
  }
  const auto numbers = Numbers();
  EkIAttribute& record = *numbers->GetAttribute(2011, 0);
  EXPECT_EQ(record.GetValue(2027, 0), nullptr);
  record.SetValue(2015, -1, 0);
  EXPECT_EQ(record.GetValue(2028, 0), nullptr);
  record.SetValue(2014, L"P", 0);
  record.SetValue(2015, 5, 0);
  // Kind 5 looks only at labels with the prefix P, so 9 stays out and 5 is next. Kind 0 below
  // ignores the prefix and sees both 4 and 9.
  EXPECT_EQ(Answers(record), L"4 4 1 5");
  record.SetValue(2015, 0, 0);
  EXPECT_EQ(Answers(record), L"4 9 1 10");

  int count = 0;
  EXPECT_FALSE(numbers->hasUndoMark());
  EXPECT_FALSE(numbers->SetAttrNum(2015, 0));
  EXPECT_TRUE(numbers->hasUndoMark());
  EXPECT_TRUE(numbers->GetAttrNum(2015, count));
  EXPECT_EQ(count, 4);
  EXPECT_NE(numbers->GetAttribute(2015, 3), nullptr);
  EXPECT_EQ(numbers->GetAttribute(2015, 4), nullptr);
}

TEST_F(Numbering, RemovesOneEntryAndTheStaleOnesBeforeIt) {
  const GzDbObjectId id = Drawing().modelSpaceId();
  XevtSymbolNumberDatabase numbers;
  // Held in an optional so that it can be destroyed in the middle of the test, which turns the id
  // taken from it stale.
  std::optional<GzDbDatabase> doomed(std::in_place);
  const GzDbObjectId stale = doomed->modelSpaceId();
  for (const GzDbObjectId entry : {stale, id, stale, id}) EXPECT_TRUE(numbers.AddId(entry.raw()));
  doomed.reset();
  EXPECT_FALSE(numbers.AddId(stale.raw()) || numbers.AddId(0) || numbers.DelId(0));

  // The walk starts at the front, drops stale entries on its way and stops at the first match:
  // stale, id, stale, id becomes stale, id.
  EXPECT_TRUE(numbers.DelId(id.raw()));
  const auto is = [](GzDbObjectId entry) { return testing::Property(&XevtASoftPointer::Get, entry); };
  EXPECT_THAT(numbers.GetIdVector(), ElementsAre(is(stale), is(id)));
  // An id that is not listed makes the walk run to the end, so the remaining stale entry goes
  // although the call returns false.
  EXPECT_FALSE(numbers.DelId(Drawing().defaultLayerId().raw()));
  EXPECT_THAT(numbers.GetIdVector(), ElementsAre(is(id)));
}

TEST_F(Numbering, TheDatabaseReadsEveryVersion) {
  XevtSymbolNumberDatabase numbers;
  const GzDbObjectId id = Drawing().modelSpaceId();
  constexpr std::int16_t kOne = 1, kNegative = -1;
  const Stream base = WrittenBy<GzDbObject>(numbers);
  // After the base class's part come the version, a 16-bit count and, for each entry, the
  // pointer's own version and the id.
  const Stream current = base + Stream{3, kOne, 1, SoftPointer{id}};
  ExpectRefusedWhenCutShort(current, numbers);
  EXPECT_EQ(Read(base + Stream{4, kOne}, numbers), Gzad::eNewerVersion);
  EXPECT_EQ(Read(base + Stream{3, kNegative}, numbers), Gzad::eNewerVersion);
  EXPECT_EQ(Read(base + Stream{3, kOne, 2, SoftPointer{id}}, numbers), Gzad::eNewerVersion);
  EXPECT_EQ(Read(current, numbers), Gzad::eOk);
  // Entries of versions 2 and 1 are read past but not taken over, so the list still holds the
  // single id from the read before.
  EXPECT_EQ(Read(base + Stream{2, kOne, 1, 77}, numbers), Gzad::eOk);
  EXPECT_EQ(Read(base + Stream{1, kOne} + Written(XevtASymbolNumberData()), numbers), Gzad::eOk);
  EXPECT_EQ(Written(numbers), current);

  const auto groups = [](std::int32_t version, std::int16_t count) {
    return Groups{{100, L"XevtSymbolNumberDatabase"}, {90, version}, {70, count}};
  };
  EXPECT_EQ(ReadGroups(groups(3, kNegative), numbers), Gzad::eNewerVersion);
  EXPECT_EQ(ReadGroups(groups(3, 1) + Groups{{100, L"XEVT_SOFT_POINTER"}, {90, 2}}, numbers), Gzad::eNewerVersion);
  // The count promises two entries. One pointer alone, or a record of another type in its place,
  // is malformed, and afterwards the list is empty.
  EXPECT_EQ(ReadGroups(groups(3, 2) + WrittenGroups(XevtASoftPointer(id)), numbers), Gzad::eMalformedRecord);
  stand_in::LqfStream foreign(groups(3, 2) + WrittenGroups(XevtALong(77)));
  EXPECT_EQ(numbers.lqfInFields(&foreign), Gzad::eMalformedRecord);
  EXPECT_THAT(numbers.GetIdVector(), testing::IsEmpty());
  EXPECT_EQ(ReadGroups(groups(3, 1) + WrittenGroups(XevtASoftPointer(id)), numbers), Gzad::eOk);
  EXPECT_EQ(ReadGroups(groups(2, 1) + WrittenGroups(XevtALong(77)), numbers), Gzad::eOk);
  EXPECT_EQ(Written(numbers), current);

  while (numbers.GetIdVector().size() < 32768) numbers.AddId(id.raw());
  StreamFiler filer;
  // The 16-bit count ends at 32767, so 32768 entries are refused before even the base class's part
  // is written.
  EXPECT_EQ(numbers.kpfOutFields(&filer), Gzad::eInvalidInput);
  EXPECT_EQ(filer.Items(), Stream{});
}

TEST_F(Numbering, ASymbolRegistersWhereItEndsUp) {
  auto label = std::make_unique<Label>(0, L"5");
  label->tablet.RegisterNumber();
  EXPECT_EQ(Answers(label->tablet), L"0 0 1 1");
  GzDbDatabase& other = NewDrawing();
  // The scope makes the other drawing current for the append and ends before the label registers.
  // The label therefore has to go by the drawing it lies in, not by the current one.
  std::optional<XevtDbScope> inOther(&other);
  const Opened<Label> placed(Append(std::move(label)), GzDb::kForRead);
  inOther.reset();

  placed->tablet.RegisterNumber();
  EXPECT_EQ(Answers(0), L"0 0 1 1");
  inOther.emplace(&other);
  EXPECT_EQ(Answers(0), L"5 5 1 6");

  // Once its numbering is erased, registering again makes a new one and the 5 is back.
  Numbers()->erase();
  placed->tablet.RegisterNumber();
  EXPECT_EQ(Answers(0), L"5 5 1 6");
}

TEST_F(Numbering, ANamedNumberingStandsApartAndATabletWithoutNameOrOwnerHasNone) {
  Label named(0, L"5");
  named.tablet.SetNumberDatabaseName(L"Named");
  Place(named);
  EXPECT_EQ(Answers(named.tablet), L"5 5 1 6");
  EXPECT_EQ(Answers(0), L"0 0 1 1");

  // With neither a name nor an owner there is no numbering to find, so registering does nothing
  // and all four answers are empty.
  XevtASymbolTablet loose;
  loose.SetNumberKind(0);
  loose.RegisterNumber();
  EXPECT_EQ(Answers(loose), L"   ");
}

TEST_F(Numbering, AFailingDrawingGivesTheEmptyTextAndLeaksNothing) {
  // Makes the first call fail, then the second and so on. The loop ends with the first round in
  // which nothing failed, when n has passed the last call.
  for (int n = 1;; ++n) {
    const XevtDbScope working(&NewDrawing());
    Label label(0, L"5");
    probes::FailNth(probes::kAnyCall, n);
    const std::wstring answer = TextOf(label.tablet, 2030);
    const bool failed = probes::StopFailing();
    EXPECT_EQ(answer, failed ? L"" : L"1") << n;
    if (!failed) break;
  }
}

// Kind 3 is tried before the letters, so C is 100 and not 3. Mixed case reads as capitals unless
// the style has kind 2, when Ab becomes ab. Text that fits nothing, or whose number overflows,
// gets kind 7 with value -1 and loses the prefix.
TEST_F(Numbering, RecognisesWhatIsTyped) {
  const struct {
    std::int32_t from;
    const wchar_t* typed;
    bool result;
    std::int32_t kind, value;
    const wchar_t *number, *prefix;
    std::int32_t kindInStyle;
  } cases[] = {
      {0, L"12", true, 0, 12, L"12", L"P", 0},
      {0, L"XIV", true, 3, 14, L"XIV", L"P", 3},
      {0, L"C", true, 3, 100, L"C", L"P", 3},
      {0, L"b", true, 2, 2, L"b", L"P", 2},
      {0, L"aB", true, 1, 28, L"AB", L"P", 1},
      {0, L"\xFFC1", true, 4, 2, L"\xFFC1", L"P", 4},
      {0, L"a-12", false, 0, 12, L"12", L"A-", 0},
      {0, L"12A", false, 7, -1, L"12A", L"", 7},
      {0, L"2147483648", false, 7, -1, L"2147483648", L"", 7},
      {0, L"A2147483648", false, 7, -1, L"A2147483648", L"", 7},
      {0, L"abcdefghij", false, 7, -1, L"ABCDEFGHIJ", L"", 7},
      {1, L"7", true, 0, 7, L"7", L"P", 0},
      {1, L"abc", true, 2, 731, L"abc", L"P", 1},
      {2, L"ABC", true, 1, 731, L"ABC", L"P", 2},
      {2, L"Ab", true, 2, 28, L"ab", L"P", 2},
      {3, nullptr, true, 0, 0, L"", L"P", 0},
      {6, L"x1", true, 6, 0, L"X1", L"P", 6},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::PrintToString(row.typed));
    Label label(row.from, L"", L"P");
    // The split of a-12 into A- and 12 is stored although the call returns false.
    EXPECT_EQ(label.tablet.SetValue(2031, row.typed, kNoIndex), row.result);
    EXPECT_EQ(Written(label.tablet),
              (Stream{3, row.number, row.prefix, row.kind, row.value, row.typed ? row.typed : L""}));
    // The style follows the recognised kind except between kinds 1 and 2: abc typed into a label
    // of kind 1 gives the tablet kind 2, while the style stays at 1.
    EXPECT_EQ(label.style.GetDescText().numberKind, row.kindInStyle);
    EXPECT_EQ(label.style.GetDescText().prefix, row.prefix);
  }
}

TEST_F(Numbering, TheTabletTakesTheNextOrAFreeNumberInEitherMode) {
  Place(Label(3, L"II"));
  Label label(3, L"ix");
  // The tablet holds ix in capitals, so the next number is X. It is counted on from the label's
  // own number, not from the II in use.
  EXPECT_EQ(TextOf(label.tablet, 2044), L"X");
  EXPECT_TRUE(label.tablet.SetValue(2044, L"ignored", kNoIndex));
  EXPECT_EQ(TextOf(label.tablet, 2031), L"X");

  EXPECT_FALSE(label.style.SetValue(3000, 2052, 1));
  EXPECT_TRUE(label.tablet.SetValue(2029, L"", kNoIndex));
  EXPECT_EQ(TextOf(label.tablet, 2031), L"I");
  EXPECT_EQ(TextOf(label.tablet, 2053), L"X");
  EXPECT_FALSE(label.tablet.SetValue(2028, L"", kNoIndex));

  label.tablet.SetDirectNumber(L"2147483647", 0, nullptr);
  EXPECT_EQ(TextOf(label.tablet, 2044), L"");
}

TEST_F(Numbering, ANewKindInTheStyleRenumbersExceptInACopyScope) {
  Place(Label(1, L"B"));
  Label label(0, L"7");
  Put(label.style, 3000, 2014, L"P");
  EXPECT_EQ(Written(label.tablet), (Stream{3, L"7", L"P", 0, 7, L""}));
  Put(label.style, 3000, 2015, 1);
  // The new kind asks for the number above the largest of that kind: B is in use, so the label
  // becomes C with value 3.
  EXPECT_EQ(Written(label.tablet), (Stream{3, L"C", L"P", 1, 3, L"C"}));

  const XevtSymbolStyleAxis decimal;
  AssignWithoutRenumbering(label.style, decimal);
  EXPECT_FALSE(XevtASimpleStyleDescTextCopyScope::IsSet());
  {
    // The call inside must not end this outer scope, so the plain assignment after it still leaves
    // the C alone.
    const XevtASimpleStyleDescTextCopyScope scope;
    AssignWithoutRenumbering(label.style, decimal);
    label.style = decimal;
  }
  EXPECT_STREQ(label.tablet.GetNumber(), L"C");
  // Outside the scope the same assignment renumbers, though the style already holds these values.
  // No decimal is in use, so the label gets 1.
  label.style = decimal;
  EXPECT_EQ(Written(label.tablet), (Stream{3, L"1", L"", 0, 1, L"1"}));
}

TEST_F(Numbering, ANewPrefixRenumbersOnlyAPrefixedLabel) {
  Place(Label(0, L"4"));
  Label prefixed(5, L"2", L"A");
  Put(prefixed.style, 3000, 2014, L"A");
  EXPECT_EQ(Written(prefixed.tablet), (Stream{3, L"2", L"A", 5, 0, L""}));
  // A prefixed label asks no numbering for the number above the largest but answers with its own, so it takes that
  // again, and it reads as decimal.
  Put(prefixed.style, 3000, 2014, L"B");
  EXPECT_EQ(Written(prefixed.tablet), (Stream{3, L"2", L"B", 0, 2, L"2"}));
  EXPECT_EQ(prefixed.style.GetDescText().numberKind, 0);

  // Renumbering would give 5, the number above the placed 4. The 2 that remains shows that a
  // decimal label only takes over the prefix.
  Label decimal(0, L"2");
  Put(decimal.style, 3000, 2014, L"B");
  EXPECT_EQ(Written(decimal.tablet), (Stream{3, L"2", L"B", 0, 2, L""}));
}

TEST_F(Numbering, CopiesNeverReachBackToTheirSource) {
  Label source(0, L"7");
  const Stream before = Written(source);

  XevtSymbolStyleAxis style = source.style;
  Put(style, 3000, 2015, 1);
  XevtASymbolTablet tablet = source.tablet;
  tablet.SetNumber(L"XIV");

  Label assigned(0, L"1");
  // Assignment brings values but no connections to the source: XIV sets the kind in assigned's own
  // style, and the new kind 2 then renumbers its own tablet to a.
  assigned.style = source.style;
  assigned.tablet = source.tablet;
  assigned.tablet.SetNumber(L"XIV");
  EXPECT_EQ(assigned.style.GetDescText().numberKind, 3);
  Put(assigned.style, 3000, 2015, 2);
  EXPECT_STREQ(assigned.tablet.GetNumber(), L"a");

  EXPECT_EQ(Written(source), before);
}

TEST_F(Numbering, TheTabletReadsEveryVersion) {
  const Stream current{3, L"4", L"P", 0, 4, L"Four"};
  XevtASymbolTablet tablet;
  ExpectRefusedWhenCutShort(current, tablet);
  // Reads the current form first, so that whatever is left of it shows which fields the second
  // read does not touch. The argument's type picks the stream or the group reader.
  const auto after = [&](const auto& stored, Gzad::ErrorStatus expected = Gzad::eOk) {
    EXPECT_EQ(Read(current, tablet), Gzad::eOk);
    if constexpr (std::is_same_v<decltype(stored), const Stream&>) {
      EXPECT_EQ(Read(stored, tablet), expected);
    } else {
      EXPECT_EQ(ReadGroups(stored, tablet), expected);
    }
    return Written(tablet);
  };
  EXPECT_EQ(after(Stream{1, L"12"}), (Stream{3, L"12", L"", 7, -1, L""}));
  EXPECT_EQ(after(Stream{2, L"B", L"Q", 1, 2}), (Stream{3, L"B", L"Q", 1, 2, L""}));
  EXPECT_EQ(after(Stream{4, L"B"}, Gzad::eNewerVersion), current);

  const GzDbLqfItem marker{100, L"XEVT_SYMBOL_TABLET"};
  EXPECT_EQ(after(Groups{}), current);
  // Read from groups, an older form keeps the last text, Four, where the stream forms above clear
  // it.
  EXPECT_EQ(after(Groups{marker, {90, 1}, {1, L"12"}}), (Stream{3, L"12", L"", 7, -1, L"Four"}));
  EXPECT_EQ(after(Groups{marker, {90, 3}, {1, L"B"}, {2, L"Q"}, {91, 1}, {92, 2}}),
            (Stream{3, L"B", L"Q", 1, 2, L"Four"}));
  EXPECT_EQ(after(Groups{marker, {90, 1}, {2, L"12"}}, Gzad::eMalformedRecord), current);
}

}  // namespace
