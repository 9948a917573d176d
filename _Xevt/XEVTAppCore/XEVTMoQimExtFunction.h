#pragma once

#include <cstdint>

#include "XEVTAppCore/DemandLoadedEntry.h"

struct GzValueChain;

// A function of the host's scripting language whose code is loaded on demand. Its library exports
// `void functionName()`. Copies share the loaded library.
class GZ_API XEVTMoQimExtFunction {
 public:
  XEVTMoQimExtFunction(const XEVTString& libraryFile, const XEVTString& functionName, bool unloadAfterExecute);
  virtual ~XEVTMoQimExtFunction() = default;

  const XEVTString& FunctionName() const;
  std::int32_t FunctionId() const { return id_; }
  void SetId(std::int32_t id) { id_ = id; }

  // Defines the function with the host under its id.
  void Register();

  // False when the library or its entry is missing. The entry is not given the arguments: it asks the host for them.
  bool Execute(GzValueChain* arguments);

 private:
  DemandLoadedEntry entry_;
  std::int32_t id_ = 0;
};
