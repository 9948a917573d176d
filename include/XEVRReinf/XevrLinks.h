#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Tessary/GzDbFiler.h"
#include "XEVRKemDbEditRoot/EkObjectClient.h"

// A link from one reinforcement object to another. Changing it needs no write access and is no modification.
// Only its identity is filed, and the last close of its owner makes that identity current again.
class GZ_API XevrObjectPointerLink : public EkObjectClient {
 public:
  XevrObjectPointerLink() : EkObjectClient(&id_) {}
  XevrObjectPointerLink(const XevrObjectPointerLink& source);
  XevrObjectPointerLink& operator=(const XevrObjectPointerLink& source);
  virtual ~XevrObjectPointerLink() = default;

  // Also while the link points into memory.
  GzDbObjectId GetLinkedId() const { return id_; }

  void FileLink(auto& filer) {
    filer.SoftPointer(id_);
    UseDbAccessor();
  }
  void FileLink(auto& filer) const { filer.SoftPointer(id_); }

 private:
  GzDbObjectId id_;
};

// A list of links. A link keeps its address, and one that is dropped lasts until the owner's last close: whoever opened
// an object through it still has to close that through it.
class GZ_API XevrObjectVectorClient {
 public:
  std::int16_t Size() const { return static_cast<std::int16_t>(links_.size()); }
  // A negative size counts as 0.
  void SetSize(std::int16_t size);
  // An index out of range is misuse, and gives a link that names nothing.
  XevrObjectPointerLink& operator[](std::int16_t index);
  std::vector<GzDbObjectId> GetIdVector() const;

 protected:
  ~XevrObjectVectorClient() = default;

  std::vector<std::unique_ptr<XevrObjectPointerLink>> links_;
  std::vector<std::unique_ptr<XevrObjectPointerLink>> dropped_;
};
