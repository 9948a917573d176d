#pragma once

#include "Tessary/GzDbFiler.h"
#include "XeVTCore/EkIAttribute.h"

// How a record that is not a database object files itself.
class GZ_API XevtISerialization {
 public:
  virtual ~XevtISerialization() = default;

  virtual Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) = 0;
  virtual Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const = 0;
  virtual Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* filer) = 0;
  virtual Gzad::ErrorStatus lqfOutFields(GzDbLqfFiler* filer) const = 0;
  virtual const wchar_t* GetLqfName() const = 0;
};

// The base of every attribute record.
class GZ_API XevtBaseAttribute : public EkIAttribute, public XevtISerialization {};
