#pragma once

#include <cstdint>

#include "Tessary/Gzad.h"
#include "XeVTRoot/XevtCommonNumbers.h"

// The object, attribute and parameter numbers of the symbols, beside those of the common layer.

namespace XevtObj {

inline constexpr std::int32_t kAxis = 3000;
inline constexpr std::int32_t kSection = 3001;
inline constexpr std::int32_t kCote = 3002;
inline constexpr std::int32_t kSectionDesc = 3003;
inline constexpr std::int32_t kSectionMark = 3004;
inline constexpr std::int32_t kHole = 3005;
inline constexpr std::int32_t kHoleCast = 3006;
inline constexpr std::int32_t kLevel = 3008;
inline constexpr std::int32_t kAxisStyle = 4000;
inline constexpr std::int32_t kCoteStyle = 4001;
inline constexpr std::int32_t kSectionStyle = 4002;
inline constexpr std::int32_t kSectionDescStyle = 4003;
inline constexpr std::int32_t kSectionMarkStyle = 4004;
inline constexpr std::int32_t kHoleStyle = 4005;
inline constexpr std::int32_t kHoleCastStyle = 4006;
inline constexpr std::int32_t kVerticalSectionStyle = 4007;
inline constexpr std::int32_t kPlateMainDirectionStyle = 4008;
inline constexpr std::int32_t kDetailMarkStyle = 4009;
inline constexpr std::int32_t kLevelStyle = 4010;
inline constexpr std::int32_t kTemporaryStyles = 5000;

}  // namespace XevtObj

namespace XevtAtt {

inline constexpr std::int32_t kUnit = 2010;
inline constexpr std::int32_t kNumberData = 2011;
inline constexpr std::int32_t kName = 2012;
inline constexpr std::int32_t kSectionMark = 2013;
inline constexpr std::int32_t kSectionDesc = 2014;
inline constexpr std::int32_t kPointer = 2015;
inline constexpr std::int32_t kSymbolBehavior = 2016;
inline constexpr std::int32_t kDescText = 3000;
inline constexpr std::int32_t kDescTablet = 3001;
inline constexpr std::int32_t kAxis = 3002;
inline constexpr std::int32_t kBaseLevel = 3003;
inline constexpr std::int32_t kCote = 3004;
inline constexpr std::int32_t kSingleCote = 3005;
inline constexpr std::int32_t kSectionMarkStyle = 3006;
inline constexpr std::int32_t kSectionMarkText = 3007;
inline constexpr std::int32_t kSectionDescStyle = 3008;
inline constexpr std::int32_t kSectionDescText = 3009;
inline constexpr std::int32_t kDefaultStyleName = 3010;
inline constexpr std::int32_t kCoteIgnoreMove = 3011;
inline constexpr std::int32_t kRefresh = 3012;
inline constexpr std::int32_t kHoleSymbolStyle = 3013;
inline constexpr std::int32_t kHoleCastSymbolStyle = 3014;
inline constexpr std::int32_t kLine = 3015;
inline constexpr std::int32_t kJunction = 3016;
inline constexpr std::int32_t kDescriptionPosition = 3017;
inline constexpr std::int32_t kAction = 3018;
inline constexpr std::int32_t kSymbolMainDirectionStyle = 3019;
inline constexpr std::int32_t kLevel = 3020;
inline constexpr std::int32_t kTemporaryStyles = 4000;

}  // namespace XevtAtt

namespace XevtPar {

inline constexpr std::int32_t kHoleOffset = 1007;
inline constexpr std::int32_t kIsFill = 1008;
inline constexpr std::int32_t kFillColour = 1009;
inline constexpr std::int32_t kHoleOrientation = 1010;
inline constexpr std::int32_t kHoleSymbolType = 1011;
inline constexpr std::int32_t kSymbol = 2021;
inline constexpr std::int32_t kHasAddLine = 2022;
inline constexpr std::int32_t kCoteIsMain = 2023;
inline constexpr std::int32_t kCoteIsInverted = 2024;
inline constexpr std::int32_t kCoteLevel = 2025;
inline constexpr std::int32_t kMmPerModelUnit = 2026;
inline constexpr std::int32_t kPosMin = 2027;
inline constexpr std::int32_t kPosMax = 2028;
inline constexpr std::int32_t kPosFirstFree = 2029;
inline constexpr std::int32_t kPosFirstMaxFree = 2030;
inline constexpr std::int32_t kNumber = 2031;
inline constexpr std::int32_t kArrow = 2032;
inline constexpr std::int32_t kUnderline = 2033;
inline constexpr std::int32_t kHasPrefix = 2034;
inline constexpr std::int32_t kPrefix = 2035;
inline constexpr std::int32_t kTextPoint = 2036;
inline constexpr std::int32_t kTextAngle = 2037;
inline constexpr std::int32_t kHasDesc = 2038;
inline constexpr std::int32_t kIsInverted = 2039;
inline constexpr std::int32_t kPlusSign = 2040;
inline constexpr std::int32_t kNumberLong = 2043;
inline constexpr std::int32_t kPosNext = 2044;
inline constexpr std::int32_t kPosNextFree = 2045;
inline constexpr std::int32_t kStyleName = 2046;
inline constexpr std::int32_t kVisible = 2047;
inline constexpr std::int32_t kBeginTabletVisible = 2048;
inline constexpr std::int32_t kEndTabletVisible = 2049;
inline constexpr std::int32_t kBeginTabletUseUserAngle = 2050;
inline constexpr std::int32_t kEndTabletUseUserAngle = 2051;
inline constexpr std::int32_t kSuppressTrailingZeros = 2056;
inline constexpr std::int32_t kSymbolKind = 2058;
inline constexpr std::int32_t kDescriptionPosition = 2059;
inline constexpr std::int32_t kMove = 2060;
inline constexpr std::int32_t kEndingKind = 2061;
inline constexpr std::int32_t kStyleCategory = 3000;
inline constexpr std::int32_t kStyleCurrent = 3001;
inline constexpr std::int32_t kStyleEnableHole = 3002;

}  // namespace XevtPar

// The application that the module's classes name when they register with the host.
inline constexpr wchar_t kSymbolAppName[] = L"XevtSymbolObj";

// The name of an object number in the common layer's maps.
GZ_API const wchar_t* SymbolObjectName(std::int32_t number);
// Enters the module's names into those maps.
void RegisterSymbolNames();
