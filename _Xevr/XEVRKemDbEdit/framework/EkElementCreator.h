#pragma once

#include <concepts>

#include "XEVRKemDbEdit/framework/EkCreatorBase.h"
#include "XEVRReinf/XevrReinforcement.h"

// Makes and writes boundary, ear, object and entity in this order, as far as the kind has them, and deletes them in the
// opposite one. The object is linked to boundary and ear, and refreshes itself from its boundary before any is written.
class EkElementCreator : public EkCreatorBase {
 public:
  void MakeNew() override;
  GzDbObjectId AppendToDatabase() override;
  void Reset() override;

 private:
  // Only for a kind with a boundary or an ear.
  XevrReinforcement& Reinforcement() const { return *static_cast<XevrReinforcement*>(GetObject()); }
};

template <class O>
using EkTObjectElementCreator = EkTCreator<EkElementCreator, void, O, void, void>;

template <class O, class E>
using EkTObjectEntityCreator = EkTCreator<EkElementCreator, void, O, E, void>;

template <std::derived_from<XevrReinforcement> O, class E, class Ear>
using EkTObjectEntityEarCreator = EkTCreator<EkElementCreator, void, O, E, Ear>;

template <class Bo, std::derived_from<XevrReinforcement> Re>
using EkTBoundaryObjectCreator = EkTCreator<EkElementCreator, Bo, Re, void, void>;

template <class Bo, std::derived_from<XevrReinforcement> Re, class En, class Ear>
using EkTReinfEarCreator = EkTCreator<EkElementCreator, Bo, Re, En, Ear>;
