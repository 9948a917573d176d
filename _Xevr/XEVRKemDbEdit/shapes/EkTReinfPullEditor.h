#pragma once

#include <cstdint>

#include "EkCommon/ScopeExit.h"
#include "XEVRKemDbEdit/associations/XevrIAsCtrl.h"
#include "XEVRKemDbEdit/distributions/EkTReinfDistrEditor.h"
#include "XEVRKemDbEdit/nets/Representations.h"

// Edits boundary, ear, pull and entity, named by the entity's identity.
template <class Bo, class Re, class En, class Desc, class Ear>
class EkTReinfPullEditor final : public EkTReinfEarEditor<Bo, Re, En, Ear> {
 public:
  // The new pull's style becomes a copy of the default Desc, which stays selected in the description-style document.
  void InitNew() override {
    EkEditorBase::InitNew();
    const Desc* style = this->template SelectDefaultDescrStyle<Desc>();
    if (Re* pull = this->m_Creator.GetNewObject(); pull && style) pull->CopyDescStyle(style);
  }

  // Ties the written pull to the association of its number, unless it cannot be reopened. Unlike other elements it
  // keeps its current representation, and the reinforcement library hears of it only once it is written.
  GzDbObjectId AppendToDatabase() override {
    auto& creator = this->m_Creator;
    if (EkIData* entity = creator.GetEntityData(); entity && creator.GetNewObject()) {
      ChoosePullRepresentations(*entity, *creator.GetNewObject());
    }
    const GzDbObjectId id = creator.AppendToDatabase();
    this->SetObjectId(id);
    if (!id.isNull()) Associate();
    return id;
  }

  EkIObjectValidator* CreateValidator() override { return this->CreateObjectValidator(); }

 private:
  void Associate() {
    // Making an association may throw.
    const ScopeExit close([this] { this->m_Manipulator.CloseObjects(); });
    this->Open(GzDb::kForWrite);
    const EkIData* pull = this->GetData();
    if (GzDbObject* object = pull ? this->GetObjectW() : nullptr) {
      if (TypeNumberOf(*pull) == kTypeNetSidePull) {
        XevrTTabAssCtrl<XevrAsNetNumber>().Associate(object);
      } else {
        XevrTTabAssCtrl<XevrAsTabletNumber>().Associate(object);
      }
    }
    this->Close(true);
  }
};

// The two modes of a pull factory differ only in the class of the style.
inline constexpr std::int32_t kModeFirstPullStyle = 0;
inline constexpr std::int32_t kModeSecondPullStyle = 1;

template <class Bo, class Re, class En, class Desc0, class Desc1, class Ear>
using EkTReinfPullEdFactory =
    EkTEdFactory<Re, EkInMode<kModeFirstPullStyle, EkTReinfPullEditor<Bo, Re, En, Desc0, Ear>>,
                 EkInMode<kModeSecondPullStyle, EkTReinfPullEditor<Bo, Re, En, Desc1, Ear>>>;
