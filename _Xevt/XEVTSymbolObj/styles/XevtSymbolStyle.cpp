/*
 * Implements attribute access and filing for the symbol styles from the layout table that each
 * class supplies. Both drawing-format directions run through Fields, which files the version and
 * then the records in table order; the LQF methods take the version from their level and use the
 * same Records loop. After a successful read in the drawing format, Upgrade lets the class adjust
 * older data.
 */
#include "XEVTSymbolObj/styles/XevtSymbolStyle.h"

#include <algorithm>

#include "EkCommon/KpfFields.h"
#include "EkCommon/LqfFields.h"
#include "Tessary/GzDbDatabase.h"

EkIAttribute* XevtSymbolStyle::GetAttribute(std::int32_t attribute, int /*index*/) {
  const auto member = std::ranges::find(layout_.members, attribute, &Member::attribute);
  if (member == layout_.members.end()) return nullptr;
  // The caller may change the record through the returned pointer, so undo has to be recorded
  // before it is handed out.
  if (layout_.recordsUndo && isWriteEnabled()) assertWriteEnabled(true, true);
  return &member->of(*this);
}

GzDbObjectId XevtSymbolStyle::ContinuousLinetype(const GzDbDatabase* database) {
  return database ? database->continuousLinetypeId() : GzDbObjectId();
}

void XevtSymbolStyle::Records(auto& filer, std::int32_t version) const {
  for (const Member& member : layout_.members) {
    // For a layout of version 3, stored version 2 files the members since 1 and 2, stored 0 counts
    // as 1 and stored 5 as 3. A kNotFiled member exceeds the layout version and is skipped.
    if (member.since <= std::clamp(version, 1, layout_.version)) filer.Field(member.of(*this));
  }
}

std::int32_t XevtSymbolStyle::Fields(auto& filer) const {
  // The argument's type selects the width of the filed version.
  const std::int32_t version = layout_.shortVersion ? filer.Version(static_cast<std::uint16_t>(layout_.version))
                                                    : filer.Version(layout_.version);
  Records(filer, version);
  return version;
}

Gzad::ErrorStatus XevtSymbolStyle::kpfInFields(GzDbKpfFiler* filer) {
  assertWriteEnabled(true, true);
  KpfReader reader(filer, XevtBaseStyle::kpfInFields(filer));
  const std::int32_t version = Fields(reader);
  if (reader.Ok()) Upgrade(version);
  return reader.Status();
}

Gzad::ErrorStatus XevtSymbolStyle::kpfOutFields(GzDbKpfFiler* filer) const {
  assertReadEnabled();
  KpfWriter writer(filer, XevtBaseStyle::kpfOutFields(filer));
  Fields(writer);
  return writer.Status();
}

Gzad::ErrorStatus XevtSymbolStyle::lqfInFields(GzDbLqfFiler* filer) {
  if (layout_.lqf == LqfSupport::kRefused) return Gzad::eUnsupported;
  if (layout_.lqf == LqfSupport::kNone) return NoLqfData(filer);
  assertWriteEnabled(true, true);
  LqfReader reader(filer, XevtBaseStyle::lqfInFields(filer));
  // The level is read first, as its version decides which records follow.
  Records(reader, reader.Level(layout_.lqfName, layout_.version, L"\nError: expected group code %d (version)"));
  return reader.Status();
}

Gzad::ErrorStatus XevtSymbolStyle::lqfOutFields(GzDbLqfFiler* filer) const {
  if (layout_.lqf == LqfSupport::kRefused) return Gzad::eUnsupported;
  // Styles that are only read from LQF end here too, together with those that have no LQF data.
  if (layout_.lqf != LqfSupport::kReadAndWrite) return NoLqfData(filer);
  assertReadEnabled();
  LqfWriter writer(filer, XevtBaseStyle::lqfOutFields(filer));
  Records(writer, writer.Level(layout_.lqfName, layout_.version));
  return writer.Status();
}
