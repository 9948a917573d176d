#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "XEVTDB/EkDbIterators.h"
#include "XeVTCore/XEVTObjectMaps.h"

struct EkDbVarDescriptor {
  std::int32_t number;
  std::wstring name;
  DATA_TYPE type;
  std::wstring defaultValue;
};

struct EkDbAttributeDescriptor {
  std::int32_t number;
  std::wstring name;
  std::vector<EkDbVarDescriptor> parameters;
};

namespace stand_in {

// Replaces a group's descriptors, and registers their names in the context's object maps. A new host has the product's.
GZ_API void DescribeOptions(XEVTCONTEXT_TYPE context, const std::wstring& group,
                            std::vector<EkDbAttributeDescriptor> attributes);

// Has every First and Next of an iterator call the action first, which may throw as a failing database would.
GZ_API void BeforeEachDescriptorStep(std::function<void()> action);

}  // namespace stand_in
