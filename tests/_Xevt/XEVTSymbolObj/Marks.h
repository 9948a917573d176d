#pragma once

#include <memory>
#include <vector>

#include "XEVTSymbolObj/holes/XevtSymbolHoleBase.h"
#include "XEVTSymbolObj/holes/XevtSymbolHoleCastBase.h"
#include "XEVTSymbolObj/levels/XevtSymbolCote.h"
#include "XEVTSymbolObj/levels/XevtSymbolLevel.h"
#include "XEVTSymbolObj/plates/XevtSymbolPlateMainDirection.h"
#include "platform/product/settings/Job.h"
#include "tests/_Xevt/XEVTSymbolObj/SymbolTest.h"
#include "tests/support/Drawn.h"

// Ready-made cotes, levels, holes and plate directions. In a new drawing their paper sizes are model sizes.
class MarkTest : public SymbolTest {
 public:
  static constexpr int kLineColour = 1;
  static constexpr int kTextColour = 5;
  static constexpr int kFillColour = 3;
  static constexpr int kWeight = 35;

 protected:
  // A reinforcement job would leave the numbers to the units service.
  MarkTest() { stand_in::SetActiveJob(kContextCommon); }

  static void SetScale(XevtSymbol& symbol, double scale) { Put(symbol, XevtAtt::kScale, XevtPar::kScale, scale); }

  // One of the records of the symbol's own style.
  template <class Record>
  static Record& StyleRecord(XevtSymbol& symbol, std::int32_t attribute) {
    return dynamic_cast<Record&>(*symbol.GetDescStyle()->GetAttribute(attribute, kNoIndex));
  }
  static auto& MarkOf(XevtSymbolCote& cote) { return StyleRecord<XevtAStyleElevation>(cote, XevtAtt::kCote); }
  static auto& MarkOf(XevtSymbolLevel& level) { return StyleRecord<XevtAStyleElevation>(level, XevtAtt::kLevel); }
  static auto& MarkOf(XevtSymbolHoleBase& hole) {
    return StyleRecord<XevtAStyleHoleSymbol>(hole, XevtAtt::kHoleSymbolStyle);
  }
  static auto& MarkOf(XevtSymbolHoleCastBase& cast) {
    return StyleRecord<XevtAStyleHoleCastSymbol>(cast, XevtAtt::kHoleCastSymbolStyle);
  }
  static auto& MarkOf(XevtSymbolPlateMainDirection& plate) {
    return StyleRecord<XevtAStyleSymbolMainDirection>(plate, XevtAtt::kSymbolMainDirectionStyle);
  }
  static auto& TextStyleOf(XevtSymbol& symbol) { return StyleRecord<XevtAStyleDescText>(symbol, XevtAtt::kDescText); }

  struct Single {
    GzGePoint3d point{};
    double level = 0;
    bool isMain = false;
    bool isInverted = false;
  };

  // Cotes and levels have size 3, text height 0.5 and a plus sign.
  static XevtSymbolCote Cote(std::int32_t kind, const std::vector<Single>& singles);
  static XevtSymbolLevel Level(std::int32_t kind, const GzGePoint3d& point, double value = 12.5);
  // With the offset 1.
  static XevtSymbolHoleBase Hole(const std::vector<XevtGe::Polyline>& outlines);
  static XevtSymbolHoleCastBase HoleCast(const XevtGe::Polyline& outline, const XevtGe::SingleSegment3d& path);
  // In both directions, with size 10.
  static XevtSymbolPlateMainDirection Plate(std::int32_t ending, const GzGePoint3d& point, double angle = 0);

  static XevtGe::Polyline Rectangle(const GzGePoint2d& least, const GzGePoint2d& greatest);
  // An opening in a curved wall: between the radii 9 and 11 and the angles 60 and 120 degrees.
  static XevtGe::Polyline Sector(const GzGePoint2d& centre);
};
