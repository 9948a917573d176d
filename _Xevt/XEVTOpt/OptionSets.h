#pragma once

#include <cstdint>

#include "XEVTOpt/XEVTUsrOpt.h"

// The option sets of the four applications. A new set holds its defaults with the host's current profile over them.
//
// A default style name is the one that the application's job settings hold for the number, and is valid while they are
// unchanged. It is "Standard" for a number that they do not cover, and without job settings.

class GZ_API XEVTReinforcementOptions : public XEVTUsrOpt {
 public:
  XEVTReinforcementOptions();

  const wchar_t* GetApplicationName() override;
  const wchar_t* GetApplicationVersion() override;
  const wchar_t* GetDefaultDescrStyleName(std::int32_t number) const;
  const wchar_t* GetDefaultTableStyleName(std::int32_t number) const;
};

class GZ_API XEVTSteelOptions : public XEVTUsrOpt {
 public:
  XEVTSteelOptions();

  const wchar_t* GetApplicationName() override;
  const wchar_t* GetApplicationVersion() override;
  const wchar_t* GetDefaultTableStyleName(std::int32_t number) const;

  // Copies the options into the steel job settings, if there are any, and saves those. The options are found only while
  // the steel context is current. A missing attribute leaves its members alone; a parameter that cannot be read leaves
  // an integer or a flag alone, empties a text and makes a real number 0.
  void Copy2JobSettings();
};

class GZ_API XEVTFormworkOptions : public XEVTUsrOpt {
 public:
  XEVTFormworkOptions();

  const wchar_t* GetApplicationName() override;
  const wchar_t* GetApplicationVersion() override;
  const wchar_t* GetDefaultDescrStyleName(std::int32_t number) const;
  const wchar_t* GetDefaultTableStyleName(std::int32_t number) const;
};

class GZ_API XEVTCommonOptions : public XEVTUsrOpt {
 public:
  XEVTCommonOptions();

  const wchar_t* GetApplicationName() override;
  const wchar_t* GetApplicationVersion() override;
};

// The process's own sets, made on first use and never freed. Null when one cannot be made; the next call tries again.
GZ_API XEVTReinforcementOptions* REINF_OPT();
GZ_API XEVTSteelOptions* STEEL_OPT();
GZ_API XEVTFormworkOptions* FORMWORK_OPT();
GZ_API XEVTCommonOptions* COMMON_OPT();

// The set of the current application context; the common one for a context that has none of its own.
GZ_API XEVTUsrOpt* OPT();
