#pragma once

#include <cstdint>

#include "XEVRKemDbEdit/distributions/EkTReinfDistrEditor.h"
#include "XEVRKemDbEdit/nets/MeshKind.h"
#include "XEVRStyles/XevrStyles.h"

inline constexpr std::int32_t kTypeNetSideVarLine = 414;
inline constexpr std::int32_t kTypeNetSideConstLine = 415;
inline constexpr std::int32_t kStyleKindDistrMesh = 106;

// Edits a whole net-side distribution line. A new one gets the default mesh style and its entity's mesh kind, provided
// that it has one of the two type numbers above.
template <class Bo, class Re, class En, class Ear>
class EkTNetSideDistrEditor final : public EkTReinfEarEditor<Bo, Re, En, Ear> {
 public:
  void InitNew() override {
    EkEditorBase::InitNew();
    const EkIData* line = this->GetData();
    if (!line) return;
    const std::int32_t type = TypeNumberOf(*line);
    if (type != kTypeNetSideVarLine && type != kTypeNetSideConstLine) return;
    this->template CopyDefaultDescrStyle<XevrDescDistrMesh>(kStyleKindDistrMesh);
    CopyMeshKind(this->m_Creator);
  }
};

template <class Bo, class Re, class En, class Ear>
using EkTNetSideDistrEdFactory = EkTEdFactory<Re, EkInMode<kModeWithEntity, EkTNetSideDistrEditor<Bo, Re, En, Ear>>,
                                              EkInMode<kModeWithoutEntity, EkTReinfWithoutEntityEditor<Bo, Re>>>;
