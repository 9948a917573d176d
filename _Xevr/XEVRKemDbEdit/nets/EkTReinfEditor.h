#pragma once

#include <concepts>
#include <cstdint>

#include "XEVRKemDbEdit/distributions/EkTReinfDistrEditor.h"
#include "XEVRKemDbEdit/nets/Representations.h"

template <class Bo, std::derived_from<XevrReinforcement> Re, class En>
using EkT3ElementCreator = EkTCreator<EkElementCreator, Bo, Re, En, void>;

// Edits a shape that has no ear: boundary, object and entity, named by the entity's identity. The local coordinate
// system of the boundary is reset whenever the shape is written, refreshed or committed.
template <class Bo, class Re, class En>
class EkTReinfEditor final : public EkTEditorBase<EkT3ElementCreator<Bo, Re, En>, EkTElementManipulator<Bo, Re, En>> {
 public:
  // The job settings of this moment choose the entity's representations.
  GzDbObjectId AppendToDatabase() override {
    const EkIData* shape = this->m_Creator.GetData();
    EkIData* entity = this->m_Creator.GetEntityData();
    if (shape && entity) ChooseShapeRepresentations(*entity, TypeNumberOf(*shape));
    ResetNewBoundaryLcs(this->m_Creator.GetNewBoundary());
    return EkEditorBase::AppendToDatabase();
  }

  EkIObjectValidator* CreateValidator() override { return this->CreateObjectValidator(); }

  bool RefreshObject() override {
    const bool refreshed = EkEditorBase::RefreshObject();
    ResetHeldBoundaryLcs();
    return refreshed;
  }

  bool Close(bool commit) override {
    if (this->Commits(commit)) ResetHeldBoundaryLcs();
    return EkEditorBase::Close(commit);
  }

 private:
  static void ResetNewBoundaryLcs(GzDbObject* object) {
    if (auto* boundary = XevrReDefiningBoundary::cast(object)) boundary->ResetLcs(0);
  }

  void ResetHeldBoundaryLcs() {
    const EkBaseManipulator& held = this->m_Manipulator;
    for (std::int32_t i = 0; i < held.GetObjectCount(); ++i) {
      if (auto* shape = XevrReBoundaryClientObject::cast(held.GetObjectAt(i))) shape->ResetBoundaryLcs();
    }
  }
};

template <class Bo, class Re, class En>
using EkTReinfEdFactory = EkTEdFactory<Re, EkInMode<kModeWithEntity, EkTReinfEditor<Bo, Re, En>>,
                                       EkInMode<kModeWithoutEntity, EkTReinfWithoutEntityEditor<Bo, Re>>>;
