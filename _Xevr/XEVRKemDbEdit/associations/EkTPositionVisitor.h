#pragma once

#include "XEVRKemDbEdit/associations/EkPositionsInUse.h"
#include "XEVRKemDbEdit/associations/XevrTAssociationIterator.h"
#include "XEVRKemDbEdit/associations/XevrTTypeVisitorLeader.h"

// Collects the position numbers of the associations that it visits.
template <class T>
class EkTPositionVisitor final : public XevrIVisitor<T>, public EkPositionsInUse {
 public:
  void Reset() override { EkPositionsInUse::operator=({}); }
  void Visit(T* association) override { Add(association->m_nPosition); }
};

// The numbers of all associations of type T in the working drawing; one that does not open for write counts with the
// number of a default T. Nothing stays open.
template <class T>
EkPositionsInUse CollectPositions() {
  XevrTAssociationIterator<T> associations(GzDb::kForWrite);
  XevrTTypeVisitorLeader<T> leader(&associations);
  EkTPositionVisitor<T> visitor;
  leader.AddVisitor(&visitor);
  leader.Visit();
  return static_cast<EkPositionsInUse&&>(visitor);
}
