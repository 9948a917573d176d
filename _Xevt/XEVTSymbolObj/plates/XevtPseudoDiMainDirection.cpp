#include "XEVTSymbolObj/plates/XevtPseudoDiMainDirection.h"

#include <numbers>

#include "XEVTSymbolObj/base/Drawable.h"
#include "XEVTSymbolObj/base/DrawingSteps.h"

namespace XevtPseudoDiMainDirection {
namespace {

using std::numbers::pi;
using Symbol = XevtSymbolPlateMainDirection;

enum Ending : std::int32_t { kOneBarb = 0, kFilledHalfHead = 1, kTwoBarbs = 2 };

void DrawMainDirectionArm(XevtIDrawContext& context, double ratio, double length, double head, const GzGePoint3d& point,
                          double angle, std::int32_t ending) {
  const GzGeVector3d arm = gzgeDirection(angle) * (ratio * length);
  const GzGePoint3d tip = point + arm;
  const GzGePoint3d neck = tip - arm.normal() * (ratio * head);
  const GzGeVector3d left = arm.perpVector() * (ratio * head / 2);
  if (ending < kOneBarb || ending > kTwoBarbs || !AreDrawable(tip, neck)) return;

  DrawLine(context, point, tip);
  if (ending == kFilledHalfHead) {
    DrawSolidHead(context, tip, neck, neck + left);
  } else {
    DrawLine(context, tip, neck + left);
    if (ending == kTwoBarbs) DrawLine(context, tip, neck - left);
  }
}

}  // namespace

const double DrawCoeff::m_sArrowHeadCoeff = 0.2;

int DrawSymbolMainDirection(XevtIDrawContext& context, double ratio, Symbol::ArrowKindEnum arrowKind,
                            Symbol::SymbolTypeEnum symbolType, const GzGePoint3d& point, const double& angle,
                            const XevtAStyleSymbolMainDirection& record, double size1, double size2) {
  const XevtLineStyle& line = record.GetLineStyle();
  context.SetLineType(line.linetype);
  SetPen(context, line.colourIndex, line.lineWeight);

  const double head = record.size * DrawCoeff::m_sArrowHeadCoeff / 2;
  const auto drawArms = [&](double main) {
    DrawMainDirectionArm(context, ratio, size1 / 2, head, point, main, record.endingKind);
    if (symbolType == Symbol::kMainAndCrossDirection) {
      DrawMainDirectionArm(context, ratio, size2 / 2, head, point, main + pi / 2, record.endingKind);
    }
  };
  if (arrowKind == Symbol::kOneWay || arrowKind == Symbol::kBothWays) drawArms(angle);
  if (arrowKind == Symbol::kBothWays) drawArms(angle + pi);
  return 1;
}

}  // namespace XevtPseudoDiMainDirection
