#pragma once

#include "Tessary/GzEdUIContext.h"

// The context that the host sees for a command whose real context comes and goes with its library. It passes every
// call on, and answers with nothing while there is no real context. It does not own the real context.
class GZ_API XEVTMoProxyCommandContext : public GzEdUIContext {
 public:
  void SetUIContext(GzEdUIContext* context) { real_ = context; }
  GzEdUIContext* GetUIContext() const { return real_; }

  void* getMenuContext(const GzRxClass* cls, const GzArray<GzDbObjectId>& ids) override;
  void onCommand(std::uint32_t id) override;
  void OnUpdateMenu() override;

 private:
  GzEdUIContext* real_ = nullptr;
};
