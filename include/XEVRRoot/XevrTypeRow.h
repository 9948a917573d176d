#pragma once

#include <cstddef>
#include <cstdint>

#include "Tessary/GzRxObject.h"

// What a row of a class table declares. The object maps of the reinforcement application pair each type name with its
// number when the host starts.

#define XEVR_DECLARE_FAMILY(Class, Parent) \
  class GZ_API Class : public Parent {     \
    GZ_DECLARE_CLASS(Class);               \
  };

#define XEVR_DECLARE_TYPE(Class, Parent, name, number)    \
  class GZ_API Class : public Parent {                    \
    GZ_DECLARE_CLASS(Class);                              \
    static void* operator new(std::size_t size) noexcept; \
    static void operator delete(void* memory) noexcept;   \
    const wchar_t* GetName() const override;              \
  };
