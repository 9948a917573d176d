#pragma once

#include "XEVXStyles/XevxTemplateDrawing.h"
#include "tests/support/HostTest.h"
#include "tests/support/KpfStream.h"

// A running host with the template drawings loaded.
class TemplateTest : public HostTest {
 protected:
  TemplateTest() {
    LoadModule(L"XEVTSymbolObj.kem");
    LoadModule(L"XEVXStyles.kem");
  }

  // The object at the end of a path of attribute numbers. Throws when there is none of that class.
  template <class Object = EkIData>
  static Object& At(EkIData& start, std::initializer_list<std::int32_t> path) {
    EkIData* data = &start;
    for (const std::int32_t attribute : path) {
      data = dynamic_cast<EkIData*>(data->GetAttribute(attribute, kNoIndex));
      if (!data) throw std::out_of_range("no attribute " + std::to_string(attribute));
    }
    return dynamic_cast<Object&>(*data);
  }

  template <class T>
  static T FieldOf(EkIData& data, std::int32_t field) {
    T value{};
    EXPECT_TRUE(data.GetValue(3000, field, value)) << "field " << field;
    return value;
  }

  static XEVTString NameOf(EkIData& data) { return FieldOf<const wchar_t*>(data, 3000); }
};
