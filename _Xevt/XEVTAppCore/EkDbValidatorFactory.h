#pragma once

#include <map>

#include "XEVTDB/EkDbValidator.h"
#include "XeVTCore/XEVTString.h"

// A base for factories; by itself it makes plain validators. It is not to be deleted through this class.
class GZ_API EkDbValidatorFactory {
 public:
  virtual XEVTString GetName();
  // The caller owns the validator.
  virtual EkDbValidator* CreateValidator();
};

// Where a validator comes from: a library that exports `EkDbValidator* entryPoint()`.
struct FactoryInfo {
  XEVTString libraryFile;
  XEVTString entryPoint;
};

// Makes validators by name, without a link to their libraries. Names are case-sensitive.
class GZ_API EkDbValidatorFactoryManager {
 public:
  // Replaces an entry of the same name.
  void AddFactory(const XEVTString& name, const FactoryInfo& info);
  void RemoveFactory(const XEVTString& name);

  // A new validator, which the caller owns; null when the name, the library or its entry point is missing. The library
  // is never released, since it holds the validator's code.
  EkDbValidator* GetValidator(const XEVTString& name) const;
  EkDbValidator* CreateValidator(const XEVTString& name) const { return GetValidator(name); }

 private:
  std::map<XEVTString, FactoryInfo> factories_;
};
