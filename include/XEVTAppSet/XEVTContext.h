#pragma once

#include "XeVTCore/XEVTObjectMaps.h"

class GzDbDatabase;

// Makes an application the current one for as long as the scope lives. Scopes nest, and leave the working database
// alone. Outside any scope the common layer is current.
class GZ_API XEVTContext {
 public:
  explicit XEVTContext(XEVTCONTEXT_TYPE context, GzDbDatabase* database = nullptr);
  XEVTContext(const XEVTContext&) = delete;
  XEVTContext& operator=(const XEVTContext&) = delete;
  ~XEVTContext();

  static XEVTCONTEXT_TYPE GetContext();

 private:
  XEVTCONTEXT_TYPE previous_;
};
