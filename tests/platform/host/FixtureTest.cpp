#include <gtest/gtest-spi.h>

#include "tests/support/HostTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The fixture of every other test, run here as a test of its own.
class Inner : public HostTest {
 public:
  using HostTest::Append;
  using HostTest::Store;

  void TestBody() override {}
};

// What the fixture reports about a test body, from its start to its end.
std::vector<std::string> FailuresOf(void (*body)()) {
  testing::TestPartResultArray results;
  {
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    const Inner test;
    body();
  }
  std::vector<std::string> messages;
  messages.reserve(results.size());
  for (int i = 0; i < results.size(); ++i) messages.emplace_back(results.GetTestPartResult(i).message());
  return messages;
}

TEST(HostFixture, FailsATestThatLeavesAnObjectOpenOrBreaksARule) {
  EXPECT_THAT(FailuresOf([] { Inner::Store(L"closed", std::make_unique<GzDbObject>()); }), IsEmpty());

  EXPECT_THAT(FailuresOf([] {
                Opened<GzDbObject>(Inner::Store(L"kept", std::make_unique<GzDbObject>()), GzDb::kForRead).Release();
              }),
              Contains(HasSubstr("objects are left open")));

  EXPECT_THAT(FailuresOf([] {
                const Opened<GzDbEntity> reader(Inner::Append(std::make_unique<GzDbEntity>()), GzDb::kForRead);
                reader->setColourIndex(1);
              }),
              ElementsAre(HasSubstr("changed while it is not open for write")));

  EXPECT_THAT(FailuresOf([] {
                Opened<GzDbDictionary> root(WorkingDatabase()->namedObjectsDictionaryId(), GzDb::kForRead);
                GzDbDictionary* closed = root.Get();
                root.Close();
                closed->numEntries();
              }),
              ElementsAre(HasSubstr("read while it is closed")));
}

}  // namespace
