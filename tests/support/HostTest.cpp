/*
 * Sets up a host with its own registry and a working drawing for each test, and checks at the end
 * that nothing was left open or misused. Store and Append put objects into the working database
 * and hand back their ids, while TraceOf records the platform calls of an action.
 */
#include "tests/support/HostTest.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "Tessary/GzRxDynamicLinker.h"

namespace {

std::filesystem::path MakeScratchFolder() {
  std::string name = std::filesystem::temp_directory_path() / "ekad-test-XXXXXX";
  // mkdtemp writes the unique name over the six X characters in place, so the string holds the
  // real path afterwards.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  return name;
}

// Closes an object that the drawing has taken over.
GzDbObjectId Closed(GzDbObject* stored) {
  stored->close();
  return stored->objectId();
}

}  // namespace

HostTest::HostTest() : scratch_(MakeScratchFolder()) {
  // The variable is set before the host is created, so that the host starts with this test's
  // registry.
  setenv("EKAD_REGISTRY", (scratch_ / "registry.db").c_str(), /*replace=*/1);
  host_ = std::make_unique<stand_in::Host>();
  gzdbHostApplicationServices()->setWorkingDatabase(&NewDrawing());
}

HostTest::~HostTest() {
  probes::StopFailing();
  probes::StopTrace();
  EXPECT_EQ(probes::OpenObjects(), 0) << "objects are left open";
  // The drawings go while the host still exists. Misuse is collected after both, so that their
  // destruction is covered too.
  drawings_.clear();
  host_.reset();
  EXPECT_THAT(probes::TakeMisuse(), testing::IsEmpty());
  // With an error code remove_all reports failure without throwing, which would end the program
  // from a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(scratch_, ignored);
}

GzDbDatabase& HostTest::NewDrawing() { return *drawings_.emplace_back(std::make_unique<GzDbDatabase>()); }

void HostTest::SaveAndReload() {
  const std::filesystem::path file = scratch_ / "reloaded.drawing";
  ASSERT_EQ(Drawing().saveAs(file), Gzad::eOk);
  std::unique_ptr<GzDbDatabase> loaded;
  ASSERT_EQ(GzDbDatabase::load(file, loaded), Gzad::eOk);
  // This destroys the old drawing, so references and ids taken from it must not be used
  // afterwards.
  drawings_.front() = std::move(loaded);
  gzdbHostApplicationServices()->setWorkingDatabase(&Drawing());
}

void HostTest::LoadModule(std::wstring_view file) {
  ASSERT_TRUE(gzrxDynamicLinker()->loadModule(file)) << gzrxDynamicLinker()->lastError();
}

GzDbObjectId HostTest::Store(std::wstring_view key, std::unique_ptr<GzDbObject> object) {
  const Opened<GzDbDictionary> root(WorkingDatabase()->namedObjectsDictionaryId(), GzDb::kForWrite);
  GzDbObjectId id;
  EXPECT_EQ(root ? root->setAt(key, object.get(), id) : root.Status(), Gzad::eOk);
  // Ownership passes to the drawing once an id was given. After a refusal the unique_ptr still
  // deletes the object.
  return id.isNull() ? id : Closed(object.release());
}

GzDbObjectId HostTest::Append(std::unique_ptr<GzDbEntity> entity) {
  const Opened<GzDbBlockTableRecord> model(WorkingDatabase()->modelSpaceId(), GzDb::kForWrite);
  GzDbObjectId id;
  EXPECT_EQ(model ? model->appendGzDbEntity(id, entity.get()) : model.Status(), Gzad::eOk);
  return id.isNull() ? id : Closed(entity.release());
}

std::vector<std::string> HostTest::TraceOf(const std::function<void()>& action,
                                           std::initializer_list<std::string_view> calls) {
  probes::StartTrace();
  action();
  probes::StopTrace();
  std::vector<std::string> lines = probes::TakeTrace();
  if (calls.size() == 0) return lines;
  std::erase_if(lines, [calls](std::string_view line) {
    // The name is the text before the first space, or the whole line if there is none.
    return std::ranges::find(calls, line.substr(0, line.find(' '))) == calls.end();
  });
  return lines;
}
