#pragma once

#include "EkCommon/ServiceLookup.h"
#include "XEVRKemDbEdit/framework/EkTObjectEditors.h"
#include "XEVRKemDbEditRoot/EkServices.h"
#include "XEVRStyles/StylDescDoc.h"

// Edits a table drawing. A new table is of the kind of `Style`, provided that kind has a default style.
template <class Object, class Entity, class Style>
class EkTTableEditor final : public EkTObjEntEditor<Object, Entity> {
 public:
  // Leaves the default style selected in the table-style document.
  void InitNew() override {
    EkEditorBase::InitNew();
    EkIData* table = this->m_Creator.GetObject();
    if (!table) return;
    const std::int32_t kind = TypeNumberOf<Style>();
    const wchar_t* name = this->GetDefaultTableStyleName(kind);
    if (!name) return;
    DESC_TAB()->SetCurrentDesc(kind);
    DESC_TAB()->SetCurrentStyl(name);
    table->SetValue(xevr::kAttrTable, xevr::kItemKind, kind);
  }

  // The table service does the work, so there is no bracket and no notice.
  bool RefreshObject() override {
    if (auto* tables = GetService<EkITableService>(GetServiceName(EkITableService::kNumber))) {
      tables->RefreshTable(this->GetData());
    }
    return EkEditor::RefreshEntity();
  }
};

// Registered under the number of the style. Its iterators walk all tables, whatever their style.
template <class Object, class Entity, class Style>
class EkTTableEdFactory final : public EkTEdFactory<Object, EkInAnyMode<EkTTableEditor<Object, Entity, Style>>> {
 public:
  using Key = Style;
};
