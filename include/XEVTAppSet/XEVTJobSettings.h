#pragma once

#include <cstdint>
#include <map>

#include "XeVTCore/XEVTString.h"

// The name of a default style for each style number: "Standard" until it is set. The empty name means no style.
class GZ_API XEVTStyleNames {
 public:
  // The reference stays valid as long as this object.
  XEVTString& operator[](std::int32_t styleNumber);

 private:
  std::map<std::int32_t, XEVTString> names_;
};

// What holds for the whole job that the user works on, in one application.
struct GZ_API XEVTJobSettings {
  XEVTString lengthUnit = L"mm";  // "mm", "cm" and "m" make a metric job.
  XEVTStyleNames descriptionStyles;
  XEVTStyleNames tableStyles;
};

struct GZ_API XEVTReinfJobSettings : XEVTJobSettings {
  // How new elements are shown. 0, 1 and 2 each choose a pair of representations.
  std::int32_t firstShapeRepresentation = 0;
  std::int32_t secondShapeRepresentation = 0;
  std::int32_t barPullRepresentation = 0;
  std::int32_t netSidePullRepresentation = 0;

  // Generated drawings use two description styles of the number 101: descriptionStyles[101] and this one.
  XEVTString secondBarDescriptionStyle = L"Standard";
};

struct GZ_API XEVTFormworkJobSettings : XEVTJobSettings {};

// The job's settings; null when the job has none for that application.
GZ_API XEVTReinfJobSettings* REINF_JOBSET();
GZ_API XEVTFormworkJobSettings* FORMWORK_JOBSET();

// REINF_JOBSET while the active job is a reinforcement job, else null.
GZ_API XEVTReinfJobSettings* IS_REINF_JOBSET();

// Whether the length unit of the reinforcement settings is a metric one; true without such settings.
GZ_API bool IsMetric();
