#pragma once

#include <cstdint>
#include <tuple>

#include "XEVTAppSet/XEVTJobSettings.h"

// Each of these members follows one of the user's steel options; where only the steel application knows what an option
// means, the member goes by the option's number.
struct GZ_API XEVTSteelJobSettings : XEVTJobSettings {
  std::int32_t language = 1;
  XEVTString drawingStandard;
  XEVTString designStandard;

  bool showFrames = false;
  bool showConnections = false;
  bool showBolts = false;
  bool showWelds = false;
  bool showMachining = false;
  double depthInFront = 0;
  double depthBehind = 0;
  std::int32_t machiningColour = 0;
  std::int32_t display8706 = 0;
  bool display8708 = false;
  bool showMarks = false;
  std::int32_t markRelative = 0;
  double markSize = 0;
  bool display8759 = false;
  bool display8766 = false;
  bool display8792 = false;

  std::int32_t profileDisplay = 0;
  bool profileBoundary = false;
  bool profileLocalAxes = false;
  bool profileCentreLine = false;
  bool profileInsertion = false;

  bool plateBoundary = false;
  bool plateLocalAxes = false;
  bool plateMiddlePlane = false;
  bool plateInsertion = false;

  XEVTString frameLineType;
  bool frameShape = false;
  std::int32_t frameLabel = 0;  // 0 or 1.
  XEVTString frameTextStyle;
  bool frameAxes = false;

  double sphereSize = 0;
  std::int32_t sphereMode = 0;
  bool connectionAxes = false;
  std::int32_t connection8760 = 0;
  double connection8761 = 0;
  std::int32_t connection8762 = 0;
  std::int32_t connection8767 = 0;
  double connection8768 = 0;
  std::int32_t connection8769 = 0;
  std::int32_t connection8789 = 0;
  std::int32_t connection8791 = 0;
  double connection8790 = 0;

  std::int32_t boltDisplay = 0;
  std::int32_t weldDisplay = 0;
  bool useDialogs = false;
  bool showInspector = false;

  // The members above, in their order.
  auto Members() {
    return std::tie(language, drawingStandard, designStandard, showFrames, showConnections, showBolts, showWelds,
                    showMachining, depthInFront, depthBehind, machiningColour, display8706, display8708, showMarks,
                    markRelative, markSize, display8759, display8766, display8792, profileDisplay, profileBoundary,
                    profileLocalAxes, profileCentreLine, profileInsertion, plateBoundary, plateLocalAxes,
                    plateMiddlePlane, plateInsertion, frameLineType, frameShape, frameLabel, frameTextStyle, frameAxes,
                    sphereSize, sphereMode, connectionAxes, connection8760, connection8761, connection8762,
                    connection8767, connection8768, connection8769, connection8789, connection8791, connection8790,
                    boltDisplay, weldDisplay, useDialogs, showInspector);
  }

  // Keep the members above in the registry, and bring them back. A Load that fails changes nothing.
  bool Save();
  bool Load();
};

// The job's steel settings, which start out as they were last saved; null when the job has none.
GZ_API XEVTSteelJobSettings* STEEL_JOBSET();
