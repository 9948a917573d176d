#include <set>

#include "tests/support/HostTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Database : public HostTest {
 protected:
  static GzDbObjectId StorePlain(std::wstring_view key) { return Store(key, std::make_unique<GzDbObject>()); }

  static Gzad::ErrorStatus Erase(GzDbObjectId id, bool erasing = true) {
    return Opened<GzDbObject>(id, GzDb::kForWrite, /*openErased=*/true)->erase(erasing);
  }

  std::vector<std::wstring> RootKeys() {
    const Opened<GzDbDictionary> root(Drawing().namedObjectsDictionaryId(), GzDb::kForRead);
    std::vector<std::wstring> keys;
    for (GzDbDictionaryIterator entry(*root); !entry.done(); entry.next()) keys.emplace_back(entry.name());
    EXPECT_EQ(root->numEntries(), std::ssize(keys));
    return keys;
  }
};

TEST_F(Database, AnObjectHasManyReadersOrOneWriter) {
  const GzDbObjectId id = StorePlain(L"a");
  const auto status = [id](GzDb::OpenMode mode) { return Opened<GzDbObject>(id, mode).Status(); };

  Opened<GzDbObject> first(id, GzDb::kForRead);
  Opened<GzDbObject> second(id, GzDb::kForRead);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(status(GzDb::kForWrite), Gzad::eInUse);
  EXPECT_EQ(first->upgradeOpen(), Gzad::eInUse);
  second.Close();
  EXPECT_EQ(first->upgradeOpen(), Gzad::eOk);
  EXPECT_EQ(status(GzDb::kForRead), Gzad::eInUse);
  EXPECT_EQ(status(GzDb::kForWrite), Gzad::eInUse);
  first.Close();
  EXPECT_EQ(status(GzDb::kForWrite), Gzad::eOk);

  EXPECT_EQ(Opened<GzDbObject>({}, GzDb::kForRead).Status(), Gzad::eNullId);
  EXPECT_EQ(Opened<GzDbObject>(GzDbObjectId::fromRaw(-7), GzDb::kForRead).Status(), Gzad::eUnknownId);
  EXPECT_EQ(Opened<GzDbEntity>(id, GzDb::kForRead).Status(), Gzad::eWrongClass);
}

TEST_F(Database, ChangesNeedWriteAccessAndCountForOneOpen) {
  const GzDbObjectId id = Append(std::make_unique<GzDbEntity>());
  {
    const Opened<GzDbEntity> reader(id, GzDb::kForRead);
    reader->setColourIndex(1);
    EXPECT_THAT(probes::TakeMisuse(), ElementsAre(HasSubstr("not open for write")));
    EXPECT_EQ(reader->erase(), Gzad::eNotWritable);
  }
  for (int round = 0; round < 2; ++round) {
    const Opened<GzDbEntity> writer(id, GzDb::kForWrite);
    EXPECT_FALSE(writer->isModified() || writer->hasUndoMark() || writer->isNewObject());
    writer->setColourIndex(2);
    EXPECT_TRUE(writer->isModified() && writer->hasUndoMark());
  }
}

TEST_F(Database, ErasedEntriesVanishAndGiveUpTheirKeys) {
  StorePlain(L"c");
  const GzDbObjectId erased = StorePlain(L"a");
  StorePlain(L"b");
  ASSERT_EQ(Erase(erased), Gzad::eOk);
  EXPECT_THAT(RootKeys(), ElementsAre(L"c", L"b"));
  EXPECT_EQ(Opened<GzDbObject>(erased, GzDb::kForRead).Status(), Gzad::eErased);

  const GzDbObjectId successor = StorePlain(L"a");
  EXPECT_EQ(Erase(erased, false), Gzad::eDuplicateKey);
  EXPECT_THAT(RootKeys(), ElementsAre(L"c", L"b", L"a"));
  ASSERT_EQ(Erase(successor), Gzad::eOk);
  EXPECT_EQ(Erase(erased, false), Gzad::eOk);
  EXPECT_THAT(RootKeys(), ElementsAre(L"c", L"a", L"b"));

  SaveAndReload();
  EXPECT_THAT(RootKeys(), ElementsAre(L"c", L"a", L"b"));
  EXPECT_EQ(Erase(Drawing().modelSpaceId()), Gzad::eRefused);
}

TEST_F(Database, ARefusedObjectStaysTheCallers) {
  StorePlain(L"taken");
  const Opened<GzDbDictionary> root(Drawing().namedObjectsDictionaryId(), GzDb::kForRead);
  GzDbObject object;
  GzDbObjectId id;
  EXPECT_EQ(root->setAt(L"free", &object, id), Gzad::eNotWritable);
  ASSERT_EQ(root->upgradeOpen(), Gzad::eOk);
  EXPECT_EQ(root->setAt(L"taken", &object, id), Gzad::eDuplicateKey);
  probes::FailNth(probes::kInsert, 1);
  EXPECT_EQ(root->setAt(L"free", &object, id), Gzad::eRefused);
  EXPECT_TRUE(id.isNull() && object.objectId().isNull());
  EXPECT_EQ(root->getAt(L"free", id), Gzad::eKeyNotFound);
}

TEST_F(Database, TablesFindTheirRecordsInAnyLetterCase) {
  const Opened<GzDbLayerTable> layers(Drawing().symbolTableId(GzDbLayerTable::desc()), GzDb::kForWrite);
  auto* layer = new GzDbLayerTableRecord;
  layer->setName(L"Wände");
  GzDbObjectId added, found;
  ASSERT_EQ(layers->add(added, layer), Gzad::eOk);
  EXPECT_EQ(layers->getAt(L"WÄNDE", found), Gzad::eOk);
  EXPECT_EQ(found, added);

  GzDbLayerTableRecord twin;
  twin.setName(L"wände");
  EXPECT_EQ(layers->add(found, &twin), Gzad::eDuplicateKey);
  layer->erase();
  layer->close();
  EXPECT_THAT(layers->recordIds(), ElementsAre(Drawing().defaultLayerId()));

  // An erased record comes back whenever its name is free.
  layer = new GzDbLayerTableRecord;
  layer->setName(L"WÄNDE");
  GzDbObjectId successor;
  ASSERT_EQ(layers->add(successor, layer), Gzad::eOk);
  EXPECT_EQ(Erase(added, false), Gzad::eDuplicateKey);
  layer->erase();
  layer->close();
  EXPECT_EQ(Erase(added, false), Gzad::eOk);
  layers->getAt(L"wände", found);
  EXPECT_EQ(found, added);
}

TEST_F(Database, AReactorThatIsRemovedMeanwhileIsNotTold) {
  struct Rival : GzDbDatabaseReactor, GzDbObjectReactor {
    void databaseToBeDestroyed(GzDbDatabase*) override {
      ++told;
      gzdbHostApplicationServices()->removeReactor(other);
    }
    void modified(const GzDbObject* notifier) override {
      ++told;
      const_cast<GzDbObject*>(notifier)->removeReactor(other);
    }
    Rival* other = nullptr;
    int told = 0;
  } first, second, third;
  first.other = &second;

  auto drawing = std::make_unique<GzDbDatabase>();
  Opened<GzDbObject> object(drawing->defaultLayerId(), GzDb::kForWrite);
  for (Rival* rival : {&first, &second, &third}) {
    object->addReactor(rival);
    gzdbHostApplicationServices()->addReactor(rival);
  }
  object->assertWriteEnabled();
  object.Close();
  drawing.reset();
  EXPECT_EQ(std::tuple(first.told, second.told, third.told), std::tuple(2, 0, 2));
  for (Rival* rival : {&first, &third}) gzdbHostApplicationServices()->removeReactor(rival);
}

TEST_F(Database, DrawingsShareNoIdentityEvenAfterOneIsGone) {
  auto passing = std::make_unique<GzDbDatabase>();
  std::vector<GzDbObjectId> ids = passing->objectIds();
  EXPECT_EQ(ids.front().database(), passing.get());
  passing.reset();
  EXPECT_FALSE(ids.front().isValid());

  for (GzDbDatabase* drawing : {&Drawing(), &NewDrawing()}) {
    for (const GzDbObjectId id : drawing->objectIds()) ids.push_back(id);
  }
  EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
}

TEST_F(Database, PersistentReactorsHearOfChangesAndErasure) {
  struct Listener : GzDbObject {
    explicit Listener(std::vector<std::string>& heard) : heard(heard) {}
    void notifierModified(const GzDbObject*) override { heard.emplace_back("modified"); }
    void notifierErased(const GzDbObject*, bool) override { heard.emplace_back("erased"); }
    std::vector<std::string>& heard;
  };
  std::vector<std::string> heard;
  const GzDbObjectId listener = Store(L"listener", std::make_unique<Listener>(heard));
  const GzDbObjectId id = StorePlain(L"notifier");

  for (int twice = 0; twice < 2; ++twice) Opened<GzDbObject>(id, GzDb::kForWrite)->addPersistentReactor(listener);
  EXPECT_THAT(heard, IsEmpty());
  Opened<GzDbObject>(id, GzDb::kForWrite)->assertWriteEnabled();
  Erase(id);
  EXPECT_THAT(heard, ElementsAre("modified", "erased"));
}

}  // namespace
