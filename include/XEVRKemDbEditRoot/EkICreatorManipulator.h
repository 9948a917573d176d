#pragma once

#include "Tessary/GzDbEntity.h"
#include "XeVTCore/EkIData.h"

// What an editor works on: the new objects of a creator, or the opened objects of a manipulator.
// The getters give null for what is not there.
class GZ_API EkICreatorManipulator {
 public:
  virtual void Open(GzDb::OpenMode mode) = 0;
  virtual EkIData* GetData() = 0;
  virtual EkIData* GetEntityData() = 0;
  virtual GzDbEntity* GetEntity() = 0;
  virtual bool RefreshEntity() = 0;
  virtual bool Erase() = 0;
  virtual void CloseAll() = 0;

 protected:
  ~EkICreatorManipulator() = default;
};
