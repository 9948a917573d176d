#pragma once

#include "XEVXRoot/XevxObject.h"

// The base of the dictionaries that hold objects of class XevxDbObject.
class GZ_API XevxDbDictionary : public XevxDictionary {
  GZ_DECLARE_CLASS(XevxDbDictionary);
};
