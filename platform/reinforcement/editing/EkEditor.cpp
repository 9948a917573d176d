#include "XEVRKemDbEditRoot/EkEditor.h"

#include "XEVRKemDbEditRoot/EkIEdFactory.h"
#include "XEVTAppSet/XEVTJobSettings.h"
#include "XEVTKemRoot/XevtObject.h"
#include "platform/host/Host.h"

namespace {

const stand_in::Component kComponent(nullptr, [] { EkEdFactoryMapSingleton::Instance().clear(); });

const wchar_t* DefaultStyleName(XEVTStyleNames XEVTJobSettings::*names, std::int32_t kind) {
  XEVTJobSettings* settings = REINF_JOBSET();
  if (!settings) return nullptr;
  const XEVTString& name = (settings->*names)[kind];
  return name.IsEmpty() ? nullptr : name.c_str();
}

}  // namespace

EkEdFactoryMapSingleton::Map& EkEdFactoryMapSingleton::Instance() {
  static Map factories;
  return factories;
}

bool EkEditor::Open(GzDb::OpenMode mode) {
  m_pCurrent->Open(mode);
  return m_pCurrent->GetData() != nullptr;
}

EkIObjectValidator* EkEditor::CreateValidator() { return nullptr; }

EkIData* EkEditor::GetData() { return m_pCurrent->GetData(); }

EkIData* EkEditor::GetEntityData() { return m_pCurrent->GetEntityData(); }

GzDbObject* EkEditor::GetObjectW() { return dynamic_cast<GzDbObject*>(GetData()); }

GzDbEntity* EkEditor::GetEntity() { return m_pCurrent->GetEntity(); }

bool EkEditor::RefreshObject() {
  XevtObject* object = XevtObject::cast(GetObjectW());
  return object && object->RefreshObject();
}

bool EkEditor::RefreshEntity() { return m_pCurrent->RefreshEntity(); }

bool EkEditor::Erase() { return m_pCurrent->Erase(); }

bool EkEditor::Close(bool /*commit*/) {
  m_pCurrent->CloseAll();
  return true;
}

const wchar_t* EkEditor::GetDefaultTableStyleName(std::int32_t kind) {
  return DefaultStyleName(&XEVTJobSettings::tableStyles, kind);
}

const wchar_t* EkEditor::GetDefaultDescrStyleName(std::int32_t kind) {
  return DefaultStyleName(&XEVTJobSettings::descriptionStyles, kind);
}
