#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "XEVRKemDbEditRoot/XevrITypeIterator.h"
#include "XEVRReinf/XevrObject.h"

class XevrReDistribution;
class XevrReNet;
class XevrReNetDistribution;
class XevrReNetSideDLineBase;

// A stored object that observes others, and stands in their reactor lists.
class GZ_API XevrPersistentReactor : public XevrObject {
  GZ_DECLARE_CLASS(XevrPersistentReactor);

  // All need write access, and answer whether the list now is as asked; observing twice is observing once.
  // An object is stored and open for write. One that is named by identity is opened for the purpose; when that fails,
  // only this side of the tie changes.
  bool Observe(GzDbObject* object);
  bool Observe(GzDbObjectId id);
  bool StopObserve(GzDbObject* object);
  bool StopObserve(GzDbObjectId id);

  // Over what is observed now, in the order of observing.
  std::unique_ptr<XevrITypeIterator<GzDbObjectId>> GetNotifierIterator() const;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 private:
  bool Tie(GzDbObjectId id, GzDbObject* object);
  bool Untie(GzDbObjectId id, GzDbObject* object);

  std::vector<GzDbObjectId> notifiers_;
};

// Observes the objects of one position number.
class GZ_API XevrAssociation : public XevrTPositioned<XevrPersistentReactor> {
  GZ_DECLARE_CLASS(XevrAssociation);

  // The position number in decimal.
  virtual XEVTString GetInstanceName() const;
  // An observed object was changed. Nothing is renumbered or dropped.
  virtual void OnModified(GzDbObject* object);
};

class GZ_API XevrAsTabletBase : public XevrAssociation {
  GZ_DECLARE_CLASS(XevrAsTabletBase);

  // From the distribution's kAttrParts; null and 0 for a part that is not there.
  static GzDbObjectId GetDistrShapeObjId(XevrReDistribution* distribution, std::int32_t part);
  static std::int32_t GetDistrSegmentIdx(XevrReDistribution* distribution, std::int32_t part);
};

class GZ_API XevrAsSurfaceTabletBase : public XevrAssociation {
  GZ_DECLARE_CLASS(XevrAsSurfaceTabletBase);
};

class GZ_API XevrAsNetBase : public XevrAssociation {
  GZ_DECLARE_CLASS(XevrAsNetBase);

  // Each chooses a number, stores it in the net or sector, which is open for write, and returns it: the association's;
  // without one, the number held already if it is at least 1; else the first that no net-number association has.
  static std::int32_t SetPosition(XevrReNet* net, XevrAsNetBase* association);
  static std::int32_t SetPosition(XevrReNetDistribution* distribution, std::int32_t sector, XevrAsNetBase* association);
  static std::int32_t SetPosition(XevrReNetSideDLineBase* line, std::int32_t sector, XevrAsNetBase* association);
};
