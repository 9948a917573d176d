#pragma once

#include <vector>

#include "XEVTKemRoot/XevtIDrawContext.h"
#include "XEVTSymbolObj/records/XevtASectionPoints.h"
#include "XEVTSymbolObj/records/XevtAStyleDescText.h"
#include "XEVTSymbolObj/records/XevtAStyleRecords.h"

// Draws the ends of section cuts, in a continuous line. `factor` turns paper lengths into model lengths.
class GZ_API XevtPseudoDiSymbolSectionMark {
 public:
  // Shares of the mark's size.
  class GZ_API DrawCoeff {
   public:
    static constexpr double m_sArrowCoeff = 0.25;
    static constexpr double m_sMarginMarkToMarkDescription = 0.2;
    static constexpr double m_sDmArrowBendArmCoeff = 0.6;
    static constexpr double m_sDmArrowBend2ArmCoeff = 0.6;
    static constexpr double m_sDmCrossArmCoeff = 0.7;
    // The share of each line of the cross that lies beyond the point.
    static constexpr double m_sDmCrossToCrossCoeff = 0.2;
    static constexpr double m_sDmArrowCrossArmCoeff = 0.7;
  };

  // The labels and the ends, the ends only, and one end. An unknown shape draws no end. All answer 1.
  static int DrawSymbolSectionMark(XevtIDrawContext& context, double factor,
                                   const std::vector<XevtASectionMarkPoint>& points, const XevtAStyleSectionMark& mark,
                                   const wchar_t* text, const XevtAStyleDescText& textRecord);
  static int DrawSymbolSectionMark(XevtIDrawContext& context, double factor,
                                   const std::vector<XevtASectionMarkPoint>& points, const XevtAStyleSectionMark& mark);
  static int DrawSymbolSectionMark(XevtIDrawContext& context, double factor, const XevtASectionMarkPoint& point,
                                   const XevtAStyleSectionMark& mark);

  // Where the centre of a description of that height and width belongs, as an offset from the end in a frame that is
  // turned by `angle`, a quarter turn beyond the direction. False, with the outputs left alone, for an unknown kind.
  static bool GetDescriptionMainDefaultPosition(const GzGePoint3d& point, double factor, double size,
                                                EkEDescription::EkDescriptionMark kind, const GzGeVector3d& direction,
                                                const double& height, const double& width, double& x, double& y,
                                                double& angle);
  static bool GetDescriptionAlternateDefaultPosition(const GzGePoint3d& point, double factor, double size,
                                                     EkEDescription::EkDescriptionMark kind,
                                                     const GzGeVector3d& direction, const double& height,
                                                     const double& width, double& x, double& y, double& angle);
};
