#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <limits>

#include "Tessary/GzDbIdMapping.h"
#include "platform/host/filing/ByteFiler.h"
#include "platform/host/filing/DrawingFile.h"
#include "platform/host/filing/WholeFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HostTest.h"

namespace {

class DrawingFile : public HostTest {
 protected:
  std::string Bytes() const {
    std::string bytes;
    EXPECT_EQ(stand_in::ReadWholeFile(file_, bytes), Gzad::eOk);
    return bytes;
  }

  static Gzad::ErrorStatus Load(const std::filesystem::path& file) {
    std::unique_ptr<GzDbDatabase> drawing;
    const Gzad::ErrorStatus status = GzDbDatabase::load(file, drawing);
    EXPECT_EQ(drawing != nullptr, status == Gzad::eOk);
    return status;
  }

  Gzad::ErrorStatus LoadBytes(std::string_view bytes) const {
    std::ofstream(file_, std::ios::binary) << bytes;
    return Load(file_);
  }

  const std::filesystem::path file_ = Scratch() / "a.drawing";
};

TEST(ByteFiler, KeepsTypesAndItsFirstError) {
  constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
  const std::wstring kText = L"a\uFFDF\U0001F3D7";
  std::string bytes;
  stand_in::ByteFiler out(bytes);
  out.write(kLeast);
  out.write(kText);
  out.write(std::int16_t{7});
  out.write(0.5);

  stand_in::ByteFiler in{std::string_view(bytes)};
  std::int32_t number = 0;
  std::wstring text;
  double real = 0;
  in.read(number);
  in.read(text);
  EXPECT_EQ(in.filerStatus(), Gzad::eOk);
  in.read(number);
  in.read(real);
  EXPECT_EQ(in.filerStatus(), Gzad::eWrongItemType);
  EXPECT_EQ(std::tie(number, text, real), std::make_tuple(kLeast, kText, 0.0));
}

TEST_F(DrawingFile, KeepsSettingsAndEntitiesAndDropsWhatAnErasedObjectOwned) {
  Drawing().setLtscale(25);
  auto entity = std::make_unique<GzDbEntity>();
  entity->setLinetype(Drawing().continuousLinetypeId());
  entity->setLayer(NewDrawing().defaultLayerId());
  Append(std::move(entity));
  const std::size_t kept = Drawing().objectIds().size();
  {
    const Opened<GzDbDictionary> doomed(Store(L"doomed", std::make_unique<GzDbDictionary>()), GzDb::kForWrite);
    StoreAt(*doomed, L"child", std::make_unique<GzDbObject>());
    doomed->erase();
    EXPECT_EQ(Drawing().saveAs(file_), Gzad::eInUse);
  }

  SaveAndReload();
  EXPECT_EQ(Drawing().ltscale(), 25);
  ASSERT_EQ(Drawing().objectIds().size(), kept);
  const Opened<GzDbEntity> loaded(Drawing().objectIds().back(), GzDb::kForRead);
  EXPECT_EQ(loaded->ownerId(), Drawing().modelSpaceId());
  EXPECT_EQ(loaded->linetypeId(), Drawing().continuousLinetypeId());
  EXPECT_TRUE(loaded->layerId().isNull()) << "a link into another drawing is not saved";
}

TEST_F(DrawingFile, ALargeDrawingComesBackWhole) {
  for (int i = 0; i < 8000; ++i) Append(std::make_unique<GzDbEntity>());
  const std::size_t saved = Drawing().objectIds().size();
  SaveAndReload();
  EXPECT_EQ(Drawing().objectIds().size(), saved);
}

TEST_F(DrawingFile, RefusesEveryCutAndEveryAlteredByte) {
  ASSERT_EQ(Drawing().saveAs(file_), Gzad::eOk);
  const std::string sound = Bytes();
  ASSERT_EQ(LoadBytes(sound), Gzad::eOk);
  for (std::size_t at = 0; at < sound.size(); ++at) {
    std::string altered = sound;
    altered[at] ^= 1;
    ASSERT_NE(LoadBytes(altered), Gzad::eOk) << "altered at " << at;
    ASSERT_NE(LoadBytes(sound.substr(0, at)), Gzad::eOk) << "cut at " << at;
  }
  EXPECT_EQ(LoadBytes(sound + "x"), Gzad::eDamagedData);
  std::ofstream(file_).close();
  std::filesystem::resize_file(file_, std::uintmax_t{1} << 40);
  EXPECT_EQ(Load(file_), Gzad::eNotADrawing);
  EXPECT_EQ(Load(Scratch() / "missing"), Gzad::eFileNotFound);
  EXPECT_EQ(Load(Scratch()), Gzad::eFileAccess);
  ASSERT_EQ(mkfifo((Scratch() / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(Load(Scratch() / "pipe"), Gzad::eFileAccess);
}

// A checksum is easily forged, so it must not be the only defence.
TEST_F(DrawingFile, AnAlteredBodyIsRefusedOrCanBeSavedAndCloned) {
  auto entity = std::make_unique<GzDbEntity>();
  entity->setDatabaseDefaults(&Drawing());
  {
    const Opened<GzDbObject> stored(Append(std::move(entity)), GzDb::kForWrite);
    stored->createExtensionDictionary();
    stored->addPersistentReactor(Store(L"listener", std::make_unique<GzDbObject>()));
  }
  std::string sound;
  ASSERT_EQ(stand_in::DrawingFile::Encode(Drawing(), sound), Gzad::eOk);

  for (std::size_t at = 0; at < sound.size(); ++at) {
    for (const char byte : {'\0', '\1', '\14', '\xFF'}) {
      std::string body = sound;
      body[at] = byte;
      std::unique_ptr<GzDbDatabase> loaded;
      if (stand_in::DrawingFile::Decode(body, loaded) != Gzad::eOk) continue;
      ASSERT_EQ(stand_in::DrawingFile::Encode(*loaded, body), Gzad::eOk) << at;
      GzDbIdMapping mapping;
      gzdbDeepCloneObjects(Opened<GzDbBlockTableRecord>(loaded->modelSpaceId(), GzDb::kForRead)->entityIds(),
                           Drawing().modelSpaceId(), mapping);
      ASSERT_EQ(stand_in::DrawingFile::Decode(body, loaded), Gzad::eOk) << at;
    }
  }

  Store(L"proxy", std::make_unique<GzDbProxyObject>(std::wstring(256, L'x'), ""));
  ASSERT_EQ(Drawing().saveAs(file_), Gzad::eOk);
  EXPECT_EQ(Load(file_), Gzad::eDamagedData) << "no class has so long a name";
}

TEST_F(DrawingFile, ASaveFollowsALinkAndReplacesNeitherAProtectedFileNorAPipe) {
  const std::filesystem::path link = Scratch() / "link";
  std::ofstream(file_) << "old";
  std::filesystem::create_symlink(file_.filename(), link);
  EXPECT_EQ(Drawing().saveAs(link), Gzad::eOk);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(Load(file_), Gzad::eOk);

  std::filesystem::permissions(file_, std::filesystem::perms::owner_read);
  EXPECT_EQ(Drawing().saveAs(file_), Gzad::eFileAccess);
  ASSERT_EQ(mkfifo((Scratch() / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(Drawing().saveAs(Scratch() / "pipe"), Gzad::eFileAccess);
}

TEST_F(DrawingFile, AFailedSaveLeavesTheOldFileAndNothingElse) {
  ASSERT_EQ(Drawing().saveAs(file_), Gzad::eOk);
  const std::string old = Bytes();
  Append(std::make_unique<GzDbEntity>());
  for (int n = 1;; ++n) {
    probes::FailNth(probes::kWrite, n);
    const Gzad::ErrorStatus status = Drawing().saveAs(file_);
    if (!probes::StopFailing()) break;
    EXPECT_EQ(status, Gzad::eFileAccess) << n;
    EXPECT_EQ(Bytes(), old) << n;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Scratch()), {}), 1) << n;
  }
  EXPECT_NE(Bytes(), old);
}

TEST_F(DrawingFile, AKilledSaveLeavesTheOldDrawingOrTheNew) {
  GzDbDatabase& small = NewDrawing();
  for (int i = 0; i < 100; ++i) Append(std::make_unique<GzDbEntity>());
  ASSERT_EQ(Drawing().saveAs(file_), Gzad::eOk);
  const std::string first = Bytes();
  ASSERT_EQ(small.saveAs(file_), Gzad::eOk);
  const std::string second = Bytes();

  const auto saveInTurn = [&] {
    while (Drawing().saveAs(file_) == Gzad::eOk && small.saveAs(file_) == Gzad::eOk) {
    }
    return false;
  };
  for (int round = 0; round < 40; ++round) {
    ASSERT_TRUE(ChildProcess(saveInTurn).KillAfter(std::chrono::microseconds(2000 + 700 * round)));
    ASSERT_THAT(Bytes(), testing::AnyOf(first, second));
  }
}

}  // namespace
