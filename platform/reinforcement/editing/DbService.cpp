#include <memory>

#include "EkCommon/Opened.h"
#include "EkCommon/ServiceLookup.h"
#include "XEVRKemDbEditRoot/EkServices.h"
#include "platform/host/Host.h"
#include "platform/host/PlatformClass.h"
#include "platform/product/SubDictionary.h"
#include "platform/reinforcement/Probes.h"
#include "platform/reinforcement/Settings.h"
#include "platform/reinforcement/editing/ObjectOpener.h"

GZ_DEFINE_CLASS(EkIDbService, GzRxService);

namespace {

constexpr wchar_t kServiceName[] = L"XevrDbService";
constexpr std::wstring_view kFirstPositionVariable = L"XEVR_FIRST_POSITION";
constexpr std::wstring_view kDefaultValueVariable = L"XEVR_DEFAULT_VALUE";

double Variable(std::wstring_view name) {
  const GzDbDatabase* drawing = WorkingDatabase();
  return drawing ? drawing->variable(name, 1) : 1;
}

// One of the working drawing's root dictionaries, made when it is first asked for.
class RootDictionary {
 public:
  explicit RootDictionary(std::wstring_view key) : key_(key) {}

  GzDbDictionary* Open() {
    const GzDbDatabase* drawing = WorkingDatabase();
    if (!drawing) return nullptr;
    if (id_.database() != drawing || id_.isErased()) {
      id_ = stand_in::SubDictionary(drawing->namedObjectsDictionaryId(), key_);
    }
    return Opened<GzDbDictionary>(id_, GzDb::kForWrite).Release();
  }

 private:
  std::wstring_view key_;
  GzDbObjectId id_;  // As last found.
};

class DataRoot final : public EkIDataRoot {
 public:
  GzDbDictionary* OpenObjectsDictionary() override { return objects_.Open(); }
  GzDbDictionary* OpenAssociationsDictionary() override { return associations_.Open(); }
  void CloseDictionary(GzDbDictionary* dictionary) override {
    if (dictionary) dictionary->close();
  }

  std::int32_t GetFirstPositionNumber() override {
    const double stored = Variable(kFirstPositionVariable);
    return stored >= INT32_MIN && stored <= INT32_MAX ? static_cast<std::int32_t>(stored) : 1;
  }

 private:
  RootDictionary objects_{L"XEVR_OBJECTS"};
  RootDictionary associations_{L"XEVR_ASSOCIATIONS"};
};

// A category's layer has the category's name.
class DrawingContext final : public EkIDrawingContext {
 public:
  GzDbObjectId GetLayerId(const wchar_t* category) override {
    const GzDbDatabase* drawing = WorkingDatabase();
    if (!drawing || !category) return {};
    const Opened<GzDbLayerTable> layers(drawing->symbolTableId(GzDbLayerTable::desc()), GzDb::kForRead);
    GzDbObjectId id;
    if (!layers || layers->getAt(category, id) == Gzad::eOk || layers->upgradeOpen() != Gzad::eOk) return id;

    auto layer = std::make_unique<GzDbLayerTableRecord>();
    if (layer && layer->setName(category) == Gzad::eOk && layers->add(id, layer.get()) == Gzad::eOk) {
      layer.release()->close();
    }
    return id;
  }

  double GetDefaultValue() override { return Variable(kDefaultValueVariable); }
};

class Document final : public EkIDbDocument {
 public:
  EkIDataRoot* AcquireDataRoot() override { return Lend() ? &root_ : nullptr; }
  void ReleaseDataRoot(EkIDataRoot* root) override { TakeBack(root == &root_); }
  EkIDrawingContext* AcquireDrawingContext(std::int32_t /*kind*/) override { return Lend() ? &context_ : nullptr; }
  void ReleaseDrawingContext(EkIDrawingContext* context) override { TakeBack(context == &context_); }

  std::int64_t Lent() const { return lent_; }

 private:
  bool Lend() {
    if (!WorkingDatabase()) return false;
    ++lent_;
    return true;
  }

  void TakeBack(bool own) {
    if (!own || lent_ == 0) return probes::ReportMisuse("given back what was not borrowed");
    --lent_;
  }

  DataRoot root_;
  DrawingContext context_;
  std::int64_t lent_ = 0;
};

class ObjectFactory final : public EkIDbObjectFactory {
 public:
  GzDbObject* CreateObject(std::int32_t kind) override {
    probes::Trace("CreateObject", kind);
    return kind == kObjectsDictionary || kind == kAssociationsDictionary ? new GzDbDictionary : nullptr;
  }
};

Document document;
ObjectFactory objectFactory;

class DbService final : public EkIDbService {
 public:
  EkIDbObjectOpener* GetObjectOpener() override { return &stand_in::ObjectOpener::Instance(); }
  EkIDbDocument* GetDocument() override { return &document; }
  EkIDbObjectFactory* GetObjectFactory() override { return &objectFactory; }
};

DbService service;

const stand_in::Component kComponent(
    [] {
      GetObjectMaps(kContextReinforcement)->RegisterSrv(kServiceName, EkIDbService::kNumber);
      gzrxRegisterService(kServiceName, &service);
    },
    [] { document = {}; });

}  // namespace

EkIDbService* GetDbService() {
  return GetService<EkIDbService>(GetObjectMaps(kContextReinforcement)->Num2Srv(EkIDbService::kNumber));
}

void stand_in::SetFirstPositionNumber(GzDbDatabase& drawing, std::int32_t number) {
  drawing.setVariable(kFirstPositionVariable, number);
}

void stand_in::SetDrawingDefaultValue(GzDbDatabase& drawing, double value) {
  drawing.setVariable(kDefaultValueVariable, value);
}

std::int64_t probes::Borrowed() { return document.Lent() + stand_in::ObjectOpener::Instance().OpenBrackets(); }
