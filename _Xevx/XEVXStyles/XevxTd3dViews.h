#pragma once

#include "XEVXStyles/XevxTdClass.h"

// The 3D views of a template drawing. It has a place in the file, but no values.
class GZ_API XevxTd3dViews : public XevxDbObject {
  XEVX_DECLARE_TD_OBJECT(XevxTd3dViews);
  static constexpr std::int16_t m_LastVersion = 1;

  XevxTd3dViews& operator=(const XevxTd3dViews& /*source*/) { return *this; }
};
