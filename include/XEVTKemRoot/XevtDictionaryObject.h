#pragma once

#include "Tessary/GzDbDictionary.h"
#include "XeVTCore/EkIData.h"

class GZ_API XeVTDbDictBase : public GzDbDictionary {
  GZ_DECLARE_CLASS(XeVTDbDictBase);
};

// The base of the product's dictionaries. It files nothing of its own.
class GZ_API XevtDictionaryObject : public XeVTDbDictBase, public EkIData {
  GZ_DECLARE_CLASS(XevtDictionaryObject);

  const wchar_t* GetName() const override;
  // An entry has one owner, so the clone is an empty dictionary of the same class, and there is nothing to take over.
  EkIData* Clone() override;
  void CopyFrom(EkIData* source) override;
};
