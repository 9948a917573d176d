#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "XEVRKemDbEditRoot/EkIDataEditor.h"
#include "XEVRKemDbEditRoot/XevrITypeIterator.h"

class EkIAssociationCtrl;

// Makes what works on the objects of one type. The caller owns every result; null means that there is no such thing.
class GZ_API EkIEdFactory {
 public:
  virtual ~EkIEdFactory() = default;

  virtual EkIDataEditor* CreateEditor(std::int32_t mode, std::int32_t argument) = 0;
  // `openMode` is a GzDb::OpenMode.
  virtual XevrITypeIterator<EkIData>* CreateDataIterator(std::int32_t openMode) = 0;
  virtual XevrITypeIterator<GzDbObjectId>* CreateIdIterator() = 0;
  virtual EkIAssociationCtrl* CreateAssociationCtrl() = 0;
};

// Keeps a factory alive for as long as a copy exists.
using EkEdFactoryPointer = std::shared_ptr<EkIEdFactory>;

// The editor factories by object-type number. It is emptied when the host stops, after the modules are unloaded.
class GZ_API EkEdFactoryMapSingleton {
 public:
  using Map = std::map<std::int32_t, EkEdFactoryPointer>;

  static Map& Instance();
};
