#pragma once

#include <cstdint>

#include "Tessary/GzDbDictionary.h"
#include "Tessary/GzRxDictionary.h"

class XevrDbProxy;

// The editing layer's database service and its parts. They all work on the working database, and stay the service's.

class GZ_API EkIDbObjectOpener {
 public:
  // Null when the object cannot be opened. An object that is registered in a bracketed proxy or a live proxy scope is
  // handed out although it is open, and CloseObject leaves it open. Any other may also be closed with its own `close`.
  virtual GzDbObject* OpenObject(GzDbObjectId id, GzDb::OpenMode mode) = 0;
  virtual void CloseObject(GzDbObject* object) = 0;
  // Brackets nest. The proxy lives until its EndUpdate.
  virtual void BeginUpdate(XevrDbProxy* proxy) = 0;
  virtual void EndUpdate(XevrDbProxy* proxy) = 0;

 protected:
  ~EkIDbObjectOpener() = default;
};

// The opener's second interface, reached by dynamic_cast: brackets a group of changes. Brackets nest.
class GZ_API EkIDbChangeBracket {
 public:
  virtual void BeginChanges() = 0;
  virtual void EndChanges() = 0;

 protected:
  ~EkIDbChangeBracket() = default;
};

// The two root dictionaries hold a sub-dictionary for each type name.
class GZ_API EkIDataRoot {
 public:
  // Open for write; null when that fails.
  virtual GzDbDictionary* OpenObjectsDictionary() = 0;
  virtual void CloseDictionary(GzDbDictionary* dictionary) = 0;
  virtual GzDbDictionary* OpenAssociationsDictionary() = 0;
  virtual std::int32_t GetFirstPositionNumber() = 0;

 protected:
  ~EkIDataRoot() = default;
};

class GZ_API EkIDrawingContext {
 public:
  // The layer is made when it is missing; null when that fails.
  virtual GzDbObjectId GetLayerId(const wchar_t* category) = 0;
  virtual double GetDefaultValue() = 0;

 protected:
  ~EkIDrawingContext() = default;
};

// Lends nothing, and gives null, while there is no working database.
class GZ_API EkIDbDocument {
 public:
  virtual EkIDataRoot* AcquireDataRoot() = 0;
  virtual void ReleaseDataRoot(EkIDataRoot* root) = 0;
  virtual EkIDrawingContext* AcquireDrawingContext(std::int32_t kind) = 0;
  virtual void ReleaseDrawingContext(EkIDrawingContext* context) = 0;

 protected:
  ~EkIDbDocument() = default;
};

class GZ_API EkIDbObjectFactory {
 public:
  static constexpr std::int32_t kObjectsDictionary = 0;
  static constexpr std::int32_t kAssociationsDictionary = 1;

  // A new sub-dictionary of that kind, which the caller owns; null when none can be made.
  virtual GzDbObject* CreateObject(std::int32_t kind) = 0;

 protected:
  ~EkIDbObjectFactory() = default;
};

// None of the three is ever null.
class GZ_API EkIDbService : public GzRxService {
  GZ_DECLARE_CLASS(EkIDbService);

  static constexpr std::int32_t kNumber = 3;

  virtual EkIDbObjectOpener* GetObjectOpener() = 0;
  virtual EkIDbDocument* GetDocument() = 0;
  virtual EkIDbObjectFactory* GetObjectFactory() = 0;
};
