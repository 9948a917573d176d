#pragma once

#include "XeVTCore/XEVTObjectMaps.h"

// Learns that the options were reloaded. A user unregisters itself from its option set before it is destroyed.
class GZ_API XEVTOptionsUser {
 public:
  virtual void Reinit() = 0;

 protected:
  ~XEVTOptionsUser() = default;

  // The context that was current when the user was registered.
  XEVTCONTEXT_TYPE context_ = kContextCommon;

 private:
  friend class XEVTUsrOpt;
};
