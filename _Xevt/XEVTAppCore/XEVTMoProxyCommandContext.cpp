#include "XEVTAppCore/XEVTMoProxyCommandContext.h"

void* XEVTMoProxyCommandContext::getMenuContext(const GzRxClass* cls, const GzArray<GzDbObjectId>& ids) {
  return real_ ? real_->getMenuContext(cls, ids) : nullptr;
}

void XEVTMoProxyCommandContext::onCommand(std::uint32_t id) {
  if (real_) real_->onCommand(id);
}

void XEVTMoProxyCommandContext::OnUpdateMenu() {
  if (real_) real_->OnUpdateMenu();
}
