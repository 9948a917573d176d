#pragma once

#include <cstdint>

#include "XEVRKemDbEdit/distributions/EkTBoundaryManipulators.h"
#include "XEVRKemDbEdit/framework/EkEdFactory.h"
#include "XEVRKemDbEdit/framework/EkEditorBase.h"
#include "XEVRKemDbEdit/framework/EkElementCreator.h"

// Edits a reinforcement object and its boundary, named by the object's identity.
template <class Bo, class Re>
using EkTReinfWithoutEntityEditor =
    EkTEditorBase<EkTBoundaryObjectCreator<Bo, Re>, EkTBoundaryObjectManipulator<Bo, Re>>;

// Edits boundary, ear, reinforcement object and entity, named by the entity's identity.
template <class Bo, class Re, class En, class Ear>
using EkTReinfEarEditor = EkTEditorBase<EkTReinfEarCreator<Bo, Re, En, Ear>, EkTElementManipulator<Bo, Re, En>>;

// Whether a new distribution of this type number gets the default style of distribution ends.
constexpr bool HasStyledEnds(std::int32_t type) {
  constexpr std::int32_t kStyled[][2] = {{400, 405}, {416, 427}, {429, 429}};
  for (const auto& [first, last] : kStyled) {
    if (type >= first && type <= last) return true;
  }
  return false;
}

// Edits a whole distribution. `Desc` is the class of its end style.
template <class Bo, class ReD, class EnD, class Desc, class Ear>
class EkTReinfDistrEditor final : public EkTReinfEarEditor<Bo, ReD, EnD, Ear> {
 public:
  void InitNew() override {
    EkEditorBase::InitNew();
    const EkIData* distribution = this->GetData();
    if (distribution && HasStyledEnds(TypeNumberOf(*distribution))) this->template CopyDefaultDescrStyle<Desc>();
  }
};

template <class Bo, class ReD, class EnD, class Desc, class Ear>
using EkTReinfDistrEdFactory =
    EkTEdFactory<ReD, EkInMode<kModeWithEntity, EkTReinfDistrEditor<Bo, ReD, EnD, Desc, Ear>>,
                 EkInMode<kModeWithoutEntity, EkTReinfWithoutEntityEditor<Bo, ReD>>>;
