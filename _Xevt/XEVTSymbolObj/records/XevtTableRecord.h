#pragma once

#include <cstdint>
#include <span>
#include <variant>

#include "XEVTKemRoot/XevtBaseAttribute.h"
#include "XeVTCore/XEVTString.h"

// What a class does with the interchange format.
enum class LqfSupport {
  kReadAndWrite,
  kReadOnly,  // Writes nothing.
  kNone,      // Files nothing, and answers with the filer's status.
  kRefused,   // Answers eUnsupported.
};

// An attribute record whose values are public members, and whose parameters and filing follow from one table.
// A parameter that the record lacks gives false; the output stays as it is if the record holds values of that type.
// The index is not looked at. Truth values and 16-bit values count as integers.
class GZ_API XevtTableRecord : public XevtBaseAttribute {
 public:
  static constexpr std::int16_t kNoGroup = -1;
  static constexpr std::int32_t kNeverFiled = 0;

  struct Field {
    template <class T>
    using Pointer = T XevtTableRecord::*;

    template <class T, class Record>
    constexpr Field(std::int32_t parameterNumber, T Record::*pointer, std::int16_t lqfGroup = kNoGroup,
                    std::int32_t firstVersion = 1)
        : parameter(parameterNumber), member(static_cast<Pointer<T>>(pointer)), group(lqfGroup), since(firstVersion) {}

    std::int32_t parameter;
    std::variant<Pointer<std::int32_t>, Pointer<std::int16_t>, Pointer<bool>, Pointer<double>, Pointer<XEVTString>,
                 Pointer<GzGePoint3d>, Pointer<GzDbObjectId>>
        member;
    std::int16_t group;
    std::int32_t since;  // Gates the drawing format only.
  };

  struct Layout {
    const wchar_t* lqfName;
    std::int32_t version;  // Or kNeverFiled.
    LqfSupport lqf;
    std::span<const Field> fields;  // In stored order: append only.
    bool shortVersion = false;      // Filed in 16 unsigned bits.
  };

  using EkIAttribute::GetValue;
  using EkIAttribute::SetValue;
  bool GetValue(std::int32_t parameter, GzDbObjectId& value, int index) override;
  bool GetValue(std::int32_t parameter, GzGePoint3d& value, int index) override;
  const wchar_t* GetValue(std::int32_t parameter, int index) override;
  bool GetValue(std::int32_t parameter, double& value, int index) override;
  bool GetValue(std::int32_t parameter, std::int32_t& value, int index) override;
  bool SetValue(std::int32_t parameter, GzDbObjectId value, int index) override;
  bool SetValue(std::int32_t parameter, GzGePoint3d value, int index) override;
  bool SetValue(std::int32_t parameter, const wchar_t* value, int index) override;
  bool SetValue(std::int32_t parameter, double value, int index) override;
  bool SetValue(std::int32_t parameter, std::int32_t value, int index) override;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;
  Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* filer) override;
  Gzad::ErrorStatus lqfOutFields(GzDbLqfFiler* filer) const override;
  const wchar_t* GetLqfName() const override { return layout_->lqfName; }

 protected:
  explicit XevtTableRecord(const Layout& layout) : layout_(&layout) {}
  XevtTableRecord(const XevtTableRecord&) = default;
  // A record keeps the layout of its class.
  XevtTableRecord& operator=(const XevtTableRecord&) { return *this; }

  // The other record is of the same class. Reals are compared exactly.
  bool HasSameValues(const XevtTableRecord& other) const;
  // Called once data in the drawing format has been read.
  virtual void Upgrade(std::int32_t /*storedVersion*/) {}

 private:
  template <class T>
  T* Find(std::int32_t parameter);
  template <class T>
  bool Get(std::int32_t parameter, T& value, int index);
  template <class T>
  bool Set(std::int32_t parameter, const T& value);
  static std::int32_t Fields(auto& filer, auto& record);
  static Gzad::ErrorStatus Groups(auto filer, auto& record);

  const Layout* layout_;
};
