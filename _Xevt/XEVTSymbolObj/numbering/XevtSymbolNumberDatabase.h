#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "EkCommon/ClassRegistration.h"
#include "XEVTKemRoot/XevtObject.h"
#include "XEVTSymbolObj/base/HandOut.h"
#include "XeVTRoot/XevtAValue.h"
#include "XevtTypes/EkEDescription.h"

// The symbols that take part in one numbering. It holds their identities only: every query reads their current numbers,
// and leaves out those that cannot be opened for read. As a record (XevtAtt::kNumberData) it answers the same queries
// by parameter number, for the kind and prefix that were set before.
class GZ_API XevtSymbolNumberDatabase : public XevtObject, public XevtBaseAttribute {
  EK_DECLARE_FILED_CLASS(XevtSymbolNumberDatabase);

  // Both take the raw value of an identity. One may be added twice; removing takes out its first entry, and the invalid
  // ones before it.
  bool AddId(const std::int32_t& id);
  bool DelId(const std::int32_t& id);
  const std::vector<XevtASoftPointer>& GetIdVector() const { return ids_; }

  // The numbers in use of that kind. The prefix counts for the kind kPrefixed only.
  void GetIds(std::set<std::int32_t>& numbers, const std::int32_t& kind, const XEVTString& prefix) const;
  // The kind's text of 0 when no number is in use.
  void GetMinNumber(XEVTString& result, const std::int32_t& kind, const XEVTString& prefix) const;
  void GetMaxNumber(XEVTString& result, const std::int32_t& kind, const XEVTString& prefix) const;
  // The first gap from 1 on, and the number after the largest.
  void GetFirstFreeNumber(XEVTString& result, const std::int32_t& kind, const XEVTString& prefix) const;
  void GetFirstMaxFreeNumber(XEVTString& result, const std::int32_t& kind, const XEVTString& prefix) const;

  // One of those four; null for a parameter that is not a query.
  using Query = void (XevtSymbolNumberDatabase::*)(XEVTString&, const std::int32_t&, const XEVTString&) const;
  static Query QueryOf(std::int32_t parameter);

  const wchar_t* GetName() const override;
  EkIAttribute* GetAttribute(std::int32_t attribute, int index) override;
  bool GetAttrNum(std::int32_t attribute, int& count) override;
  bool SetAttrNum(std::int32_t attribute, int count) override;

  using EkIAttribute::GetValue;
  using EkIAttribute::SetValue;
  const wchar_t* GetValue(std::int32_t parameter, int index) override;
  bool GetValue(std::int32_t parameter, std::int32_t& value, int index) override;
  bool SetValue(std::int32_t parameter, const wchar_t* value, int index) override;
  bool SetValue(std::int32_t parameter, std::int32_t value, int index) override;

  // The lists of versions 1 and 2 are read and dropped.
  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  // With more entries than 16 bits can count, eInvalidInput and nothing written.
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;
  Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* filer) override;
  Gzad::ErrorStatus lqfOutFields(GzDbLqfFiler* filer) const override;
  const wchar_t* GetLqfName() const override { return GetName(); }

 protected:
  bool IsOpenedForWrite() const { return IsStoredAndWritable(*this); }

 private:
  std::set<std::int32_t> NumbersInUse(std::int32_t kind, const XEVTString& prefix) const;
  void ReadList(std::int32_t version, auto read);

  std::vector<XevtASoftPointer> ids_;
  XEVTString queryResult_;
  XEVTString queryPrefix_;
  std::int32_t queryKind_ = EkEDescription::kNoNumber;
};
