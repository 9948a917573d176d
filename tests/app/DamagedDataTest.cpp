/*
 * Writes sample objects to item streams and reads them back whole and cut short, then runs each
 * fuzz target on its own seeds, so that damaged input is met with an error status and seeds with
 * no exception.
 */
#include <set>

#include "tests/fuzz/FiledObjects.h"
#include "tests/fuzz/Targets.h"
#include "tests/support/HostTest.h"
#include "tests/support/KpfStream.h"

namespace {

TEST(DamagedData, EveryFiledClassReadsItsRecordBackAndRefusesItCutAtAnyItem) {
  const Ekad ekad;
  for (const auto& step : SampleSteps()) step();

  std::set<std::pair<const GzRxClass*, std::size_t>> tried;
  ForEachSpecimen(ekad.Drawing(), [&tried](const GzDbObject& specimen) {
    const Stream whole = Written(specimen);
    // A second specimen of a class is tried only when its record has another length.
    if (!tried.emplace(specimen.isA(), whole.size()).second) return;
    SCOPED_TRACE(probes::Word(&specimen));
    const auto readFirst = [&](std::size_t items) {
      // A new object for each read, so that values from an earlier one cannot stand in for missing
      // items.
      const std::unique_ptr<GzDbObject> object(GzDbObject::cast(specimen.isA()->create()));
      return Read(Stream(whole.begin(), whole.begin() + items), *object);
    };
    EXPECT_EQ(readFirst(whole.size()), Gzad::eOk);
    for (std::size_t items = 0; items < whole.size(); ++items) {
      ASSERT_NE(readFirst(items), Gzad::eOk) << "cut after " << items << " of " << whole.size() << " items";
    }
  });
  EXPECT_GE(tried.size(), FiledClasses().size());
  EXPECT_THAT(probes::TakeMisuse(), testing::IsEmpty());
}

TEST(DamagedData, TheFuzzTargetsTakeTheirSeeds) {
  FuzzTargets targets;
  for (const char* target : {"drawing", "record", "interchange", "number"}) {
    const std::vector<std::string> seeds = targets.Seeds(target);
    // With no seeds the loop below would pass without running anything.
    EXPECT_FALSE(seeds.empty()) << target;
    for (const std::string& seed : seeds) EXPECT_NO_THROW(targets.Run(target, seed)) << target;
  }
}

}  // namespace
