#pragma once

#include <cstdint>

#include "XEVRKemDbEditRoot/EkIDbService.h"
#include "XeVTCore/EkIData.h"
#include "XeVTCore/XEVTString.h"

// The name of a numbered service of the reinforcement application; "***" for a number without one.
GZ_API XEVTString GetServiceName(std::int32_t number);

// The database service as GetService finds it now under its number's name, or null.
GZ_API EkIDbService* GetDbService();

class GZ_API EkITableService : public GzRxService {
  GZ_DECLARE_CLASS(EkITableService);

  static constexpr std::int32_t kNumber = 16;

  // The table may be null.
  virtual void RefreshTable(EkIData* table) = 0;
};

class GZ_API EkIObjectValidator {
 public:
  virtual ~EkIObjectValidator() = default;

  // The object that it was made for; may be null.
  virtual GzDbObject* GetTarget() const = 0;
};

class GZ_API EkIValidatorService : public GzRxService {
  GZ_DECLARE_CLASS(EkIValidatorService);

  static constexpr std::int32_t kNumber = 18;

  // The object may be null. The caller owns the validator.
  virtual EkIObjectValidator* CreateValidator(GzDbObject* object, std::int32_t kind) = 0;
};

// The reinforcement library's notice service. It has a name but no number.
class GZ_API XevrIRnfLibService : public GzRxService {
  GZ_DECLARE_CLASS(XevrIRnfLibService);

  static constexpr wchar_t kName[] = L"XevrRnfLibService";

  // The data may be null.
  virtual void NotifyData(EkIData* data, std::int32_t reason) = 0;
};
