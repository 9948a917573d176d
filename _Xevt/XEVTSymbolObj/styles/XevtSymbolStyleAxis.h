#pragma once

#include "XEVTSymbolObj/numbering/XevtAStyleDescTextProxy.h"
#include "XEVTSymbolObj/records/XevtAStyleRecords.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyle.h"

class XevtSymbolAxis;

// A copy is bound to no axis, and assignment keeps the target's binding.
class GZ_API XevtSymbolStyleAxis : public XevtSymbolStyle {
  XEVT_DECLARE_SYMBOL_STYLE(XevtSymbolStyleAxis, XevtObj::kAxisStyle);

  XevtSymbolStyleAxis& operator=(const XevtSymbolStyleAxis& source);
  // Connects the text record to the tablet of the axis that holds this style; null disconnects it.
  XevtSymbolStyleAxis& operator()(XevtSymbolAxis* owner);

  const XevtAStyleDescText& GetDescText() const { return text_; }
  XevtATabletText& GetDescText() { return text_; }
  const XevtAStyleAxis& GetAxis() const { return axis_; }
  XevtAStyleAxis& GetAxis() { return axis_; }
  const XevtAStyleDescTablet& GetTablet() const { return tablet_; }
  XevtAStyleDescTablet& GetTablet() { return tablet_; }

 private:
  XevtATabletText text_;
  XevtAStyleAxis axis_;
  XevtAStyleDescTablet tablet_;
  BackReference<XevtSymbolAxis> owner_;
};
