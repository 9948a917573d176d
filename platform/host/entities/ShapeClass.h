#pragma once

#include "EkCommon/KpfFields.h"
#include "platform/host/PlatformClass.h"

// Defines the class record and the filing that GZ_DECLARE_SHAPE declares, after the definition of Fields.
#define GZ_DEFINE_SHAPE(Class, Parent)                               \
  Gzad::ErrorStatus Class::kpfInFields(GzDbKpfFiler* filer) {        \
    KpfReader reader(filer, Parent::kpfInFields(filer));             \
    reader.Version(std::int16_t{1});                                 \
    Fields(reader, *this);                                           \
    return reader.Status();                                          \
  }                                                                  \
  Gzad::ErrorStatus Class::kpfOutFields(GzDbKpfFiler* filer) const { \
    KpfWriter writer(filer, Parent::kpfOutFields(filer));            \
    writer.Version(std::int16_t{1});                                 \
    Fields(writer, *this);                                           \
    return writer.Status();                                          \
  }                                                                  \
  GZ_DEFINE_CLASS(Class, Parent)
