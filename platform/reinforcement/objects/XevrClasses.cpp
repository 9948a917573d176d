#include "XEVRReinf/XevrClasses.h"

#include "platform/host/Host.h"
#include "platform/reinforcement/Definitions.h"

XEVR_FAMILIES(XEVR_DEFINE_FAMILY)
XEVR_TYPES(XEVR_DEFINE_TYPE)

namespace {

void RegisterTypeNames() { XEVR_TYPES(XEVR_REGISTER_TYPE) }

const stand_in::Component kComponent(RegisterTypeNames, nullptr);

}  // namespace
