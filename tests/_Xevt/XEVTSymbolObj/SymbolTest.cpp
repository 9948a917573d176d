/*
 * Reads text values as strings, with a null pointer turned into an empty string so that a failed
 * read does not crash the test, and joins lists of groups.
 */
#include "tests/_Xevt/XEVTSymbolObj/SymbolTest.h"

std::wstring TextOf(EkIAttribute& record, std::int32_t parameter) {
  const wchar_t* text = record.GetValue(parameter, kNoIndex);
  EXPECT_NE(text, nullptr) << "parameter " << parameter;
  return text ? text : L"";
}

std::wstring TextOf(EkIData& data, std::int32_t attribute, std::int32_t parameter) {
  const auto* text = ValueOf<const wchar_t*>(data, attribute, parameter);
  return text ? text : L"";
}

Groups operator+(Groups first, const Groups& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}
