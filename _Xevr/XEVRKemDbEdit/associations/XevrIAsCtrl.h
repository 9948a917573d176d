#pragma once

#include <cstdint>

#include "XEVRReinf/XevrClasses.h"

// The controls through which editors tie an object to the associations of one type T. They have no state and are built
// on the stack. The object is stored and open for write, and stays so.
//
// Nothing is reported: an association that can be neither found nor written leaves the object untied. Only when one, or
// its sub-dictionary, cannot be allocated is Gzad::eOutOfMemory thrown.
class XevrIAsCtrl {
 public:
  virtual ~XevrIAsCtrl() = default;

  virtual void Associate(GzDbObject* object) = 0;
  virtual XEVTString GetTypeName() = 0;
  virtual void Disassociate(GzDbObject* /*object*/) {}
};

// Treats T as having one association for all objects: the first, which is made when there is none.
// T is one of the six association classes.
template <class T>
class XevrTAssociationControl : public XevrIAsCtrl {
 public:
  void Associate(GzDbObject* object) override;
  XEVTString GetTypeName() override;
};

// Ties tablets and pulls to the association of their position number. T is one of the six association classes.
template <class T>
class XevrTTabAssCtrl : public XevrTAssociationControl<T> {
 public:
  // To the association of GetPositionOf, which is made when it is missing. Earlier ties stay.
  void Associate(GzDbObject* object) override;
  // Unties the object from every association of T.
  void Disassociate(GzDbObject* object) override;

  // Both give -1 for an object without a description. One whose number is below 1 is first given the next free one.
  std::int32_t GetPositionOf(GzDbObject* object);
  std::int32_t SetPositionOf(GzDbObject* object, std::int32_t position);

  // The first number, from the drawing's first position number on, that no association of T has.
  std::int32_t NextFreePosition();

  // Moves all that `drop` observes to `keep`, renumbers it and erases `drop`; the result is `keep`. Unless both open as
  // a T, nothing changes and the result is null. It is null too when `drop` cannot be erased and stays behind, empty.
  // Two equal identities are returned unchecked.
  GzDbObjectId MergeAssociations(GzDbObjectId keep, GzDbObjectId drop);
  // Has the descriptions and the bar and spring pulls that the association observes refreshed and drawn again.
  void RefreshObservers(GzDbObjectId association);
};

// As the position of a net or a sector: the reinforcement library chooses the number.
inline constexpr std::int32_t kChoosePosition = -1;

// Ties nets, and the sectors of net distributions and net-side lines. T is XevrAsNetNumber or XevrAsNetTable.
template <class T>
class XevrTNetAssCtrl : public XevrTAssociationControl<T> {
 public:
  // Gives the position to a net, or to every sector, and ties the object to its association. Others are left alone.
  void AssociateObject(GzDbObject* object, std::int32_t position);
  void AssociateDistributionSector(XevrReNetDistribution* distribution, std::int32_t sector, std::int32_t position);
  void AssociateSideLineSector(XevrReNetSideDLineBase* line, std::int32_t sector, std::int32_t position);
  // Unties the whole object from the first association of the sector's number, if that is at least 1.
  void DisassociateSector(GzDbObject* object, std::int32_t sector);
};
