/*
 * Interprets the text of a symbol label as a number of some kind, keeps kind and prefix in step
 * with a text record, and asks the drawing's number database for free numbers. Labels set by
 * parameter run through SetLabel to SetNumber, which tries the current kind, then the others, then
 * a prefix with digits, and last free text. A change that starts in the text record arrives at
 * BeforeChangeNumberKind, which may fetch a new number and send it down the same path. Query
 * answers share one buffer, so a returned pointer holds only until the next query.
 */
#include "XEVTSymbolObj/numbering/XevtASymbolTablet.h"

#include <algorithm>
#include <string_view>

#include "EkCommon/KpfFields.h"
#include "EkCommon/LqfFields.h"
#include "EkCommon/Text.h"
#include "XEVTKemRoot/XevtCurveEntity.h"
#include "XEVTSymbolObj/SymbolNumbers.h"
#include "XEVTSymbolObj/base/SystemDictionary.h"
#include "XEVTSymbolObj/base/XevtManipulator.h"
#include "XEVTSymbolObj/numbering/XevtSymbolNumberDatabase.h"
#include "XEVTSymbolObj/numbering/XevtSymbolUtil.h"

using enum EkEDescription::EkDescriptionNumber;

namespace {

// Raise it with each field appended in Fields, and guard the new field there by a version test.
constexpr std::int32_t kVersion = 3;

// An empty text counts as within the range, as all_of is true for no characters.
bool AllWithin(std::wstring_view text, wchar_t first, wchar_t last) {
  return std::ranges::all_of(text, [=](wchar_t c) { return c >= first && c <= last; });
}

bool AllCapital(std::wstring_view text) { return AllWithin(text, L'A', L'Z'); }
bool AllSmall(std::wstring_view text) { return AllWithin(text, L'a', L'z'); }

}  // namespace

void XevtASymbolTablet::Initialize(XevtCurveEntity* owner, XevtAStyleDescText* textRecord,
                                   const XEVTString& numberDatabaseName) {
  owner_.Bind(owner);
  textRecord_.Bind(textRecord);
  numberDatabaseName_ = numberDatabaseName;
}

// Replaces the owner alone; text record and database name stay as they were.
XevtASymbolTablet& XevtASymbolTablet::operator()(XevtCurveEntity* owner) {
  owner_.Bind(owner);
  return *this;
}

bool XevtASymbolTablet::SetNumber(const wchar_t* text) {
  number_ = text;
  AdjustLetterCase();
  if (Format(number_, numberValue_)) return true;

  // Recognition must come before the split: a text that some kind reads whole keeps all its
  // characters as the number. A successful split still reports false.
  const bool recognised = RecogniseKind();
  if (!recognised && !SplitOffPrefix()) BecomeFreeText();
  UpdateTextRecord();
  return recognised;
}

// A text that is wholly in the other case changes the kind; a mixed one is brought to the kind's case.
void XevtASymbolTablet::AdjustLetterCase() {
  if (numberKind_ == kSmallLetter) {
    if (AllCapital(number_)) {
      numberKind_ = kLargeLetter;
    } else {
      number_ = ek_text::ToLower(number_);
    }
  } else if (!AllSmall(number_)) {
    number_ = ek_text::ToUpper(number_);
  } else if (numberKind_ == kLargeLetter) {
    numberKind_ = kSmallLetter;
  }
}

// The kind is stored only on success, so failed trials leave numberKind_ alone.
bool XevtASymbolTablet::ReadsAs(std::int32_t kind) {
  if (!XevtSymbolUtil::Format(number_, numberValue_, kind, prefix_)) return false;
  numberKind_ = kind;
  return true;
}

bool XevtASymbolTablet::RecogniseKind() {
  // The order settles texts that fit several kinds: Roman is tried before letters, so a text such
  // as XIV is taken for a Roman number if it reads as one. Small letters must be tried before the
  // text is raised to capitals, which would hide them.
  if (ReadsAs(kArabic) || ReadsAs(kRoman) || (AllSmall(number_) && ReadsAs(kSmallLetter))) return true;
  number_ = ek_text::ToUpper(number_);
  return ReadsAs(kLargeLetter) || ReadsAs(kCyrillic);
}

bool XevtASymbolTablet::SplitOffPrefix() {
  const std::wstring_view text = number_;
  // For A-12 this finds the hyphen at index 1, so the digits are 12 and the prefix is A-. No match
  // means that the text is empty or all digits; a match on the last character means that no digits
  // close it.
  const std::size_t prefixEnd = text.find_last_not_of(L"0123456789");
  if (prefixEnd == std::wstring_view::npos || prefixEnd + 1 == text.size()) return false;
  const XEVTString digits = text.substr(prefixEnd + 1);
  if (!XevtSymbolUtil::Format(digits, numberValue_, kArabic, prefix_)) return false;
  numberKind_ = kArabic;
  // The prefix must be cut before number_ is replaced, since the view looks into number_.
  prefix_ = text.substr(0, prefixEnd + 1);
  number_ = digits;
  return true;
}

// Leaves number_ as it is: the text remains the label, only without a value or prefix.
void XevtASymbolTablet::BecomeFreeText() {
  numberKind_ = kFreeText;
  prefix_ = {};
  numberValue_ = kNotANumber;
}

// Not through its setters: those of a connected record would call back and replace the number.
void XevtASymbolTablet::UpdateTextRecord() {
  if (!textRecord_) return;
  textRecord_->prefix = prefix_;
  textRecord_->numberKind = numberKind_;
}

void XevtASymbolTablet::SetDirectNumber(const wchar_t* text, std::int32_t kind, const wchar_t* prefix) {
  // Held apart because the text may point into prefix_ or the record's prefix, which are
  // overwritten before it is used.
  const XEVTString number = text;
  numberKind_ = kind;
  prefix_ = prefix;
  UpdateTextRecord();
  number_ = kind == kSmallLetter ? ek_text::ToLower(number) : ek_text::ToUpper(number);
  // The result is not used: the given kind stands even if the text does not read in it.
  Format(number_, numberValue_);
}

void XevtASymbolTablet::BeforeChangeNumberKind(const std::int32_t& kind, const XEVTString& prefix) {
  // Compared before the members are overwritten. A new prefix alone asks for a new number only
  // under kPrefixed.
  const bool renumber = kind != numberKind_ || (kind == kPrefixed && prefix != prefix_);
  numberKind_ = kind;
  prefix_ = prefix;
  // Kind and prefix must be stored by now, because Query searches with them and SetNumber reads
  // the answer in that kind.
  if (renumber) SetLabel(Query(XevtPar::kPosFirstMaxFree));
}

void XevtASymbolTablet::DescribeByNumber(const XEVTString& prefix) {
  // Prefix A- and number 12 give the description A-12. The kind is tested here before the next
  // line turns it into kArabic.
  description_ = numberKind_ == kPrefixed ? prefix + number_ : number_;
  if (numberKind_ == kPrefixed) numberKind_ = kArabic;
  numberMode_ = false;
}

bool XevtASymbolTablet::SetLabel(const XEVTString& text) {
  // The description takes the text as it came, while SetNumber may change case or split it: A-12
  // can leave A-12 here and 12 in number_.
  if (!numberMode_) description_ = text;
  return SetNumber(text.c_str());
}

bool XevtASymbolTablet::Format(const XEVTString& text, std::int32_t& value) const {
  return XevtSymbolUtil::Format(text, value, numberKind_, prefix_);
}

bool XevtASymbolTablet::Format(std::int32_t value, XEVTString& text) const {
  return XevtSymbolUtil::Format(value, text, numberKind_, prefix_);
}

GzDbDatabase* XevtASymbolTablet::Drawing() const { return OrWorkingDatabase(owner_ ? owner_->database() : nullptr); }

void XevtASymbolTablet::GetSymbolNumberDatabase(GzDbObjectId& id) const {
  const XEVTString key = numberDatabaseName_.IsEmpty() && owner_ ? owner_->GetName() : numberDatabaseName_;
  id = FindOrCreateEntry<XevtSymbolNumberDatabase>(Drawing(), kNumberingDictionary, key);
}

GzDbObjectId XevtASymbolTablet::NumberDatabaseId() const {
  const GzDbObjectId kept = numberDatabaseId_;
  // The kept id is looked up again once it is invalid, erased or from another drawing, as after
  // the owner has moved to a different database.
  if (!kept.isValid() || kept.isErased() || kept.database() != Drawing()) GetSymbolNumberDatabase(numberDatabaseId_);
  return numberDatabaseId_;
}

void XevtASymbolTablet::RegisterNumber() const { SetRegistered(true); }
void XevtASymbolTablet::UnregisterNumber() const { SetRegistered(false); }

void XevtASymbolTablet::SetRegistered(bool registered) const {
  if (!owner_ || owner_->objectId().isNull()) return;
  XevtTManipulator<XevtSymbolNumberDatabase> manipulator(NumberDatabaseId());
  XevtSymbolNumberDatabase* numbers = manipulator.OpenItem(GzDb::kForWrite);
  if (!numbers) return;
  if (registered) {
    // The owner is entered by its object id, not by its number.
    numbers->AddId(owner_->objectId().raw());
  } else {
    numbers->DelId(owner_->objectId().raw());
  }
}

// QueryOf must know the parameter, as its member pointer is called untested; GetValue checks that
// first.
const wchar_t* XevtASymbolTablet::Query(std::int32_t parameter) {
  if (numberKind_ == kNoNumber) return L"";
  if (numberKind_ < kArabic || numberKind_ > kCyrillic) return number_.c_str();
  // Cleared first, so a database that cannot be opened gives an empty text and not the previous
  // answer.
  queryResult_ = {};
  XevtTManipulator<XevtSymbolNumberDatabase> manipulator(NumberDatabaseId());
  if (const XevtSymbolNumberDatabase* numbers = manipulator.OpenItem(GzDb::kForRead)) {
    (numbers->*XevtSymbolNumberDatabase::QueryOf(parameter))(queryResult_, numberKind_, prefix_);
  }
  return queryResult_.c_str();
}

XEVTString* XevtASymbolTablet::PlainText(std::int32_t parameter) {
  if (parameter == XevtPar::kTabletDescription) return &description_;
  if (parameter == XevtPar::kTabletNumber) return &number_;
  return parameter == XevtPar::kTabletPrefix ? &prefix_ : nullptr;
}

const wchar_t* XevtASymbolTablet::GetValue(std::int32_t parameter, int /*index*/) {
  if (const XEVTString* text = PlainText(parameter)) return text->c_str();
  if (parameter == XevtPar::kNumber) return (numberMode_ ? number_ : description_).c_str();
  if (parameter == XevtPar::kPosNext) {
    // Continues from this tablet's own value, whatever numbers the database holds.
    queryResult_ = XevtSymbolUtil::FormatNext(numberValue_, numberKind_, prefix_);
    return queryResult_.c_str();
  }
  return XevtSymbolNumberDatabase::QueryOf(parameter) ? Query(parameter) : nullptr;
}

bool XevtASymbolTablet::GetValue(std::int32_t parameter, std::int32_t& value, int /*index*/) {
  switch (parameter) {
    case XevtPar::kNumberKind:
      value = numberKind_;
      return true;
    case XevtPar::kNumberLong:
      value = numberValue_;
      return true;
    case XevtPar::kNumberMode:
      value = numberMode_;
      return true;
    default:
      return false;
  }
}

bool XevtASymbolTablet::SetValue(std::int32_t parameter, const wchar_t* value, int index) {
  if (parameter == XevtPar::kNumber) return SetLabel(value);
  // The passed value is ignored: the answer to the query of the same parameter becomes the label.
  if (parameter == XevtPar::kPosFirstFree || parameter == XevtPar::kPosFirstMaxFree || parameter == XevtPar::kPosNext) {
    return SetLabel(GetValue(parameter, index));
  }
  XEVTString* text = PlainText(parameter);
  // Stored without recognition, so kind, value and text record do not follow.
  if (text) *text = value;
  return text != nullptr;
}

bool XevtASymbolTablet::SetValue(std::int32_t parameter, std::int32_t value, int /*index*/) {
  // The kind can be read by parameter but not set here.
  if (parameter == XevtPar::kNumberMode) numberMode_ = value > 0;
  return parameter == XevtPar::kNumberMode;
}

// Stored order: append only.
std::int32_t XevtASymbolTablet::Fields(auto& filer, auto& tablet) {
  const std::int32_t version = filer.Version(kVersion);
  filer.Field(tablet.number_);
  // Version 1 holds the number text alone, version 2 adds prefix, kind and value, version 3 the
  // description.
  if (version >= 2) filer.Field(tablet.prefix_, tablet.numberKind_, tablet.numberValue_);
  if (version >= 3) filer.Field(tablet.description_);
  return version;
}

Gzad::ErrorStatus XevtASymbolTablet::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer);
  const std::int32_t version = Fields(reader, *this);
  if (!reader.Ok()) return reader.Status();
  // Fields that an older version lacks are reset, or a tablet that is read into again would keep
  // its earlier ones.
  if (version < 2) BecomeFreeText();
  if (version < 3) description_ = {};
  return Gzad::eOk;
}

Gzad::ErrorStatus XevtASymbolTablet::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer);
  Fields(writer, *this);
  return writer.Status();
}

Gzad::ErrorStatus XevtASymbolTablet::lqfInFields(GzDbLqfFiler* filer) {
  LqfReader reader(filer);
  const std::int32_t version = reader.Level(GetLqfName(), kVersion);
  reader.Group(1, number_);
  if (version >= 2) {
    reader.Group(2, prefix_);
    reader.Group(91, numberKind_);
    reader.Group(92, numberValue_);
  } else if (reader.Active()) {
    BecomeFreeText();
  }
  return reader.Status();
}

Gzad::ErrorStatus XevtASymbolTablet::lqfOutFields(GzDbLqfFiler* filer) const { return NoLqfData(filer); }
