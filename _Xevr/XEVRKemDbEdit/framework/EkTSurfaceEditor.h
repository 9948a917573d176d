#pragma once

#include "XEVRKemDbEdit/framework/EkTObjectEditors.h"

// Edits a slab surface with its entity and ear. Committing a change to the surface marks the entity as edited.
template <class Object, class Entity, class Ear>
class EkTSurfaceEditor final
    : public EkTEditorBase<EkTObjectEntityEarCreator<Object, Entity, Ear>, EkTObjectEntityManipulator<Object, Entity>> {
 public:
  bool Close(bool commit) override {
    const GzDbObject* surface = this->Commits(commit) ? this->GetObjectW() : nullptr;
    if (surface && surface->isModified()) this->MarkEntityEdited();
    return EkEditorBase::Close(commit);
  }
};

template <class Object, class Entity, class Ear>
using EkTSurfaceEdFactory = EkTEdFactory<Object, EkInAnyMode<EkTSurfaceEditor<Object, Entity, Ear>>>;
