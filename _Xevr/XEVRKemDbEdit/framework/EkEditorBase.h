#pragma once

#include <cstdint>

#include "XEVRKemDbEdit/framework/EkCreatorBase.h"
#include "XEVRKemDbEdit/framework/EkEditorManipulator.h"
#include "XEVRKemDbEditRoot/EkEditor.h"
#include "XEVTKemRoot/XevtBaseStyle.h"

// What all editors do. An editor has one of two roles: its creator is current at first and after InitNew, its
// manipulator after SetObject, SetObjectId and AppendToDatabase. Each of these closes what is open and deletes what was
// never written. Nothing is ever rolled back, and a missing service, attribute or style skips only its own step.
class EkEditorBase : public EkEditor {
 public:
  bool IsManipulating() override;
  void InitNew() override;
  // Turns to the manipulator also when the element could not be written.
  GzDbObjectId AppendToDatabase() override;
  void ResetCreator() override;
  void SetObject(GzDbObject* object) override;
  void SetObjectId(GzDbObjectId id) override;
  bool RefreshObject() override;
  // When it commits a write open, the modified objects refresh themselves and their associations are told.
  bool Close(bool commit) override;

 protected:
  EkEditorBase() : EkEditor(nullptr) {}
  // Called once, when both are constructed.
  void SetRoles(EkCreatorBase& creator, EkEditorManipulator& manipulator);

  // Steps for the families.

  // Whether a Close with this flag ends an edit that counts.
  bool Commits(bool commit);
  // Hands the element's data to the reinforcement library.
  void NotifyLibrary() { NotifyLibrary(GetData()); }
  static void NotifyLibrary(EkIData* data);
  // Marks the held entity of a slab element as edited, in an update bracket of its own.
  void MarkEntityEdited();
  // The validator service's answer for the pending object, or for the held one if it has exactly the editor's class.
  EkIObjectValidator* CreateObjectValidator();

  // Selects the default style of that kind in the description-style document, for good. Null unless it is a Style.
  template <class Style>
  static Style* SelectDefaultDescrStyle(std::int32_t kind = TypeNumberOf<Style>()) {
    return Style::cast(SelectDefaultStyle(kind));
  }

  // Selects it, and assigns it to the pending object's own style if there is one and it is a Style.
  template <class Style>
  void CopyDefaultDescrStyle(std::int32_t kind = TypeNumberOf<Style>()) {
    const Style* style = SelectDefaultDescrStyle<Style>(kind);
    if (Style* own = style ? Style::cast(GetNewDescStyle()) : nullptr) *own = *style;
  }

 private:
  static XevtBaseStyle* SelectDefaultStyle(std::int32_t kind);
  XevtBaseStyle* GetNewDescStyle() const;
  void SwitchTo(EkICreatorManipulator& role);
  void RefreshModifiedObjects();

  EkCreatorBase* creator_ = nullptr;
  EkEditorManipulator* manipulator_ = nullptr;
};

template <class Creator, class Manipulator>
class EkTEditorBase : public EkEditorBase {
 public:
  EkTEditorBase() { SetRoles(m_Creator, m_Manipulator); }

 protected:
  Creator m_Creator;
  Manipulator m_Manipulator;
};
