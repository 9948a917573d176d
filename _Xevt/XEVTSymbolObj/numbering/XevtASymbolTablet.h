#pragma once

#include <cstdint>

#include "XEVTSymbolObj/base/BackReference.h"
#include "XEVTSymbolObj/records/XevtAStyleDescText.h"

class GzDbDatabase;
class XevtCurveEntity;

// What the label of a numbered symbol says: a number of some kind, and a free description. It recognises what the user
// types, enters its owner into the drawing's number database, and answers the numbering queries by parameter number.
// A query creates that database when it is missing.
//
// A copy has neither owner nor text record until it is initialised; assignment keeps the target's.
class GZ_API XevtASymbolTablet : public XevtBaseAttribute {
 public:
  // The text record is that of the owner's style; kind and prefix are mirrored in it. Without a name, the number
  // database is that of the owner's type name.
  void Initialize(XevtCurveEntity* owner, XevtAStyleDescText* textRecord, const XEVTString& numberDatabaseName);
  XevtASymbolTablet& operator()(XevtCurveEntity* owner);

  const wchar_t* GetNumber() const { return number_.c_str(); }
  std::int32_t GetNumberKind() const { return numberKind_; }
  void SetNumberKind(std::int32_t kind) { numberKind_ = kind; }
  const XEVTString& GetDescription() const { return description_; }
  void SetDescription(const XEVTString& description) { description_ = description; }
  // Whether XevtPar::kNumber stands for the number alone, or for the description too.
  void SetNumberOrDescriptionMode(bool numberMode) { numberMode_ = numberMode; }
  void GetNumberDatabaseName(XEVTString& name) const { name = numberDatabaseName_; }
  void SetNumberDatabaseName(const XEVTString& name) { numberDatabaseName_ = name; }

  // Takes the text as a number of the current kind, or else of the first kind that reads it. False when none does: then
  // closing digits become the number and the rest the prefix, and a text without them is free text.
  bool SetNumber(const wchar_t* text);
  // Takes kind and prefix as they are given.
  void SetDirectNumber(const wchar_t* text, std::int32_t kind, const wchar_t* prefix);
  // A new kind gives the tablet the number after the largest in use.
  void BeforeChangeNumberKind(const std::int32_t& kind, const XEVTString& prefix);

  // Upgrades a tablet that was stored when symbols showed their number: the description becomes what was shown. The
  // prefix counts only for a number of the kind kPrefixed, which becomes a decimal one.
  void DescribeByNumber(const XEVTString& prefix);

  bool Format(const XEVTString& text, std::int32_t& value) const;
  bool Format(std::int32_t value, XEVTString& text) const;

  // In the owner's drawing, or else the working one. Null when it can be neither found nor made.
  void GetSymbolNumberDatabase(GzDbObjectId& id) const;
  // Both do nothing while the owner is in no drawing.
  void RegisterNumber() const;
  void UnregisterNumber() const;

  using EkIAttribute::GetValue;
  using EkIAttribute::SetValue;
  const wchar_t* GetValue(std::int32_t parameter, int index) override;
  bool GetValue(std::int32_t parameter, std::int32_t& value, int index) override;
  bool SetValue(std::int32_t parameter, const wchar_t* value, int index) override;
  bool SetValue(std::int32_t parameter, std::int32_t value, int index) override;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;
  Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* filer) override;
  Gzad::ErrorStatus lqfOutFields(GzDbLqfFiler* filer) const override;
  const wchar_t* GetLqfName() const override { return L"XEVT_SYMBOL_TABLET"; }

 private:
  static constexpr std::int32_t kNotANumber = -1;

  void AdjustLetterCase();
  bool ReadsAs(std::int32_t kind);
  bool RecogniseKind();
  bool SplitOffPrefix();
  void BecomeFreeText();
  void UpdateTextRecord();
  bool SetLabel(const XEVTString& text);

  GzDbDatabase* Drawing() const;
  GzDbObjectId NumberDatabaseId() const;
  void SetRegistered(bool registered) const;
  const wchar_t* Query(std::int32_t parameter);
  XEVTString* PlainText(std::int32_t parameter);
  static std::int32_t Fields(auto& filer, auto& tablet);

  XEVTString number_;
  std::int32_t numberValue_ = kNotANumber;
  mutable GzDbObjectId numberDatabaseId_;
  std::int32_t numberKind_ = EkEDescription::kNoNumber;
  XEVTString prefix_;
  BackReference<XevtCurveEntity> owner_;
  BackReference<XevtAStyleDescText> textRecord_;
  XEVTString description_;
  bool numberMode_ = false;
  XEVTString numberDatabaseName_;
  XEVTString queryResult_;
};
