#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "System/CString.h"

// The descriptors of the user's options: for each group its attributes, and for each attribute its parameters with
// their types and defaults. Moving an iterator may throw CDBException*. Its entry may be read only before the end.

enum DATA_TYPE : std::uint32_t {
  kTypeReal = 1,
  kTypeInteger = 2,
  kTypeText = 3,
  kTypeFlag = 4,
  kTypeChoice = 5,
  kTypeLength = 6,
  kTypeLong = 7,
  kTypeAngle = 8,
  kTypeArea = 9,
  kTypePath = 25,
};

// A failure of the descriptor database. It is thrown by pointer, and whoever catches it calls Delete.
class GZ_API CDBException {
 public:
  explicit CDBException(CString message) : message_(std::move(message)) {}

  // Cuts the message to fit. `capacity` includes the zero.
  void GetErrorMessage(wchar_t* buffer, std::uint32_t capacity) const;
  void Delete() { delete this; }

 private:
  ~CDBException() = default;

  CString message_;
};

struct EkDbAttributeDescriptor;
struct EkDbVarDescriptor;

class GZ_API EkDbAttributeIterator {
 public:
  // An unknown group has no attributes.
  explicit EkDbAttributeIterator(const CString& group);

  void First();
  void Next();
  bool IsEnd() const;
  std::int32_t GetNumber() const;

 private:
  friend class EkDbVarIterator;

  const EkDbAttributeDescriptor& Entry() const;

  std::shared_ptr<const std::vector<EkDbAttributeDescriptor>> attributes_;
  std::size_t position_ = 0;
};

// Walks the parameters of the attribute that the given iterator stands on.
class GZ_API EkDbVarIterator {
 public:
  explicit EkDbVarIterator(EkDbAttributeIterator attribute) : attribute_(std::move(attribute)) {}

  void First();
  void Next();
  bool IsEnd() const;
  std::int32_t GetNumber() const;
  DATA_TYPE GetType() const;

  // The default as it is written, as a whole number (0 when it is none), and as whether that number is not 0.
  CString GetDefValue() const;
  std::int32_t GetDefLongValue() const;
  bool GetDefBoolValue() const;

 private:
  const EkDbVarDescriptor& Entry() const;

  EkDbAttributeIterator attribute_;
  std::size_t position_ = 0;
};
