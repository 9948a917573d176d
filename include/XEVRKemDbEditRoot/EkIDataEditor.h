#pragma once

#include "Tessary/GzDbEntity.h"
#include "XeVTCore/EkIData.h"

class EkIObjectValidator;

// Creates and edits the elements of one kind.
// A new element: InitNew, fill the data, AppendToDatabase. An existing one: SetObjectId or SetObject, Open, use the
// data, Close. What the getters hand out stays the editor's or the drawing's, and is null when it is not there.
class GZ_API EkIDataEditor {
 public:
  virtual ~EkIDataEditor() = default;

  virtual bool IsManipulating() = 0;
  virtual void InitNew() = 0;
  // The identity by which the element is opened; null when it could not be written.
  virtual GzDbObjectId AppendToDatabase() = 0;
  virtual void ResetCreator() = 0;
  virtual void SetObject(GzDbObject* object) = 0;
  virtual void SetObjectId(GzDbObjectId id) = 0;
  virtual bool Open(GzDb::OpenMode mode) = 0;
  // The caller owns it; may be null.
  virtual EkIObjectValidator* CreateValidator() = 0;
  virtual EkIData* GetData() = 0;
  virtual EkIData* GetEntityData() = 0;
  virtual GzDbObject* GetObjectW() = 0;
  virtual GzDbEntity* GetEntity() = 0;
  virtual bool RefreshObject() = 0;
  virtual bool RefreshEntity() = 0;
  virtual bool Erase() = 0;
  virtual bool Close(bool commit) = 0;
};
