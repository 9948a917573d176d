#pragma once

#include <cstdint>

#include "EkCommon/ScopeExit.h"
#include "XEVRKemDbEdit/associations/XevrIAsCtrl.h"
#include "XEVRKemDbEdit/framework/EkTObjectEditors.h"
#include "XEVRKemDbEdit/nets/MeshKind.h"

// The editors of nets and net distributions. A new object gets a copy of the default `Desc`, which stays selected in
// the description-style document.

// Edits ear, object and entity, named by the entity's identity. It ties nothing to an association.
template <class Re, class En, class Desc, class Ear>
class EkTNetDistrEditor
    : public EkTEditorBase<EkTObjectEntityEarCreator<Re, En, Ear>, EkTObjectEntityManipulator<Re, En>> {
 public:
  void InitNew() override {
    EkEditorBase::InitNew();
    if (!this->GetData()) return;
    this->template CopyDefaultDescrStyle<Desc>();
    CopyMeshKind(this->m_Creator);
  }

  // Committing a write open marks the entity as edited, whether or not anything was changed.
  bool Close(bool commit) override {
    if (this->Commits(commit)) this->MarkEntityEdited();
    return EkEditorBase::Close(commit);
  }
};

// Does the same for a net, which is also refreshed and numbered once it is written.
template <class Re, class En, class Desc, class Ear>
class EkTNetEditor final : public EkTNetDistrEditor<Re, En, Desc, Ear> {
 public:
  // A net that cannot be reopened stays in the drawing without associations.
  GzDbObjectId AppendToDatabase() override {
    const GzDbObjectId id = EkEditorBase::AppendToDatabase();
    if (id.isNull()) return id;

    const ScopeExit close([this] { this->m_Manipulator.CloseObjects(); });
    Re* net = nullptr;
    En* entity = nullptr;
    this->m_Manipulator.Open(net, entity, GzDb::kForWrite);
    if (net) {
      net->RefreshFromBoundary();
      Associate(*net);
    }
    return id;
  }

 private:
  static void Associate(Re& net) {
    XevrTNetAssCtrl<XevrAsNetNumber>().AssociateObject(&net, kChoosePosition);
    std::int32_t withTable = 1;
    net.GetValue(xevr::kAttrNet, xevr::kItemWithTable, withTable);
    if (withTable != 0) XevrTNetAssCtrl<XevrAsNetTable>().AssociateObject(&net, net.m_nPosition);
  }
};

// Edits a net alone, named by its own identity. It adds nothing but the style.
template <class Re, class Desc>
class EkTNetWithoutEntityEditor final : public EkTObjectEditor<Re> {
 public:
  void InitNew() override {
    EkEditorBase::InitNew();
    if (this->GetData()) this->template CopyDefaultDescrStyle<Desc>();
  }
};

template <class Re, class En, class Desc, class Ear>
using EkTNetEdFactory = EkTEdFactory<Re, EkInMode<kModeWithEntity, EkTNetEditor<Re, En, Desc, Ear>>,
                                     EkInMode<kModeWithoutEntity, EkTNetWithoutEntityEditor<Re, Desc>>>;

template <class Re, class En, class Desc, class Ear>
using EkTNetDistrEdFactory = EkTEdFactory<Re, EkInAnyMode<EkTNetDistrEditor<Re, En, Desc, Ear>>>;
