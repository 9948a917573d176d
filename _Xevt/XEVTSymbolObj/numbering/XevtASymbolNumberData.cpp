/*
 * Keeps the kind, prefix and number set of an early numbering, and carries them between memory and
 * drawing files. Kind and prefix can be read and set by parameter number, while of the numbers
 * only their count can be asked. Every accessor returns false or null for a parameter it does not
 * handle. Both readers insert into the same set, so a number that occurs twice in a file is held
 * once.
 */
#include "XEVTSymbolObj/numbering/XevtASymbolNumberData.h"

#include <utility>

#include "EkCommon/KpfFields.h"
#include "EkCommon/LqfFields.h"
#include "XEVTSymbolObj/SymbolNumbers.h"

namespace {

constexpr std::int32_t kVersion = 1;

}  // namespace

bool XevtASymbolNumberData::GetParamNum(std::int32_t parameter, int& count) {
  // The count is written in either case: -1 goes with the false result.
  count = parameter == XevtPar::kNumber ? static_cast<int>(numbers_.size()) : -1;
  return parameter == XevtPar::kNumber;
}

const wchar_t* XevtASymbolNumberData::GetValue(std::int32_t parameter, int /*index*/) {
  return parameter == XevtPar::kNumberPrefix ? prefix_.c_str() : nullptr;
}

bool XevtASymbolNumberData::GetValue(std::int32_t parameter, std::int32_t& value, int /*index*/) {
  if (parameter == XevtPar::kNumberKind) value = kind_;
  return parameter == XevtPar::kNumberKind;
}

bool XevtASymbolNumberData::SetValue(std::int32_t parameter, const wchar_t* value, int /*index*/) {
  if (parameter == XevtPar::kNumberPrefix) prefix_ = value;
  return parameter == XevtPar::kNumberPrefix;
}

bool XevtASymbolNumberData::SetValue(std::int32_t parameter, std::int32_t value, int /*index*/) {
  if (parameter == XevtPar::kNumberKind) kind_ = value;
  return parameter == XevtPar::kNumberKind;
}

Gzad::ErrorStatus XevtASymbolNumberData::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer);
  reader.Version(kVersion);
  std::int16_t count = 0;
  reader.Field(prefix_, kind_, count);
  // A zero or negative count reads no numbers.
  for (std::int32_t number = 0; count > 0; --count) {
    reader.Field(number);
    // Tested before the insert, so a failed read adds no number and a count larger than the file
    // holds ends the loop early.
    if (!reader.Ok()) break;
    numbers_.insert(number);
  }
  return reader.Status();
}

Gzad::ErrorStatus XevtASymbolNumberData::kpfOutFields(GzDbKpfFiler* filer) const {
  // 32767 numbers still pass; 32768 are refused before the version is written.
  if (!std::in_range<std::int16_t>(numbers_.size())) return Gzad::eInvalidInput;
  KpfWriter writer(filer);
  writer.Version(kVersion);
  // Prefix, kind, count, numbers is the order that kpfInFields expects.
  writer.Field(prefix_, kind_);
  writer.List<std::int16_t>(numbers_);
  return writer.Status();
}

Gzad::ErrorStatus XevtASymbolNumberData::lqfInFields(GzDbLqfFiler* filer) {
  LqfReader reader(filer);
  reader.Level(GetLqfName(), kVersion);
  reader.Group(1, prefix_);
  reader.Group(91, kind_);
  std::int16_t count = 0;
  reader.Group(LqfFields::kCountGroup, count);
  for (std::int32_t number = 0; count > 0; --count) {
    reader.Group(92, number);
    if (!reader.Active()) break;
    numbers_.insert(number);
  }
  return reader.Status();
}

Gzad::ErrorStatus XevtASymbolNumberData::lqfOutFields(GzDbLqfFiler* filer) const { return NoLqfData(filer); }
