#include "Tessary/GzDbDatabase.h"

#include <algorithm>
#include <new>
#include <tuple>

#include "EkCommon/ScopeExit.h"
#include "platform/host/PlatformClass.h"
#include "platform/host/database/ObjectAccess.h"
#include "platform/host/filing/DrawingFile.h"

using stand_in::ObjectAccess;

GZ_DEFINE_CLASS(GzDbProxyObject, GzDbObject);

namespace {

struct FixedObject {
  GzRxClass* (*record)();
  stand_in::FixedHandle table{};  // For a table record.
  const wchar_t* name = nullptr;
};

// In the order of their handles.
constexpr FixedObject kFixedObjects[] = {
    {GzDbDictionary::desc},
    {GzDbBlockTable::desc},
    {GzDbLayerTable::desc},
    {GzDbLinetypeTable::desc},
    {GzDbTextStyleTable::desc},
    {GzDbDimStyleTable::desc},
    {GzDbBlockTableRecord::desc, stand_in::kBlockTable, GzDbBlockTableRecord::kModelSpace.data()},
    {GzDbLayerTableRecord::desc, stand_in::kLayerTable, L"0"},
    {GzDbLinetypeTableRecord::desc, stand_in::kLinetypeTable, L"Continuous"},
    {GzDbTextStyleTableRecord::desc, stand_in::kTextStyleTable, L"Standard"},
    {GzDbDimStyleTableRecord::desc, stand_in::kDimStyleTable, L"Standard"},
};
static_assert(std::size(kFixedObjects) == stand_in::kLastFixedHandle);

bool AddRecord(GzDbSymbolTable& table, GzDbSymbolTableRecord& record, const wchar_t* name) {
  ObjectAccess::Enter(table, GzDb::kForWrite);
  const ScopeExit leave([&table] { ObjectAccess::Leave(table); });
  record.setName(name);
  GzDbObjectId id;
  if (table.add(id, &record) != Gzad::eOk) return false;
  ObjectAccess::Leave(record);
  return true;
}

}  // namespace

GzDbDatabase::GzDbDatabase(Empty) {}

GzDbDatabase::GzDbDatabase() : GzDbDatabase(Empty{}) {
  for (const FixedObject& fixed : kFixedObjects) {
    std::unique_ptr<GzDbObject> object(static_cast<GzDbObject*>(fixed.record()->create()));
    auto* table = GzDbSymbolTable::cast(ObjectAccess::AtHandle(*this, fixed.table));
    auto* record = GzDbSymbolTableRecord::cast(object.get());
    const bool stored =
        object && (table ? AddRecord(*table, *record, fixed.name) : ObjectAccess::Adopt(*this, *object, {}));
    if (!stored) throw std::bad_alloc();
    std::ignore = object.release();
  }
}

GzDbDatabase::~GzDbDatabase() {
  GzDbHostApplicationServices& services = *gzdbHostApplicationServices();
  // One reactor may remove another while it is told.
  for (GzDbDatabaseReactor* reactor : std::vector(services.reactors_)) {
    if (std::ranges::count(services.reactors_, reactor) > 0) reactor->databaseToBeDestroyed(this);
  }
  if (services.workingDatabase() == this) services.setWorkingDatabase(nullptr);
  for (std::unique_ptr<GzDbObject>& object : objects_) {
    if (object && object->openCount() > 0) probes::ReportMisuse("still open as its drawing is destroyed", object.get());
    object.reset();
  }
}

Gzad::ErrorStatus GzDbDatabase::load(const std::filesystem::path& file, std::unique_ptr<GzDbDatabase>& drawing) {
  return stand_in::DrawingFile::Load(file, drawing);
}

Gzad::ErrorStatus GzDbDatabase::saveAs(const std::filesystem::path& file) const {
  return stand_in::DrawingFile::Save(*this, file);
}

bool GzDbDatabase::hasFixedObjects() const {
  for (std::int32_t handle = 1; handle <= stand_in::kLastFixedHandle; ++handle) {
    const GzDbObject* object = ObjectAccess::AtHandle(*this, handle);
    if (!object || object->isA() != kFixedObjects[handle - 1].record()) return false;
  }
  return true;
}

GzDbObjectId GzDbDatabase::symbolTableId(const GzRxClass* tableClass) const {
  for (std::int32_t handle = stand_in::kBlockTable; handle <= stand_in::kDimStyleTable; ++handle) {
    if (kFixedObjects[handle - 1].record() == tableClass) return ObjectAccess::IdAt(*this, handle);
  }
  return {};
}

GzDbObjectId GzDbDatabase::namedObjectsDictionaryId() const {
  return ObjectAccess::IdAt(*this, stand_in::kNamedObjects);
}

GzDbObjectId GzDbDatabase::modelSpaceId() const { return ObjectAccess::IdAt(*this, stand_in::kModelSpace); }

GzDbObjectId GzDbDatabase::defaultLayerId() const { return ObjectAccess::IdAt(*this, stand_in::kDefaultLayer); }

GzDbObjectId GzDbDatabase::continuousLinetypeId() const {
  return ObjectAccess::IdAt(*this, stand_in::kContinuousLinetype);
}

GzDbObjectId GzDbDatabase::standardTextStyleId() const {
  return ObjectAccess::IdAt(*this, stand_in::kStandardTextStyle);
}

GzDbObjectId GzDbDatabase::currentDimStyleId() const { return ObjectAccess::IdAt(*this, stand_in::kStandardDimStyle); }

GzDbObjectId GzDbDatabase::currentMaterialId() const {
  GzDbDictionary* root = nullptr;
  GzDbObjectId material;
  if (gzdbOpenAs(root, namedObjectsDictionaryId(), GzDb::kForRead) != Gzad::eOk) return material;
  root->getAt(kCurrentMaterial, material);
  root->close();
  return material;
}

std::vector<GzDbObjectId> GzDbDatabase::objectIds() const {
  std::vector<GzDbObjectId> ids;
  for (const std::unique_ptr<GzDbObject>& object : objects_) {
    if (object && !object->isErased()) ids.push_back(object->objectId());
  }
  return ids;
}

double GzDbDatabase::variable(std::wstring_view name, double fallback) const {
  const auto entry = variables_.find(name);
  return entry == variables_.end() ? fallback : entry->second;
}

void GzDbDatabase::setVariable(std::wstring_view name, double value) { variables_[std::wstring(name)] = value; }

void GzDbHostApplicationServices::addReactor(GzDbDatabaseReactor* reactor) {
  if (reactor && std::ranges::find(reactors_, reactor) == reactors_.end()) reactors_.push_back(reactor);
}

void GzDbHostApplicationServices::removeReactor(GzDbDatabaseReactor* reactor) { std::erase(reactors_, reactor); }

GzDbHostApplicationServices* gzdbHostApplicationServices() {
  // Never destroyed: static objects of other libraries remove their reactors as the process ends.
  static auto* const services = new GzDbHostApplicationServices;
  return services;
}
