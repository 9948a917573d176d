#pragma once

#include <utility>
#include <vector>

#include "Tessary/GzDbObject.h"

// Objects that their holder keeps open, so that the object opener can lend them to others during an update.
class GZ_API XevrDbProxy {
 public:
  // False, and nothing is registered, for a null identity or object.
  bool Register(GzDbObjectId id, GzDbObject* object);
  // Null when none is registered under the identity.
  GzDbObject* Find(GzDbObjectId id) const;
  std::size_t Count() const { return objects_.size(); }

 private:
  std::vector<std::pair<GzDbObjectId, GzDbObject*>> objects_;
};

// Lets the object opener lend one open object for as long as the scope lives.
class GZ_API XevrDbProxyScope {
 public:
  explicit XevrDbProxyScope(GzDbObject* object);
  XevrDbProxyScope(const XevrDbProxyScope&) = delete;
  XevrDbProxyScope& operator=(const XevrDbProxyScope&) = delete;
  ~XevrDbProxyScope();

 private:
  XevrDbProxy proxy_;
};
