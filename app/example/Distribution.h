#pragma once

#include <span>

#include "Tessary/GzDbObjectId.h"
#include "Tessary/GzGeVector.h"
#include "XEVRKemDbEditRoot/EkIEdFactory.h"

// The editor factory of a reinforcement type name, or null. There are factories only once the host has loaded the
// editing module, XEVRKemDbEdit.kem; the registry belongs to the host for good.
EkIEdFactory* FindFactory(const wchar_t* typeName);

// Makes a variable-line zone distribution over an outline in the working drawing, and gives its entity.
// Null when there is no editor for it, or it cannot be written.
GzDbObjectId CreateDistribution(std::span<const GzGePoint3d> outline);
