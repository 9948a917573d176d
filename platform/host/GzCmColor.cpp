#include "Tessary/GzCmColor.h"

#include "Tessary/GzDbFiler.h"

Gzad::ErrorStatus GzCmColor::kpfIn(GzDbKpfFiler* filer) {
  filer->read(index_);
  return filer->filerStatus();
}

Gzad::ErrorStatus GzCmColor::kpfOut(GzDbKpfFiler* filer) const {
  filer->write(index_);
  return filer->filerStatus();
}
