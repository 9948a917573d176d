#pragma once

#include <cstdint>

#include "platform/host/Probes.h"

// What tests can see and disturb in the reinforcement libraries, until the host stops.
//
// The trace gains these lines, where C is a class name or "null":
//   BeginUpdate <objects in the proxy>, EndUpdate, BeginChanges, EndChanges, CreateObject <kind>
//   NotifyData C, RefreshTable C, CreateValidator C <kind>
//   RefreshObject C, RefreshEntity C, RefreshFromBoundary C, ResetLcs C <mode>, ResetBoundaryLcs C
//   OnOpened C, OnAccepted C, and Observe, StopObserve and OnModified with: association C, position, object C
//   SetReprezentation, SetDefaultReprezentation and SetSelectReprezentation with the name
//   SetCurrentDesc <kind>, and delete C for an object that was made with `new`
// CreateObject fails with kAllocate.
namespace probes {

// Data roots and drawing contexts that were not given back, and update and change brackets that were not ended.
GZ_API std::int64_t Borrowed();

// Objects of the class, and of those derived from it, lack the attribute.
GZ_API void RemoveAttribute(const GzRxClass* objectClass, std::int32_t attribute);
// They answer this value for the item until another is set.
GZ_API void PresetValue(const GzRxClass* objectClass, std::int32_t attribute, std::int32_t item, std::int32_t value);

}  // namespace probes
