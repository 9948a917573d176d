#pragma once

#include <memory>

#include "XEVRKemDbEdit/framework/EkScopes.h"
#include "XEVRKemDbEdit/framework/XevrIteratorBase.h"
#include "XeVTCore/XEVTString.h"

// The identities of the entries of a dictionary, neither opened nor tested. It stands on the first when it is made, and
// gives the null identity where it stands on none.
class XevrIdIterator : public XevrIteratorBase<GzDbObjectId> {
 public:
  // The dictionary stays the caller's, who keeps it open. Null gives no items.
  explicit XevrIdIterator(const GzDbDictionary* dictionary) { SetDictionary(dictionary); }

  bool HasCurrent() final { return entries_ && !entries_->done(); }
  GzDbObjectId* GetCurrent() final;

 protected:
  void SetDictionary(const GzDbDictionary* dictionary);
  void Rewind() final;
  void Step() final;

 private:
  const GzDbDictionary* dictionary_ = nullptr;
  std::unique_ptr<GzDbDictionaryIterator> entries_;
  GzDbObjectId current_;
};

// The identities in the sub-dictionary of one type, which it keeps open for read: nothing of that type can be written
// meanwhile. There are none when the sub-dictionary is missing, out of reach or no dictionary.
class XevrTypeIdIterator : public XevrIdIterator {
 public:
  // Takes over a sub-dictionary.
  explicit XevrTypeIdIterator(Opened<GzDbDictionary> dictionary);
  // Finds it in the working drawing.
  XevrTypeIdIterator(EkRootDictionary root, const XEVTString& typeName);
  ~XevrTypeIdIterator() override { ReleaseDictionary(); }

  // Closes the sub-dictionary; there are no items afterwards.
  void ReleaseDictionary();

 private:
  static Opened<GzDbDictionary> OpenTypeDictionary(EkRootDictionary root, const XEVTString& typeName);

  Opened<GzDbDictionary> held_;
};

// Opens the sub-dictionary of a type for read through the object opener. The root may be null.
Opened<GzDbDictionary> OpenSubDictionary(const GzDbDictionary* root, const XEVTString& typeName);
