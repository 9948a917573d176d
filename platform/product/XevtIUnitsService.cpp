#include "XEVTAppSet/XevtIUnitsService.h"

#include "platform/host/PlatformClass.h"

GZ_DEFINE_CLASS(XevtIUnitsService, GzRxService);
