#include "XEVTSymbolObj/numbering/XevtSymbolNumberDatabase.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "EkCommon/KpfFields.h"
#include "EkCommon/LqfFields.h"
#include "XEVTAppSet/XEVTContext.h"
#include "XEVTKemRoot/XevtCurveEntity.h"
#include "XEVTSymbolObj/SymbolNumbers.h"
#include "XEVTSymbolObj/base/XevtManipulator.h"
#include "XEVTSymbolObj/numbering/XevtASymbolNumberData.h"
#include "XEVTSymbolObj/numbering/XevtSymbolUtil.h"

namespace {

constexpr wchar_t kTypeName[] = L"XEVT_SYMBOL_NUMBER_DATABASE";
constexpr std::int32_t kVersion = 3;
constexpr std::int32_t kLastNumberedShape = 5;

bool IsCounted(std::int32_t kind) { return kind >= EkEDescription::kArabic && kind <= EkEDescription::kPrefixed; }

std::int32_t IntegerOf(EkIAttribute& record, std::int32_t parameter, std::int32_t fallback) {
  std::int32_t value = 0;
  return record.GetValue(parameter, value, kNoIndex) ? value : fallback;
}

// Nothing when the symbol is numbered otherwise, shows no number or has none.
std::optional<std::int32_t> NumberOf(EkIData& symbol, std::int32_t kind, const XEVTString& prefix) {
  EkIData* style = nullptr;
  if (!symbol.GetValue(XevtAtt::kStyle, XevtPar::kData, style) || !style) return std::nullopt;

  EkIAttribute* text = style->GetAttribute(XevtAtt::kDescText, kNoIndex);
  if (!text || IntegerOf(*text, XevtPar::kNumberKind, -1) != kind) return std::nullopt;
  if (kind == EkEDescription::kPrefixed && prefix != text->GetValue(XevtPar::kNumberPrefix, kNoIndex)) {
    return std::nullopt;
  }
  if (EkIAttribute* frame = style->GetAttribute(XevtAtt::kDescTablet, kNoIndex)) {
    const std::int32_t shape = IntegerOf(*frame, XevtPar::kShape, -1);
    if (shape < 0 || shape > kLastNumberedShape) return std::nullopt;
  }

  EkIAttribute* tablet = symbol.GetAttribute(XevtAtt::kTablet, kNoIndex);
  if (!tablet) return std::nullopt;
  const std::int32_t number = IntegerOf(*tablet, XevtPar::kNumberLong, 0);
  return number >= 0 ? std::optional(number) : std::nullopt;
}

}  // namespace

EK_DEFINE_FILED_CLASS(XevtSymbolNumberDatabase, XevtObject, kTypeName, kSymbolAppName);

bool XevtSymbolNumberDatabase::AddId(const std::int32_t& id) {
  assertWriteEnabled(true, true);
  if (id < 1 || !GzDbObjectId::fromRaw(id).isValid()) return false;
  ids_.emplace_back(GzDbObjectId::fromRaw(id));
  return true;
}

bool XevtSymbolNumberDatabase::DelId(const std::int32_t& id) {
  assertWriteEnabled(true, true);
  if (id < 1) return false;
  const auto match = std::ranges::find(ids_, GzDbObjectId::fromRaw(id), &XevtASoftPointer::Get);
  const bool found = match != ids_.end();
  const auto kept = std::remove_if(ids_.begin(), match, [](const auto& entry) { return !entry.Get().isValid(); });
  ids_.erase(kept, found ? match + 1 : match);
  return found;
}

std::set<std::int32_t> XevtSymbolNumberDatabase::NumbersInUse(std::int32_t kind, const XEVTString& prefix) const {
  std::set<std::int32_t> numbers;
  if (!IsCounted(kind)) return numbers;
  const XEVTContext context(kContextCommon);
  XevtTManipulator<XevtCurveEntity> manipulator;
  for (const XevtASoftPointer& entry : ids_) {
    manipulator.SetObjectId(entry.Get());
    XevtCurveEntity* symbol = manipulator.OpenItem(GzDb::kForRead);
    if (!symbol) continue;
    if (const auto number = NumberOf(*symbol, kind, prefix)) numbers.insert(numbers.end(), *number);
  }
  return numbers;
}

void XevtSymbolNumberDatabase::GetIds(std::set<std::int32_t>& numbers, const std::int32_t& kind,
                                      const XEVTString& prefix) const {
  numbers = NumbersInUse(kind, prefix);
}

void XevtSymbolNumberDatabase::GetMinNumber(XEVTString& result, const std::int32_t& kind,
                                            const XEVTString& prefix) const {
  const auto numbers = NumbersInUse(kind, prefix);
  XevtSymbolUtil::Format(numbers.empty() ? 0 : *numbers.begin(), result, kind, prefix);
}

void XevtSymbolNumberDatabase::GetMaxNumber(XEVTString& result, const std::int32_t& kind,
                                            const XEVTString& prefix) const {
  const auto numbers = NumbersInUse(kind, prefix);
  XevtSymbolUtil::Format(numbers.empty() ? 0 : *numbers.rbegin(), result, kind, prefix);
}

void XevtSymbolNumberDatabase::GetFirstFreeNumber(XEVTString& result, const std::int32_t& kind,
                                                  const XEVTString& prefix) const {
  std::int32_t free = 1;
  for (const std::int32_t number : NumbersInUse(kind, prefix)) {
    if (number == free) ++free;
  }
  XevtSymbolUtil::Format(free, result, kind, prefix);
}

void XevtSymbolNumberDatabase::GetFirstMaxFreeNumber(XEVTString& result, const std::int32_t& kind,
                                                     const XEVTString& prefix) const {
  const auto numbers = NumbersInUse(kind, prefix);
  result = XevtSymbolUtil::FormatNext(numbers.empty() ? 0 : *numbers.rbegin(), kind, prefix);
}

XevtSymbolNumberDatabase::Query XevtSymbolNumberDatabase::QueryOf(std::int32_t parameter) {
  switch (parameter) {
    case XevtPar::kPosMin:
      return &XevtSymbolNumberDatabase::GetMinNumber;
    case XevtPar::kPosMax:
      return &XevtSymbolNumberDatabase::GetMaxNumber;
    case XevtPar::kPosFirstFree:
      return &XevtSymbolNumberDatabase::GetFirstFreeNumber;
    case XevtPar::kPosFirstMaxFree:
      return &XevtSymbolNumberDatabase::GetFirstMaxFreeNumber;
    default:
      return nullptr;
  }
}

const wchar_t* XevtSymbolNumberDatabase::GetName() const { return kTypeName; }

EkIAttribute* XevtSymbolNumberDatabase::GetAttribute(std::int32_t attribute, int index) {
  if (attribute == XevtAtt::kNumberData) return this;
  if (attribute != XevtAtt::kPointer || index < 0 || index >= std::ssize(ids_)) return nullptr;
  return HandOut(*this, ids_[index]);
}

bool XevtSymbolNumberDatabase::GetAttrNum(std::int32_t attribute, int& count) {
  count = attribute == XevtAtt::kPointer ? static_cast<int>(ids_.size()) : -1;
  return attribute == XevtAtt::kPointer;
}

bool XevtSymbolNumberDatabase::SetAttrNum(std::int32_t attribute, int /*count*/) {
  if (attribute == XevtAtt::kPointer) assertWriteEnabled(true, true);
  return false;
}

const wchar_t* XevtSymbolNumberDatabase::GetValue(std::int32_t parameter, int /*index*/) {
  if (parameter == XevtPar::kNumberPrefix) return queryPrefix_.c_str();
  const Query query = QueryOf(parameter);
  if (!query || !IsCounted(queryKind_)) return nullptr;
  (this->*query)(queryResult_, queryKind_, queryPrefix_);
  return queryResult_.c_str();
}

bool XevtSymbolNumberDatabase::GetValue(std::int32_t parameter, std::int32_t& value, int /*index*/) {
  if (parameter == XevtPar::kNumberKind) value = queryKind_;
  return parameter == XevtPar::kNumberKind;
}

bool XevtSymbolNumberDatabase::SetValue(std::int32_t parameter, const wchar_t* value, int /*index*/) {
  if (parameter == XevtPar::kNumberPrefix) queryPrefix_ = value;
  return parameter == XevtPar::kNumberPrefix;
}

bool XevtSymbolNumberDatabase::SetValue(std::int32_t parameter, std::int32_t value, int /*index*/) {
  if (parameter == XevtPar::kNumberKind) queryKind_ = value;
  return parameter == XevtPar::kNumberKind;
}

void XevtSymbolNumberDatabase::ReadList(std::int32_t version, auto read) {
  if (version >= 3) {
    read(ids_);
  } else if (version == 2) {
    std::vector<XevtALong> dropped;
    read(dropped);
  } else {
    std::vector<XevtASymbolNumberData> dropped;
    read(dropped);
  }
}

Gzad::ErrorStatus XevtSymbolNumberDatabase::kpfInFields(GzDbKpfFiler* filer) {
  assertWriteEnabled(true, true);
  KpfReader reader(filer, XevtObject::kpfInFields(filer));
  ReadList(reader.Version(kVersion), [&reader](auto& list) { reader.List<std::int16_t>(list); });
  return reader.Status();
}

Gzad::ErrorStatus XevtSymbolNumberDatabase::kpfOutFields(GzDbKpfFiler* filer) const {
  assertReadEnabled();
  if (!std::in_range<std::int16_t>(ids_.size())) return Gzad::eInvalidInput;
  KpfWriter writer(filer, XevtObject::kpfOutFields(filer));
  writer.Version(kVersion);
  writer.List<std::int16_t>(ids_);
  return writer.Status();
}

Gzad::ErrorStatus XevtSymbolNumberDatabase::lqfInFields(GzDbLqfFiler* filer) {
  assertWriteEnabled(true, true);
  LqfReader reader(filer, XevtObject::lqfInFields(filer));
  ReadList(reader.Level(L"XevtSymbolNumberDatabase", kVersion), [&reader](auto& list) { reader.List(list); });
  return reader.Status();
}

Gzad::ErrorStatus XevtSymbolNumberDatabase::lqfOutFields(GzDbLqfFiler* filer) const { return NoLqfData(filer); }
