#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "XEVTSymbolObj/SymbolNumbers.h"
#include "XeVTCore/EkIData.h"
#include "platform/host/LqfStream.h"
#include "tests/support/HostTest.h"
#include "tests/support/KpfStream.h"

// A running host with the symbol module loaded.
class SymbolTest : public HostTest {
 protected:
  SymbolTest() { LoadModule(L"XEVTSymbolObj.kem"); }
};

// Values through the generic interfaces. One that is not there, or is refused, fails the test.

template <class T>
T ValueOf(EkIAttribute& record, std::int32_t parameter) {
  T value{};
  EXPECT_TRUE(record.GetValue(parameter, value, kNoIndex)) << "parameter " << parameter;
  return value;
}

template <class T>
T ValueOf(EkIData& data, std::int32_t attribute, std::int32_t parameter, int index = kNoIndex) {
  T value{};
  EXPECT_TRUE(data.GetValue(attribute, parameter, value, index)) << attribute << "/" << parameter;
  return value;
}

std::wstring TextOf(EkIAttribute& record, std::int32_t parameter);
std::wstring TextOf(EkIData& data, std::int32_t attribute, std::int32_t parameter);

template <class T>
void Put(EkIData& data, std::int32_t attribute, std::int32_t parameter, T value, int index = kNoIndex) {
  EXPECT_TRUE(data.SetValue(attribute, parameter, value, index)) << attribute << "/" << parameter;
}

// Interchange data spelled out by hand: Groups{{100, L"Name"}, {90, 1}, {40, 2.5}}.
using Groups = std::vector<GzDbLqfItem>;

Groups operator+(Groups first, const Groups& second);

// Success with groups left over fails the test.
Gzad::ErrorStatus ReadGroups(Groups groups, auto& object) {
  stand_in::LqfStream filer(std::move(groups));
  const Gzad::ErrorStatus status = object.lqfInFields(&filer);
  EXPECT_TRUE(status != Gzad::eOk || filer.Unread() == 0) << filer.Unread() << " groups were not read";
  return status;
}

Groups WrittenGroups(const auto& object) {
  stand_in::LqfStream filer;
  EXPECT_EQ(object.lqfOutFields(&filer), Gzad::eOk);
  return filer.Items();
}

// Sound data that is cut off anywhere must not read as success.
void ExpectRefusedWhenCutShort(const Stream& whole, auto& object) {
  for (auto end = whole.begin(); end != whole.end(); ++end) {
    EXPECT_NE(Read(Stream(whole.begin(), end), object), Gzad::eOk) << "after item " << end - whole.begin();
  }
}
