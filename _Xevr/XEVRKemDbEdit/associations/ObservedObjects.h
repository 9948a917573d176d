#pragma once

#include <cstdint>

#include "XEVRReinf/XevrAssociation.h"

// What a merge does to the objects that an association observes. The associations are open for write.

// Makes `keep` observe all that `drop` does, in place of `drop`. Nets, tablets and pulls take keep's number; of a net
// distribution or a net-side line, only the first sector that has drop's. Others, and those that do not open, keep
// theirs. `type` is the type number of the two associations. After an exception, each object is observed by one of
// them.
void MoveObservedObjects(XevrAssociation& keep, XevrAssociation& drop, std::int32_t type);

// Refreshes each tablet's description, each bar pull and each spring pull, and has its entity drawn again.
void RefreshObservedObjects(const XevrAssociation& association);
