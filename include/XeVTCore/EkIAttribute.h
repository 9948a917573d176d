#pragma once

#include <cstdint>

#include "Tessary/GzDbObjectId.h"
#include "Tessary/GzGeMatrix.h"

class EkIData;

// The index of an attribute or parameter that is not a list.
inline constexpr int kNoIndex = -1;

// The last of the value types: one 32-bit word that is not a number.
enum class EkWord : std::uint32_t {};

// One attribute record: typed values by parameter number and index. Every operation answers whether the record has
// such a value. The defaults have none, and their getters reset the output to the type's default.
// A class that overrides some of the overloads keeps the others in sight with `using`.
class GZ_API EkIAttribute {
 public:
  virtual ~EkIAttribute() = default;

  virtual std::int32_t GetKind() const { return 0; }
  virtual std::int32_t GetAttributeNumber() const { return -1; }
  // How many indexed values the parameter has.
  virtual bool GetParamNum(std::int32_t parameter, int& count);
  virtual bool SetParamNum(std::int32_t parameter, int count);

  virtual bool GetValue(std::int32_t parameter, GzDbObjectId& value, int index);
  virtual bool GetValue(std::int32_t parameter, GzGeMatrix3d& value, int index);
  virtual bool GetValue(std::int32_t parameter, GzGeMatrix2d& value, int index);
  virtual bool GetValue(std::int32_t parameter, GzGeVector3d& value, int index);
  virtual bool GetValue(std::int32_t parameter, GzGeVector2d& value, int index);
  virtual bool GetValue(std::int32_t parameter, GzGePoint3d& value, int index);
  virtual bool GetValue(std::int32_t parameter, GzGePoint2d& value, int index);
  // The text stays the record's, and is valid until it is set again. Null when there is none.
  virtual const wchar_t* GetValue(std::int32_t parameter, int index);
  virtual bool GetValue(std::int32_t parameter, EkIData*& value, int index);
  virtual bool GetValue(std::int32_t parameter, double& value, int index);
  virtual bool GetValue(std::int32_t parameter, std::int32_t& value, int index);
  virtual bool GetValue(std::int32_t parameter, EkWord& value, int index);

  virtual bool SetValue(std::int32_t parameter, GzDbObjectId value, int index);
  virtual bool SetValue(std::int32_t parameter, GzGeMatrix3d value, int index);
  virtual bool SetValue(std::int32_t parameter, GzGeMatrix2d value, int index);
  virtual bool SetValue(std::int32_t parameter, GzGeVector3d value, int index);
  virtual bool SetValue(std::int32_t parameter, GzGeVector2d value, int index);
  virtual bool SetValue(std::int32_t parameter, GzGePoint3d value, int index);
  virtual bool SetValue(std::int32_t parameter, GzGePoint2d value, int index);
  virtual bool SetValue(std::int32_t parameter, EkIData* value, int index);
  virtual bool SetValue(std::int32_t parameter, const wchar_t* value, int index);
  virtual bool SetValue(std::int32_t parameter, double value, int index);
  virtual bool SetValue(std::int32_t parameter, std::int32_t value, int index);
  virtual bool SetValue(std::int32_t parameter, EkWord value, int index);
};
