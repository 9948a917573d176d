/*
 * Shortcuts for tests of symbols: reaching style data, labels and grips, erasing or cloning
 * database objects, and gathering drawn primitives for one SVG sheet. The largest helper files a
 * sound symbol into a stream, spoils one number at a time, reads the result back and draws it
 * before and after moving grips. Apart from the gathered sheet, which lasts for a single test, the
 * fixture adds no state of its own.
 */
#pragma once

#include <cstdlib>
#include <limits>
#include <memory>
#include <numbers>

#include "Tessary/GzDbIdMapping.h"
#include "XEVTSymbolObj/axes/XevtSymbolAxis.h"
#include "XEVTSymbolObj/sections/XevtSymbolSectionDesc.h"
#include "XEVTSymbolObj/sections/XevtSymbolSectionMark.h"
#include "tests/_Xevt/XEVTSymbolObj/SymbolTest.h"
#include "tests/support/Drawn.h"

// What the tests of axes and of sections share.
class LabelledSymbolTest : public SymbolTest {
 protected:
  static constexpr double kPi = std::numbers::pi;

  template <class Style>
  static Style& StyleOf(XevtSymbol& symbol) {
    // The cast is to a reference, so a style of another type throws std::bad_cast instead of
    // giving a null pointer.
    return dynamic_cast<Style&>(*ValueOf<EkIData*>(symbol, XevtAtt::kStyle, XevtPar::kData));
  }
  static void SetScale(XevtSymbol& symbol, double scale) { Put(symbol, XevtAtt::kScale, XevtPar::kScale, scale); }
  static std::wstring Label(XevtSymbol& symbol, std::int32_t parameter = XevtPar::kTabletNumber) {
    return TextOf(symbol, XevtAtt::kTablet, parameter);
  }
  static void Drag(GzDbEntity& symbol, int grip, const GzGeVector3d& offset) {
    EXPECT_EQ(symbol.moveGripPointsAt({grip}, offset), Gzad::eOk);
  }
  static void Erase(GzDbObjectId id, bool erasing = true) {
    EXPECT_EQ(Opened<GzDbObject>(id, GzDb::kForWrite, true)->erase(erasing), Gzad::eOk);
  }
  GzDbObjectId DeepClone(GzDbObjectId id, GzDb::DeepCloneType context) {
    GzDbIdMapping mapping(context);
    EXPECT_EQ(gzdbDeepCloneObjects({id}, Drawing().modelSpaceId(), mapping), Gzad::eOk);
    return mapping.cloneOf(id);
  }
  std::vector<GzDbObjectId> ModelSpace() {
    return Opened<GzDbBlockTableRecord>(Drawing().modelSpaceId(), GzDb::kForRead)->entityIds();
  }

  // Every real and point of the symbol's data in turn is replaced by a harmful one; Drawn fails on what is not finite.
  template <class Symbol>
  static void ExpectSurvivesDamage(const Symbol& sound) {
    const Stream whole = Written(sound);
    Symbol symbol;
    ExpectRefusedWhenCutShort(whole, symbol);
    using Limits = std::numeric_limits<double>;
    for (const double harmful : {0.0, -1.0, Limits::max(), Limits::denorm_min(), Limits::quiet_NaN()}) {
      // Starting after the items that the entity base writes leaves those intact, so the damage
      // falls on the symbol's own data.
      for (std::size_t at = WrittenBy<GzDbEntity>(sound).size(); at < whole.size(); ++at) {
        Stream damaged = whole;
        if (auto* real = std::get_if<double>(&damaged[at])) {
          *real = harmful;
        } else if (auto* point = std::get_if<GzGePoint3d>(&damaged[at])) {
          *point = {harmful, harmful, 0};
        } else {
          continue;
        }
        SCOPED_TRACE(testing::Message() << harmful << " at item " << at);
        // One symbol takes in all the damaged streams, so a read must also replace what the
        // previous round and its grip moves left behind.
        ASSERT_EQ(Read(damaged, symbol), Gzad::eOk);
        Drawn(symbol);
        // The indices -1 and the largest int can't name a grip, so the move is also tried out of
        // range.
        symbol.moveGripPointsAt({-1, 0, 1, 2, 3, 4, 7, 11, std::numeric_limits<int>::max()}, {1, 2});
        Drawn(symbol);
      }
    }
  }

  void AddToSheet(const Primitives& drawn) { sheet_.insert(sheet_.end(), drawn.begin(), drawn.end()); }
  // With EKAD_SHEETS naming a folder, the picture is kept there.
  void WriteSheet(const char* name) {
    const char* folder = std::getenv("EKAD_SHEETS");
    WriteSvg((folder ? std::filesystem::path(folder) : Scratch()) / name, sheet_, 1);
  }

 private:
  Primitives sheet_;
};
