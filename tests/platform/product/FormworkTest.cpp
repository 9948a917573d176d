/*
 * Checks that a formwork object keeps typed, numbered fields and files them after its base data,
 * and that length units convert. Fielded declares two fields, and the streams written and read
 * show which values it holds.
 */
#include "XEVTAppSet/XEVTLengthUnits.h"
#include "XEVXDbBase/XevxDbObject.h"
#include "tests/support/HostTest.h"
#include "tests/support/KpfStream.h"

namespace {

class Fielded : public XevxDbObject {
 public:
  Fielded() {
    GetObjectInfo().Add(1, L"COUNT", L"COUNT", 7);
    GetObjectInfo().Add(2, L"DEPTH", L"DEPTH", 0.5);
    Init(GetObjectInfo());
  }

  // One static description serves all Fielded objects, so a changed value must live in the object
  // and not here.
  XevxDbObjectInfo& GetObjectInfo() const override {
    static XevxDbObjectInfo info;
    return info;
  }
};

using FormworkObject = HostTest;

TEST_F(FormworkObject, AFieldKeepsItsTypeAndBelongsToOneObject) {
  Fielded object;
  EXPECT_TRUE(object.SetValue(1, 8, kNoIndex));
  EXPECT_FALSE(object.SetValue(1, 9.0, kNoIndex));
  EXPECT_FALSE(object.SetValue(2, L"text", kNoIndex));
  EXPECT_FALSE(object.SetValue(3, 9, kNoIndex));
  EXPECT_EQ(object.GetValue(1, kNoIndex), nullptr);

  const Stream base = WrittenBy<XevxObject>(object);
  // After the base data come the number of fields and then pairs of field number and value. The
  // fresh object below still writes 7, untouched by the 8 set here.
  EXPECT_EQ(Written(object), (base + Stream{std::uint16_t{2}, 1, 8, 2, 0.5}));
  EXPECT_EQ(Written(Fielded()), (base + Stream{std::uint16_t{2}, 1, 7, 2, 0.5}));
}

TEST_F(FormworkObject, DataMayLackAFieldButNotAddOrRetypeOne) {
  Fielded object;
  const Stream base = WrittenBy<XevxObject>(object);
  EXPECT_EQ(Read(base + Stream{std::uint16_t{1}, 2, 1.5}, object), Gzad::eOk);
  EXPECT_EQ(Read(base + Stream{std::uint16_t{1}, 3, 1.5}, object), Gzad::eNewerVersion);
  EXPECT_EQ(Read(base + Stream{std::uint16_t{1}, 1, 1.5}, object), Gzad::eWrongItemType);
  // Field 1, absent from the data, keeps 7; field 2 keeps the 1.5 of the one read that succeeded.
  EXPECT_EQ(Written(object), (base + Stream{std::uint16_t{2}, 1, 7, 2, 1.5}));
}

TEST(LengthUnits, ConvertOrLeaveTheResultAlone) {
  double result = 0;
  EXPECT_TRUE(ConvertLengthValue(L"ft", L"in", 2, result));
  EXPECT_FALSE(ConvertLengthValue(L"mm", L"league", 1, result));
  EXPECT_DOUBLE_EQ(result, 24);
}

}  // namespace
