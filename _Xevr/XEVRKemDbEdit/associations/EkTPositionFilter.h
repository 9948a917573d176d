#pragma once

#include <cstdint>

#include "XEVRKemDbEditRoot/XevrITypeIterator.h"
#include "XeVTCore/XEVTString.h"

// Accepts the associations that stand for one position number: those with its instance name, under whatever key.
template <class T>
class EkTPositionFilter final : public XevrIFilter<T> {
 public:
  explicit EkTPositionFilter(std::int32_t position) {
    T sample;
    sample.m_nPosition = position;
    wanted_ = sample.GetInstanceName();
  }

  bool Accept(T* association) override { return association->GetInstanceName() == wanted_; }

 private:
  XEVTString wanted_;
};
