#pragma once

#include "XEVTKemRoot/XevtDictionaryObject.h"
#include "XEVTKemRoot/XevtObject.h"

// The base of the formwork application's objects. It has no attributes and files nothing of its own.
class GZ_API XevxObject : public XevtObject {
  GZ_DECLARE_CLASS(XevxObject);

  const wchar_t* GetName() const override;
};

// The same for its dictionaries.
class GZ_API XevxDictionary : public XevtDictionaryObject {
  GZ_DECLARE_CLASS(XevxDictionary);
};
