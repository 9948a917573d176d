#include "XEVRKemDbEditRoot/EkServices.h"

#include "XeVTCore/XEVTObjectMaps.h"
#include "platform/host/Host.h"
#include "platform/host/PlatformClass.h"
#include "platform/host/Probes.h"

GZ_DEFINE_CLASS(EkITableService, GzRxService);
GZ_DEFINE_CLASS(EkIValidatorService, GzRxService);
GZ_DEFINE_CLASS(XevrIRnfLibService, GzRxService);

namespace {

void TraceData(const char* call, const EkIData* data) {
  if (probes::tracing) probes::Trace(call, dynamic_cast<const GzRxObject*>(data));
}

class TableService final : public EkITableService {
 public:
  void RefreshTable(EkIData* table) override { TraceData("RefreshTable", table); }
};

class Validator final : public EkIObjectValidator {
 public:
  explicit Validator(GzDbObject* target) : target_(target) {}

  GzDbObject* GetTarget() const override { return target_; }

 private:
  GzDbObject* target_;
};

class ValidatorService final : public EkIValidatorService {
 public:
  EkIObjectValidator* CreateValidator(GzDbObject* object, std::int32_t kind) override {
    probes::Trace("CreateValidator", object, kind);
    return new Validator(object);
  }
};

class NoticeService final : public XevrIRnfLibService {
 public:
  void NotifyData(EkIData* data, std::int32_t reason) override {
    if (reason != 0) probes::ReportMisuse("a notice with an unknown reason");
    TraceData("NotifyData", data);
  }
};

TableService tableService;
ValidatorService validatorService;
NoticeService noticeService;

void RegisterNumbered(const wchar_t* name, auto& service) {
  GetObjectMaps(kContextReinforcement)->RegisterSrv(name, service.kNumber);
  gzrxRegisterService(name, &service);
}

const stand_in::Component kComponent(
    [] {
      RegisterNumbered(L"XevrTableService", tableService);
      RegisterNumbered(L"XevrValidatorService", validatorService);
      gzrxRegisterService(XevrIRnfLibService::kName, &noticeService);
    },
    nullptr);

}  // namespace

XEVTString GetServiceName(std::int32_t number) { return GetObjectMaps(kContextReinforcement)->Num2Srv(number); }
