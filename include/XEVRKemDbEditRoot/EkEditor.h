#pragma once

#include <cstdint>

#include "XEVRKemDbEditRoot/EkICreatorManipulator.h"
#include "XEVRKemDbEditRoot/EkIDataEditor.h"

// The part of every editor that forwards to its current creator or manipulator.
class GZ_API EkEditor : public EkIDataEditor {
 public:
  // The pointer is only kept, so its object may be constructed later.
  explicit EkEditor(EkICreatorManipulator* current) : m_pCurrent(current) {}
  EkEditor(const EkEditor&) = delete;
  EkEditor& operator=(const EkEditor&) = delete;

  // Whether the main object is there afterwards.
  bool Open(GzDb::OpenMode mode) override;
  // None here: null.
  EkIObjectValidator* CreateValidator() override;
  EkIData* GetData() override;
  EkIData* GetEntityData() override;
  // The object behind GetData.
  GzDbObject* GetObjectW() override;
  GzDbEntity* GetEntity() override;
  // Lets the main object refresh itself; false when there is none.
  bool RefreshObject() override;
  bool RefreshEntity() override;
  bool Erase() override;
  // Closes everything, whatever the flag, and answers true.
  bool Close(bool commit) override;

 protected:
  // The default style that the job settings name for the kind with that type number; null when they name none.
  static const wchar_t* GetDefaultTableStyleName(std::int32_t kind);
  static const wchar_t* GetDefaultDescrStyleName(std::int32_t kind);

  EkICreatorManipulator* m_pCurrent;  // Never null.
};
