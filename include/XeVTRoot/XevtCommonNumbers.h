#pragma once

#include <cstdint>

// The attribute and parameter numbers of the product's common layer. Modules add their own to these namespaces.

namespace XevtAtt {

inline constexpr std::int32_t kPoint = 2001;
inline constexpr std::int32_t kAngle = 2004;
inline constexpr std::int32_t kDescPoint = 2005;
inline constexpr std::int32_t kTablet = 2006;
inline constexpr std::int32_t kStyle = 2007;
inline constexpr std::int32_t kPolarCoord = 2008;
inline constexpr std::int32_t kScale = 2009;
inline constexpr std::int32_t kEndDescPoint = 2017;
inline constexpr std::int32_t kAxisKind = 2018;

}  // namespace XevtAtt

namespace XevtPar {

inline constexpr std::int32_t kString = 2001;
inline constexpr std::int32_t kPoint = 2002;
inline constexpr std::int32_t kDouble = 2003;
inline constexpr std::int32_t kLong = 2004;
inline constexpr std::int32_t kObjectId = 2005;
inline constexpr std::int32_t kAngle = 2007;
inline constexpr std::int32_t kPolarTextPosition = 2008;
inline constexpr std::int32_t kPolarAngle = 2009;
inline constexpr std::int32_t kScale = 2010;
inline constexpr std::int32_t kSize = 2012;
inline constexpr std::int32_t kTextStyle = 2013;
inline constexpr std::int32_t kNumberPrefix = 2014;
inline constexpr std::int32_t kNumberKind = 2015;
inline constexpr std::int32_t kColour = 2016;
inline constexpr std::int32_t kData = 2017;
inline constexpr std::int32_t kLineWeight = 2018;
inline constexpr std::int32_t kLinetypeName = 2019;
inline constexpr std::int32_t kShape = 2020;
inline constexpr std::int32_t kUnitKey = 2041;
inline constexpr std::int32_t kPrecision = 2042;
inline constexpr std::int32_t kNumberMode = 2052;
inline constexpr std::int32_t kTabletDescription = 2053;
inline constexpr std::int32_t kTabletNumber = 2054;
inline constexpr std::int32_t kTabletPrefix = 2055;
inline constexpr std::int32_t kLinetype = 2057;

}  // namespace XevtPar
