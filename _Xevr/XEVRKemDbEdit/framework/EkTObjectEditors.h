#pragma once

#include "XEVRKemDbEdit/framework/EkEdFactory.h"
#include "XEVRKemDbEdit/framework/EkEditorBase.h"
#include "XEVRKemDbEdit/framework/EkElementCreator.h"
#include "XEVRKemDbEdit/framework/EkTObjectManipulators.h"

// Edits an object alone, named by its own identity.
template <class Object>
using EkTObjectEditor = EkTEditorBase<EkTObjectElementCreator<Object>, EkTObjectManipulator<Object>>;

// Edits an object and its entity, named by the entity's identity.
template <class Object, class Entity>
using EkTObjEntEditor =
    EkTEditorBase<EkTObjectEntityCreator<Object, Entity>, EkTObjectEntityManipulator<Object, Entity>>;

template <class Object, class Entity>
using EkTObjEntEdFactory = EkTEdFactory<Object, EkInMode<kModeWithEntity, EkTObjEntEditor<Object, Entity>>,
                                        EkInMode<kModeWithoutEntity, EkTObjectEditor<Object>>>;
