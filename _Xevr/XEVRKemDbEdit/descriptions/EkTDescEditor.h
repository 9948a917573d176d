#pragma once

#include <cstdint>

#include "XEVRKemDbEdit/descriptions/EkTabletCreator.h"
#include "XEVRKemDbEdit/descriptions/EkTabletManipulator.h"
#include "XEVRKemDbEdit/descriptions/EkTabletNumberer.h"
#include "XEVRKemDbEdit/framework/EkEdFactory.h"
#include "XEVRKemDbEdit/framework/EkEditorBase.h"

// Edits a description set, named by its entity's identity. An existing set may have any number of tablets.
template <class Tablet, class ReDesc, class EnDesc, class Style, class Creator>
class EkTDescEditorBase : public EkTEditorBase<Creator, EkTTabletManipulator<Tablet, ReDesc, EnDesc>> {
 public:
  // The new description gets a copy of the default Style, which stays selected in the description-style document.
  void InitNew() override {
    EkEditorBase::InitNew();
    this->template CopyDefaultDescrStyle<Style>();
  }

  EkIObjectValidator* CreateValidator() override { return this->CreateObjectValidator(); }

 protected:
  // Writes the pending set and, if that succeeds, numbers its tablets in the given way.
  GzDbObjectId AppendAndNumber(void (EkTabletNumberer::*number)()) {
    const EkIData* description = this->m_Creator.GetNewDescription();
    const std::int32_t type = description ? TypeNumberOf(*description) : XEVTObjectMaps::kNoNumber;
    const GzDbObjectId entity = EkEditorBase::AppendToDatabase();
    if (!entity.isNull()) (EkTabletNumberer(*this, this->m_Manipulator, type).*number)();
    return entity;
  }
};

// Makes sets of one tablet.
template <class Tablet, class ReDesc, class EnDesc, class Style, class Ear>
class EkTDescEditor final
    : public EkTDescEditorBase<Tablet, ReDesc, EnDesc, Style, EkTTabletCreator<1, Tablet, ReDesc, EnDesc, Ear>> {
 public:
  GzDbObjectId AppendToDatabase() override { return this->AppendAndNumber(&EkTabletNumberer::NumberFirst); }
};

// Makes sets of a given number of tablets; with 0, nothing.
template <class Tablet, class ReDesc, class EnDesc, class Style, class Ear>
class EkTDescMultiEditor final
    : public EkTDescEditorBase<Tablet, ReDesc, EnDesc, Style, EkTMultiTabletCreator<Tablet, ReDesc, EnDesc, Ear>> {
 public:
  // Throws std::bad_array_new_length for a count outside 0 to EkTabletCreator::kMaxCount.
  explicit EkTDescMultiEditor(std::int32_t count) { this->m_Creator.SetCount(count); }

  GzDbObjectId AppendToDatabase() override { return this->AppendAndNumber(&EkTabletNumberer::NumberAll); }
};

// In this mode the argument of CreateEditor is the number of tablets. Every other mode gives one tablet.
inline constexpr std::int32_t kModeManyTablets = 3;

template <class Tablet, class ReDesc, class EnDesc, class Style, class Ear>
using EkTDescEdFactory =
    EkTEdFactory<ReDesc, EkInMode<kModeManyTablets, EkTDescMultiEditor<Tablet, ReDesc, EnDesc, Style, Ear>>,
                 EkInAnyMode<EkTDescEditor<Tablet, ReDesc, EnDesc, Style, Ear>>>;
