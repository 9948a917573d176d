#pragma once

#include "EkCommon/Opened.h"
#include "XEVRKemDbEditRoot/EkIDbService.h"

// What is borrowed from the database service for the length of one operation. Without the service, every scope holds
// null and does nothing; if the service goes away meanwhile, a scope forgets what it holds.

// Null without the service.
EkIDbObjectOpener* GetObjectOpener();

class EkDataRootScope {
 public:
  EkDataRootScope();
  EkDataRootScope(const EkDataRootScope&) = delete;
  EkDataRootScope& operator=(const EkDataRootScope&) = delete;
  ~EkDataRootScope() { Reset(); }

  EkIDataRoot* Get() const { return root_; }
  void Reset();

 private:
  EkIDataRoot* root_ = nullptr;
};

class EkDrawingContextScope {
 public:
  EkDrawingContextScope();
  EkDrawingContextScope(const EkDrawingContextScope&) = delete;
  EkDrawingContextScope& operator=(const EkDrawingContextScope&) = delete;
  ~EkDrawingContextScope() { Reset(); }

  bool IsValid() const { return context_ != nullptr; }
  EkIDrawingContext* Get() const { return context_; }
  void Reset();

 private:
  EkIDrawingContext* context_ = nullptr;
};

// The two dictionaries of a drawing that hold one sub-dictionary for each type name.
enum class EkRootDictionary { kObjects, kAssociations };

// Borrows the data root and one of its dictionaries.
class EkRootDictionaryScope {
 public:
  explicit EkRootDictionaryScope(EkRootDictionary which);
  EkRootDictionaryScope(const EkRootDictionaryScope&) = delete;
  EkRootDictionaryScope& operator=(const EkRootDictionaryScope&) = delete;
  ~EkRootDictionaryScope();

  GzDbDictionary* Get() const { return dictionary_; }

 private:
  EkDataRootScope root_;
  GzDbDictionary* dictionary_ = nullptr;
};

// Opens an entry of a root dictionary through the object opener. Holds nothing unless that gives a dictionary.
Opened<GzDbDictionary> OpenSubDictionary(GzDbObjectId id, GzDb::OpenMode mode);
