#pragma once

#include "XEVRKemDbEdit/framework/EkBaseManipulator.h"
#include "XEVRKemDbEdit/framework/EkScopes.h"
#include "XEVRRoot/XevrDbProxy.h"

// Brackets an update of open objects: while it lasts, the object opener lends them to whoever asks for them.
// Without the database service it does nothing.
class EkUpdateBracket {
 public:
  // For all that the manipulator holds.
  explicit EkUpdateBracket(const EkBaseManipulator& holder) {
    for (std::int32_t i = 0; i < holder.GetObjectCount(); ++i) {
      GzDbObject* object = holder.GetObjectAt(i);
      proxy_.Register(object->objectId(), object);
    }
    if (opener_) opener_->BeginUpdate(&proxy_);
  }
  EkUpdateBracket(const EkUpdateBracket&) = delete;
  EkUpdateBracket& operator=(const EkUpdateBracket&) = delete;
  ~EkUpdateBracket() {
    if (opener_) opener_->EndUpdate(&proxy_);
  }

  bool HasService() const { return opener_ != nullptr; }

 private:
  EkIDbObjectOpener* opener_ = GetObjectOpener();
  XevrDbProxy proxy_;
};
