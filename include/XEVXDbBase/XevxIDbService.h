#pragma once

#include <cstdint>

#include "Tessary/GzRxDictionary.h"

// Tells the formwork application of which class each of its numbered dictionaries is.
class GZ_API XevxIServantRegistrar {
 public:
  virtual ~XevxIServantRegistrar() = default;

  // Replaces an earlier servant of that dictionary.
  virtual void Register(std::int32_t dictionary, std::int32_t flag, const GzRxClass* dictionaryClass) = 0;
};

// The formwork application's database service.
class GZ_API XevxIDbService : public GzRxService {
  GZ_DECLARE_CLASS(XevxIDbService);

  // In the formwork application's object maps.
  static constexpr std::int32_t kServiceNumber = 2;
  static constexpr std::int32_t kDictionaryServants = 0;

  // The caller owns it. Null for an unknown kind of servant.
  virtual XevxIServantRegistrar* CreateServantRegistrar(std::int32_t kind) = 0;
};
