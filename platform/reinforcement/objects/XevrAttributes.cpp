#include "XEVRReinf/XevrAttributes.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>

#include "EkCommon/KpfFields.h"
#include "platform/host/Host.h"
#include "platform/reinforcement/objects/ClassTraits.h"

namespace {

using Key = XevrAttributes::Key;
using Place = XevrAttributes::Place;
template <class T>
using Entry = XevrAttributes::Entry<T>;

enum Type : std::int32_t { kInteger, kReal, kText, kIdentity, kPoint };

constexpr int kTypeBits = 3;
constexpr int kNumberBits = 14;
constexpr std::int32_t kIndexLimit = 1 << 24;

template <class T>
constexpr Type kTypeOf = std::is_same_v<T, std::int32_t>   ? kInteger
                         : std::is_same_v<T, double>       ? kReal
                         : std::is_same_v<T, GzDbObjectId> ? kIdentity
                         : std::is_same_v<T, GzGePoint3d>  ? kPoint
                                                           : kText;

bool IsIndex(std::int32_t index) { return index >= kNoIndex && index < kIndexLimit; }

bool IsInRange(Place place) { return ((place.attribute | place.item) >> kNumberBits) == 0 && IsIndex(place.index); }

Key KeyOf(Place place, Type type) {
  return {(place.attribute << kNumberBits | place.item) << kTypeBits | type, place.index};
}

Type TypeOf(Key key) { return static_cast<Type>(key.name & ((1 << kTypeBits) - 1)); }

// Every entity has the same few representation names, so a text is kept once for as long as the host runs.
class SharedTexts {
 public:
  std::size_t Number(std::wstring_view text) {
    if (const auto known = numbers_.find(text); known != numbers_.end()) return known->second;
    const std::size_t number = texts_.size();
    numbers_.emplace(texts_.emplace_back(text), number);
    return number;
  }

  const wchar_t* Text(std::size_t number) const { return number < texts_.size() ? texts_[number].c_str() : L""; }

 private:
  std::deque<std::wstring> texts_;
  std::unordered_map<std::wstring_view, std::size_t> numbers_;
};

SharedTexts sharedTexts;

const stand_in::Component kComponent(nullptr, [] { sharedTexts = {}; });

double Packed(std::int32_t value) { return value; }
double Packed(double value) { return value; }
double Packed(GzDbObjectId id) { return id.raw(); }
double Packed(const wchar_t* text) { return static_cast<double>(sharedTexts.Number(text ? text : L"")); }
GzGePoint3d Packed(const GzGePoint3d& point) { return point; }

template <class T, class Stored>
T Unpacked(Stored stored) {
  if constexpr (kTypeOf<T> == kIdentity) {
    return GzDbObjectId::fromRaw(static_cast<std::int32_t>(stored));
  } else if constexpr (kTypeOf<T> == kText) {
    return sharedTexts.Text(static_cast<std::size_t>(stored));
  } else {
    return static_cast<T>(stored);
  }
}

template <class T>
auto& ListOf(auto& scalars, auto& points) {
  if constexpr (kTypeOf<T> == kPoint) {
    return points;
  } else {
    return scalars;
  }
}

auto FirstFrom(auto& entries, Key key) {
  return std::ranges::partition_point(entries, [key](const auto& entry) { return entry.key < key; });
}

int CountOf(const auto& entries, Key key) {
  const auto end = FirstFrom(entries, {key.name, kIndexLimit});
  return end != entries.begin() && end[-1].key.name == key.name ? end[-1].key.index + 1 : 0;
}

// Most values have no index. One that has is filed as the complement of its name, then the index.
void WriteKey(KpfWriter& writer, Key key) {
  if (key.index == kNoIndex) return writer.Field(key.name);
  writer.Field(~key.name, key.index);
}

Key ReadKey(KpfReader& reader) {
  Key key;
  reader.Field(key.name);
  if (key.name < 0) {
    key.name = ~key.name;
    reader.Field(key.index);
  }
  if (!IsIndex(key.index)) reader.Fail(Gzad::eDamagedData);
  return key;
}

void WriteEntry(KpfWriter& writer, const Entry<double>& entry) {
  WriteKey(writer, entry.key);
  switch (TypeOf(entry.key)) {
    case kInteger:
      return writer.Field(Unpacked<std::int32_t>(entry.value));
    case kText:
      return writer.Field(std::wstring_view(Unpacked<const wchar_t*>(entry.value)));
    case kIdentity:
      return writer.SoftPointer(Unpacked<GzDbObjectId>(entry.value));
    default:
      return writer.Field(entry.value);
  }
}

void WriteEntry(KpfWriter& writer, const Entry<GzGePoint3d>& entry) {
  WriteKey(writer, entry.key);
  writer.Field(entry.value);
}

void ReadValue(KpfReader& reader, Type type, double& value) {
  switch (type) {
    case kInteger:
      return reader.FieldAs<std::int32_t>(value);
    case kReal:
      return reader.Field(value);
    case kText: {
      std::wstring text;
      reader.Field(text);
      value = Packed(text.c_str());
      return;
    }
    case kIdentity: {
      GzDbObjectId id;
      reader.SoftPointer(id);
      value = Packed(id);
      return;
    }
    default:
      return reader.Fail(Gzad::eDamagedData);
  }
}

void ReadValue(KpfReader& reader, Type type, GzGePoint3d& value) {
  if (type != kPoint) reader.Fail(Gzad::eDamagedData);
  reader.Field(value);
}

template <class T>
void ReadEntries(KpfReader& reader, std::vector<Entry<T>>& entries) {
  Key previous{-1};
  reader.List<std::int32_t>(entries, [&](Entry<T>& entry) {
    entry.key = ReadKey(reader);
    if (entry.key <= std::exchange(previous, entry.key)) reader.Fail(Gzad::eDamagedData);
    ReadValue(reader, TypeOf(entry.key), entry.value);
  });
  entries.shrink_to_fit();
}

}  // namespace

// One attribute's part of the values.
class XevrAttributes::View final : public EkIAttribute {
 public:
  View(XevrAttributes& values, GzDbObject* owner, std::int32_t attribute, std::unique_ptr<View> next)
      : values_(values), owner_(owner), next_(std::move(next)), attribute_(attribute) {}

  View* Next() const { return next_.get(); }

  std::int32_t GetAttributeNumber() const override { return attribute_; }
  bool GetParamNum(std::int32_t item, int& count) override {
    count = values_.Count(attribute_, item);
    return true;
  }

  using EkIAttribute::GetValue;
  bool GetValue(std::int32_t item, GzDbObjectId& value, int index) override { return Get(item, value, index); }
  bool GetValue(std::int32_t item, GzGePoint3d& value, int index) override { return Get(item, value, index); }
  bool GetValue(std::int32_t item, double& value, int index) override { return Get(item, value, index); }
  bool GetValue(std::int32_t item, std::int32_t& value, int index) override {
    return Get(item, value, index) || (owner_ && stand_in::GetPreset(*owner_, attribute_, item, value));
  }
  const wchar_t* GetValue(std::int32_t item, int index) override {
    const wchar_t* text = nullptr;
    Get(item, text, index);
    return text;
  }

  using EkIAttribute::SetValue;
  bool SetValue(std::int32_t item, GzDbObjectId value, int index) override { return Set(item, value, index); }
  bool SetValue(std::int32_t item, GzGePoint3d value, int index) override { return Set(item, value, index); }
  bool SetValue(std::int32_t item, const wchar_t* value, int index) override { return Set(item, value, index); }
  bool SetValue(std::int32_t item, double value, int index) override { return Set(item, value, index); }
  bool SetValue(std::int32_t item, std::int32_t value, int index) override { return Set(item, value, index); }

 private:
  bool Get(std::int32_t item, auto& value, int index) const {
    if (owner_) owner_->assertReadEnabled();
    return values_.Get({attribute_, item, index}, value);
  }

  bool Set(std::int32_t item, auto value, int index) {
    if (owner_) owner_->assertWriteEnabled();
    return (!owner_ || owner_->isWriteEnabled()) && values_.Set({attribute_, item, index}, value);
  }

  XevrAttributes& values_;
  GzDbObject* owner_;
  std::unique_ptr<View> next_;
  std::int32_t attribute_;
};

XevrAttributes::XevrAttributes() = default;

XevrAttributes::~XevrAttributes() = default;

template <class T>
bool XevrAttributes::Get(Place place, T& value) const {
  if (!IsInRange(place)) return false;
  const Key key = KeyOf(place, kTypeOf<T>);
  const auto& entries = ListOf<T>(scalars_, points_);
  const auto entry = FirstFrom(entries, key);
  if (entry == entries.end() || entry->key != key) return false;
  value = Unpacked<T>(entry->value);
  return true;
}

template <class T>
bool XevrAttributes::Set(Place place, T value) {
  constexpr std::size_t kFirstCapacity = 4;
  if (!IsInRange(place)) return false;
  const Key key = KeyOf(place, kTypeOf<T>);
  auto& entries = ListOf<T>(scalars_, points_);
  if (entries.empty()) entries.reserve(kFirstCapacity);
  auto entry = FirstFrom(entries, key);
  if (entry == entries.end() || entry->key != key) entry = entries.insert(entry, {key});
  entry->value = Packed(value);
  return true;
}

#define XEVR_VALUE_TYPE(T)                            \
  template bool XevrAttributes::Get(Place, T&) const; \
  template bool XevrAttributes::Set(Place, T)
XEVR_VALUE_TYPE(std::int32_t);
XEVR_VALUE_TYPE(double);
XEVR_VALUE_TYPE(const wchar_t*);
XEVR_VALUE_TYPE(GzDbObjectId);
XEVR_VALUE_TYPE(GzGePoint3d);

int XevrAttributes::Count(std::int32_t attribute, std::int32_t item) const {
  const Place place{attribute, item};
  if (!IsInRange(place)) return 0;
  int count = CountOf(points_, KeyOf(place, kPoint));
  for (const Type type : {kInteger, kReal, kText, kIdentity}) {
    count = std::max(count, CountOf(scalars_, KeyOf(place, type)));
  }
  return count;
}

void XevrAttributes::Clear() {
  scalars_.clear();
  points_.clear();
}

EkIAttribute* XevrAttributes::Record(std::int32_t attribute, GzDbObject* owner) {
  for (View* record = records_.get(); record; record = record->Next()) {
    if (record->GetAttributeNumber() == attribute) return record;
  }
  records_ = std::make_unique<View>(*this, owner, attribute, std::move(records_));
  return records_.get();
}

void XevrAttributes::Compact() {
  records_.reset();
  scalars_.shrink_to_fit();
  points_.shrink_to_fit();
}

Gzad::ErrorStatus XevrAttributes::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer);
  ReadEntries(reader, scalars_);
  ReadEntries(reader, points_);
  return reader.Status();
}

Gzad::ErrorStatus XevrAttributes::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer);
  const auto write = [&writer](const auto& entry) { WriteEntry(writer, entry); };
  writer.List<std::int32_t>(scalars_, write);
  writer.List<std::int32_t>(points_, write);
  return writer.Status();
}
