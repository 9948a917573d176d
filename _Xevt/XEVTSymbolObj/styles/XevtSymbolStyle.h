#pragma once

#include <cstdint>
#include <span>

#include "EkCommon/ClassRegistration.h"
#include "XEVTKemRoot/XevtBaseStyle.h"
#include "XEVTSymbolObj/SymbolNumbers.h"
#include "XEVTSymbolObj/records/XevtTableRecord.h"

// What the symbol styles share: a style is a few records, which one table hands out and files. The host does not know
// this class. Unless a style says otherwise, assigning it copies the records and leaves the user name alone.
class GZ_API XevtSymbolStyle : public XevtBaseStyle {
 public:
  // A style that is open for write records undo first.
  EkIAttribute* GetAttribute(std::int32_t attribute, int index) override;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;
  Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* filer) override;
  Gzad::ErrorStatus lqfOutFields(GzDbLqfFiler* filer) const override;

 protected:
  // A second attribute number of a record is a second row that is not filed.
  static constexpr std::int32_t kNotFiled = INT32_MAX;

  struct Member {
    std::int32_t attribute;
    XevtBaseAttribute& (*of)(const XevtSymbolStyle& style);
    std::int32_t since = 1;  // The first version that stores it, or kNotFiled.
  };

  struct Layout {
    const wchar_t* lqfName;
    std::int32_t version;
    LqfSupport lqf;
    std::span<const Member> members;  // In stored order: append only.
    bool shortVersion = false;        // Filed in 16 unsigned bits.
    bool recordsUndo = true;          // When a record is handed out.
  };

  // For Member::of. Writers use the result as the constant that it is.
  template <auto kMember>
  static XevtBaseAttribute& Record(const XevtSymbolStyle& style) {
    return MemberOf(const_cast<XevtSymbolStyle&>(style), kMember);
  }

  explicit XevtSymbolStyle(const Layout& layout) : layout_(layout) {}
  XevtSymbolStyle(const XevtSymbolStyle&) = default;

  // Null without a drawing.
  static GzDbObjectId ContinuousLinetype(const GzDbDatabase* database);
  // Called once data in the drawing format has been read.
  virtual void Upgrade(std::int32_t /*storedVersion*/) {}

 private:
  template <class Style, class T>
  static T& MemberOf(XevtSymbolStyle& style, T Style::*member) {
    return static_cast<Style&>(style).*member;
  }
  std::int32_t Fields(auto& filer) const;
  void Records(auto& filer, std::int32_t version) const;

  const Layout& layout_;
};

// The members that every style class has; leaves the access public. Its source file defines kMembers and kLayout.
#define XEVT_DECLARE_SYMBOL_STYLE(Class, objectNumber)                           \
 private:                                                                        \
  static const Member kMembers[];                                                \
  static const Layout kLayout;                                                   \
  EK_DECLARE_FILED_CLASS(Class);                                                 \
  static constexpr std::int32_t kObjectNumber = objectNumber;                    \
  static const wchar_t* GetObjName() { return SymbolObjectName(kObjectNumber); } \
  const wchar_t* GetName() const override { return GetObjName(); }               \
  Class();                                                                       \
  Class(const Class&) = default

#define XEVT_DEFINE_SYMBOL_STYLE(Class) EK_DEFINE_FILED_CLASS(Class, XevtBaseStyle, kLayout.lqfName, kSymbolAppName)
