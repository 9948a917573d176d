#pragma once

#include <cstdint>
#include <vector>

#include "XEVRKemDbEditRoot/EkIDbService.h"

namespace stand_in {

// The database service's opener. It lends the objects of the proxies that are entered, and opens all others.
class ObjectOpener final : public EkIDbObjectOpener, public EkIDbChangeBracket {
 public:
  static ObjectOpener& Instance();

  GzDbObject* OpenObject(GzDbObjectId id, GzDb::OpenMode mode) override;
  void CloseObject(GzDbObject* object) override;
  void BeginUpdate(XevrDbProxy* proxy) override;
  void EndUpdate(XevrDbProxy* proxy) override;
  void BeginChanges() override;
  void EndChanges() override;

  void Enter(const XevrDbProxy* proxy) { proxies_.push_back(proxy); }
  void Leave(const XevrDbProxy* proxy);
  std::int64_t OpenBrackets() const { return std::ssize(proxies_) + changes_; }

 private:
  std::vector<const XevrDbProxy*> proxies_;
  std::vector<const GzDbObject*> lent_;
  std::int64_t changes_ = 0;
};

}  // namespace stand_in
