/*
 * Supplies the class record that places GzDbViewport under GzDbEntity.
 */
#include "Tessary/GzDbViewport.h"

#include "platform/host/PlatformClass.h"

GZ_DEFINE_CLASS(GzDbViewport, GzDbEntity);
