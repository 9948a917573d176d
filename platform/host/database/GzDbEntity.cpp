#include "Tessary/GzDbEntity.h"

#include "EkCommon/KpfFields.h"
#include "EkCommon/Opened.h"
#include "platform/host/PlatformClass.h"
#include "platform/host/database/ObjectAccess.h"

GZ_DEFINE_CLASS(GzDbEntity, GzDbObject);

Gzad::ErrorStatus GzDbEntity::setLayer(GzDbObjectId layer, bool /*withSubentities*/, bool /*allowHidden*/) {
  if (!GzDbLayerTableRecord::cast(stand_in::idTable.Find(layer)) || layer.isErased()) return Gzad::eInvalidInput;
  assertWriteEnabled();
  layer_ = layer;
  return Gzad::eOk;
}

void GzDbEntity::setColourIndex(std::int16_t colour) {
  assertWriteEnabled();
  colour_ = colour;
}

void GzDbEntity::setLinetype(GzDbObjectId linetype) {
  assertWriteEnabled();
  linetype_ = linetype;
}

void GzDbEntity::setLinetypeScale(double scale) {
  assertWriteEnabled();
  linetypeScale_ = scale;
}

void GzDbEntity::setLineWeight(GzDb::LineWeight weight) {
  assertWriteEnabled();
  lineWeight_ = weight;
}

void GzDbEntity::setMaterial(GzDbObjectId material) {
  assertWriteEnabled();
  material_ = material;
}

void GzDbEntity::setDatabaseDefaults(GzDbDatabase* database) {
  if (!database) database = this->database() ? this->database() : WorkingDatabase();
  if (database) setLayer(database->defaultLayerId());
}

void GzDbEntity::recordGraphicsModified(bool modified) {
  assertReadEnabled();
  if (modified) probes::Trace("recordGraphicsModified", this);
}

void GzDbEntity::Fields(auto& filer, auto& entity) {
  filer.HardPointer(entity.layer_);
  filer.HardPointer(entity.linetype_);
  filer.HardPointer(entity.material_);
  filer.Field(entity.linetypeScale_, entity.lineWeight_, entity.colour_);
}

Gzad::ErrorStatus GzDbEntity::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, GzDbObject::kpfInFields(filer));
  Fields(reader, *this);
  return reader.Status();
}

Gzad::ErrorStatus GzDbEntity::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, GzDbObject::kpfOutFields(filer));
  Fields(writer, *this);
  return writer.Status();
}
