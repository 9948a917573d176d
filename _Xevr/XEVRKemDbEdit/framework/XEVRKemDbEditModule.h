#pragma once

#include "XeVTCore/XEVTMoKemModule.h"

// The editing module. All that it offers is reached through the editor factories that it registers, and these stay in
// the registry after the module is unloaded.
class XEVRKemDbEditModule final : public XEVTMoKemModule {
 protected:
  void InitializeMaps() override;
  void LoadModules(void* packet) override;
  void RegisterClassServants(void* packet) override;
};
