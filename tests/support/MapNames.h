#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "XeVTCore/XEVTObjectMaps.h"

// A name that a module pairs with a number in the object maps of an application.
struct MapName {
  XEVTCONTEXT_TYPE context;
  const char* call;  // "RegisterObj", "RegisterAttr", "RegisterPar" or "RegisterDic".
  const wchar_t* name;
  std::int32_t number;
};

// The lines that registering the table in order leaves in a trace.
std::vector<std::string> TraceLinesOf(std::span<const MapName> names);

// Each pair is found both ways in the maps of its context.
void ExpectInMaps(std::span<const MapName> names);
