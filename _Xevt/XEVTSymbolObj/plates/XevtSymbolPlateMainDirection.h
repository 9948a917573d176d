#pragma once

#include <cstdint>
#include <vector>

#include "XEVTSymbolObj/base/XevtSymbol.h"
#include "XEVTSymbolObj/styles/XevtSymbolStylePlateMainDirection.h"

// The arrows that show which way a plate's main reinforcement runs. Sizes are paper lengths from tip to tip, the angle
// is measured from the X axis. The host cannot make one from a file: a module that stores them derives its own class.
class GZ_API XevtSymbolPlateMainDirection : public XevtSymbol {
  EK_DECLARE_CLASS(XevtSymbolPlateMainDirection);

  // Any other kind draws nothing.
  enum ArrowKindEnum : std::int32_t { kOneWay = 0, kBothWays = 1 };
  // Any other type counts as the first.
  enum SymbolTypeEnum : std::int32_t { kMainDirection = 0, kMainAndCrossDirection = 1 };

  // None of these checks the access.
  GzGePoint3d GetCrossInsertionPoint() const { return crossInsertionPoint_.Get(); }
  void SetCrossInsertionPoint(const GzGePoint3d& point) { crossInsertionPoint_.Set(point); }
  double GetCrossAngle() const { return crossAngle_.Get(); }
  void SetCrossAngle(const double& angle) { crossAngle_.Set(angle); }
  SymbolTypeEnum GetSymbolType() const { return symbolType_; }
  void SetSymbolType(SymbolTypeEnum type) { symbolType_ = type; }

  // Along the main direction and across it. A size that was never set, or was reset, is that of the style.
  void GetCrossSizes(double& size1, double& size2) const;
  // A size is never set below the length of two arrowheads.
  void SetCrossSize1(double size, bool reset) { SetCrossSize(crossSize1_, size, reset); }
  void SetCrossSize2(double size, bool reset) { SetCrossSize(crossSize2_, size, reset); }

  // The name of its style.
  const wchar_t* GetName() const override;
  // Adds the insertion point, the angle and, as XevtAtt::kStyle, the style's record itself.
  EkIAttribute* GetAttribute(std::int32_t attribute, int index) override;

  void BeforeSetScale(double scale) override;
  XevtBaseStyle* GetDescStyle() override { return &style_; }
  void Draw(XevtIDrawContext& context) const override;
  // For derived classes.
  virtual bool OnCreate() { return true; }

  // The insertion point, then the tip in the main direction and the one across. Grips move in plan only, and the first
  // one moves alone.
  Gzad::ErrorStatus subGetGripPoints(GzGePoint3dArray& points, GzDbIntArray& snapModes,
                                     GzDbIntArray& geometryIds) const override;
  Gzad::ErrorStatus subMoveGripPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset) override;
  // None.
  Gzad::ErrorStatus subGetOsnapPoints(GzDb::OsnapMode mode, GzGsMarker marker, const GzGePoint3d& pickPoint,
                                      const GzGePoint3d& lastPoint, const GzGeMatrix3d& view, GzGePoint3dArray& points,
                                      GzDbIntArray& geometryIds) const override;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;
  Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* filer) override;

 protected:
  // Model length over paper length; 1 when the scale or the unit is 0.
  double GetCrossRatio() const;
  // The tip in each direction, with `both` each followed by the opposite one.
  std::vector<GzGePoint3d> GetResizeGrips(bool both) const;

  ArrowKindEnum arrowKind_ = kBothWays;

 private:
  static constexpr std::int32_t m_nLastVersion = 3;

  static void Fields(auto& filer, auto& symbol);
  void SetCrossSize(XevtADouble& held, double size, bool reset);

  XevtAPoint3d crossInsertionPoint_;
  XevtADouble crossAngle_;
  SymbolTypeEnum symbolType_ = kMainDirection;
  XevtSymbolStylePlateMainDirection style_;
  XevtADouble crossSize1_;  // 0: that of the style.
  XevtADouble crossSize2_;
};
