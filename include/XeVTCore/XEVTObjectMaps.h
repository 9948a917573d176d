#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>

#include "XeVTCore/XEVTString.h"

// The applications of the product.
enum XEVTCONTEXT_TYPE : std::int32_t {
  kContextReinforcement = 0,
  kContextSteel = 1,
  kContextCommon = 2,
  kContextFormwork = 4,
};

// Pairs names with numbers for one application. Objects, attributes, parameters, dictionaries and services are numbered
// apart. A later pair replaces an earlier one of the same name or number. Texts stay valid while the host runs.
class GZ_API XEVTObjectMaps {
 public:
  // The answers for what is not registered.
  static constexpr std::int32_t kNoNumber = -1;
  static constexpr wchar_t kNoName[] = L"***";

  void RegisterObj(const XEVTString& name, std::int32_t number) { objects_.Register(name, number); }
  void RegisterAttr(const XEVTString& name, std::int32_t number) { attributes_.Register(name, number); }
  void RegisterPar(const XEVTString& name, std::int32_t number) { parameters_.Register(name, number); }
  void RegisterDic(const XEVTString& name, std::int32_t number) { dictionaries_.Register(name, number); }
  void RegisterSrv(const XEVTString& name, std::int32_t number) { services_.Register(name, number); }

  std::int32_t Obj2Num(const XEVTString& name) const { return objects_.Number(name); }
  std::int32_t Att2Num(const XEVTString& name) const { return attributes_.Number(name); }
  std::int32_t Par2Num(const XEVTString& name) const { return parameters_.Number(name); }

  const XEVTString& Num2Obj(std::int32_t number) const { return objects_.Name(number); }
  const XEVTString& Num2Att(std::int32_t number) const { return attributes_.Name(number); }
  const XEVTString& Num2Par(std::int32_t number) const { return parameters_.Name(number); }
  const XEVTString& Num2Dic(std::int32_t number) const { return dictionaries_.Name(number); }
  const XEVTString& Num2Srv(std::int32_t number) const { return services_.Name(number); }

 private:
  class Pairs {
   public:
    explicit Pairs(const char* kind) : kind_(kind) {}

    void Register(const XEVTString& name, std::int32_t number);
    std::int32_t Number(const XEVTString& name) const;
    const XEVTString& Name(std::int32_t number) const;

   private:
    const char* kind_;
    std::set<XEVTString> texts_;  // Every name ever registered; the two maps point into it.
    std::unordered_map<std::wstring_view, std::int32_t> numbers_;
    std::map<std::int32_t, const XEVTString*> names_;
  };

  Pairs objects_{"RegisterObj"};
  Pairs attributes_{"RegisterAttr"};
  Pairs parameters_{"RegisterPar"};
  Pairs dictionaries_{"RegisterDic"};
  Pairs services_{"RegisterSrv"};
};

// Never null. A context that no application has belongs to the common layer.
GZ_API XEVTObjectMaps* GetObjectMaps(XEVTCONTEXT_TYPE context);
