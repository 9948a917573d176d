#include "XeVTCore/XEVTObjectMaps.h"

#include <array>

#include "platform/host/Host.h"
#include "platform/host/Probes.h"

namespace {

std::array<XEVTObjectMaps, kContextFormwork + 1> maps;  // By context number.
const XEVTString kUnknown = XEVTObjectMaps::kNoName;

const stand_in::Component kComponent(nullptr, [] { maps = {}; });

}  // namespace

void XEVTObjectMaps::Pairs::Register(const XEVTString& name, std::int32_t number) {
  probes::Trace(kind_, name.View(), number);
  const XEVTString& text = *texts_.insert(name).first;
  if (const auto old = numbers_.find(text); old != numbers_.end()) names_.erase(old->second);
  if (const auto old = names_.find(number); old != names_.end()) numbers_.erase(*old->second);
  numbers_[text] = number;
  names_[number] = &text;
}

std::int32_t XEVTObjectMaps::Pairs::Number(const XEVTString& name) const {
  const auto entry = numbers_.find(name);
  return entry == numbers_.end() ? kNoNumber : entry->second;
}

const XEVTString& XEVTObjectMaps::Pairs::Name(std::int32_t number) const {
  const auto entry = names_.find(number);
  return entry == names_.end() ? kUnknown : *entry->second;
}

XEVTObjectMaps* GetObjectMaps(XEVTCONTEXT_TYPE context) {
  const bool hasOwn = context == kContextReinforcement || context == kContextSteel || context == kContextFormwork;
  return &maps[hasOwn ? context : kContextCommon];
}
