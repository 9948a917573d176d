#pragma once

#include "XEVRKemDbEdit/framework/EkScopes.h"

// Brackets a group of changes to the drawing. Without the database service it does nothing.
class EkChangeBracket {
 public:
  EkChangeBracket() {
    if (bracket_) bracket_->BeginChanges();
  }
  EkChangeBracket(const EkChangeBracket&) = delete;
  EkChangeBracket& operator=(const EkChangeBracket&) = delete;
  ~EkChangeBracket() {
    if (bracket_) bracket_->EndChanges();
  }

 private:
  EkIDbChangeBracket* bracket_ = dynamic_cast<EkIDbChangeBracket*>(GetObjectOpener());
};
