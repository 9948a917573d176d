#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Tessary/GzDbObjectId.h"

namespace GzDb {

// Why objects are cloned.
enum DeepCloneType : std::int32_t { kDcCopy = 0, kDcExplode = 1, kDcBlock = 2 };

}  // namespace GzDb

// Which object became which in one deep clone.
class GzDbIdMapping {
 public:
  explicit GzDbIdMapping(GzDb::DeepCloneType context = GzDb::kDcCopy) : context_(context) {}

  GzDb::DeepCloneType deepCloneContext() const { return context_; }

  void assign(GzDbObjectId source, GzDbObjectId clone) { clones_[source] = clone; }
  // Null for an object that was not cloned.
  GzDbObjectId cloneOf(GzDbObjectId source) const {
    const auto found = clones_.find(source);
    return found == clones_.end() ? GzDbObjectId() : found->second;
  }

 private:
  GzDb::DeepCloneType context_;
  std::map<GzDbObjectId, GzDbObjectId> clones_;
};

// Clones closed objects into a block or dictionary of any drawing, and then redirects the clones' references: one to an
// object that was cloned too names its clone. Across drawings, one to a layer, line type or style names the
// destination's record of that name, which is copied when it is missing, and any other becomes null. Extension
// dictionaries are not cloned. Stops at the first failure; the clones made until then stay.
GZ_API Gzad::ErrorStatus gzdbDeepCloneObjects(const std::vector<GzDbObjectId>& objects, GzDbObjectId owner,
                                              GzDbIdMapping& mapping);
