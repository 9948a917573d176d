#include "platform/product/formwork/FormworkDbService.h"

#include <map>

#include "XEVXDbBase/XevxIDbService.h"
#include "XeVTCore/XEVTObjectMaps.h"
#include "platform/host/Host.h"
#include "platform/host/PlatformClass.h"

GZ_DEFINE_CLASS(XevxIDbService, GzRxService);

namespace stand_in {
namespace {

constexpr wchar_t kServiceName[] = L"XevxDbService";

std::map<std::int32_t, DictionaryServant> servants;

class Registrar final : public XevxIServantRegistrar {
 public:
  void Register(std::int32_t dictionary, std::int32_t flag, const GzRxClass* dictionaryClass) override {
    servants[dictionary] = {flag, dictionaryClass};
  }
};

class Service final : public XevxIDbService {
 public:
  XevxIServantRegistrar* CreateServantRegistrar(std::int32_t kind) override {
    return kind == kDictionaryServants ? new Registrar : nullptr;
  }
};

void Start() {
  static Service service;
  GetObjectMaps(kContextFormwork)->RegisterSrv(kServiceName, XevxIDbService::kServiceNumber);
  gzrxRegisterService(kServiceName, &service);
}

const Component kComponent(Start, [] { servants.clear(); });

}  // namespace

const DictionaryServant* FindDictionaryServant(std::int32_t dictionary) {
  const auto found = servants.find(dictionary);
  return found != servants.end() ? &found->second : nullptr;
}

}  // namespace stand_in
