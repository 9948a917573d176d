#pragma once

#include <cstdint>

#include "Tessary/GzDbObject.h"

namespace GzCm {

// 1 to 255 are the colours of the host's palette.
enum ColourIndex : std::int16_t { kByBlock = 0, kByLayer = 256 };

}  // namespace GzCm

namespace GzDb {

// Values from 0 up are hundredths of a millimetre.
enum LineWeight : std::int32_t { kLineWeightByLayer = -1, kLineWeightByBlock = -2, kLineWeightDefault = -3 };

}  // namespace GzDb

// An object that is drawn, and that a block owns. Setters need write access.
class GZ_API GzDbEntity : public GzDbObject {
  GZ_DECLARE_CLASS(GzDbEntity);

  GzDbObjectId layerId() const { return layer_; }
  // eInvalidInput unless the identity names a layer. The stand-in has no sub-entities and no hidden layers.
  Gzad::ErrorStatus setLayer(GzDbObjectId layer, bool withSubentities = true, bool allowHidden = false);

  std::int16_t colourIndex() const { return colour_; }
  void setColourIndex(std::int16_t colour);
  // Null: that of the layer.
  GzDbObjectId linetypeId() const { return linetype_; }
  void setLinetype(GzDbObjectId linetype);
  double linetypeScale() const { return linetypeScale_; }
  void setLinetypeScale(double scale);
  GzDb::LineWeight lineWeight() const { return lineWeight_; }
  void setLineWeight(GzDb::LineWeight weight);

  // Puts the entity on the default layer of that drawing, or else of its own or the working one.
  void setDatabaseDefaults(GzDbDatabase* database = nullptr);
  // Asks for the entity to be drawn again.
  void recordGraphicsModified(bool modified = true);

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 private:
  static void Fields(auto& filer, auto& entity);

  GzDbObjectId layer_;
  GzDbObjectId linetype_;
  double linetypeScale_ = 1;
  GzDb::LineWeight lineWeight_ = GzDb::kLineWeightByLayer;
  std::int16_t colour_ = GzCm::kByLayer;
};
