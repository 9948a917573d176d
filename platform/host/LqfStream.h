#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Tessary/GzDbFiler.h"

namespace stand_in {

// Interchange data in memory: writing appends, reading starts at the first item.
class GZ_API LqfStream final : public GzDbLqfFiler {
 public:
  explicit LqfStream(std::vector<GzDbLqfItem> items = {}) : items_(std::move(items)) {}

  const std::vector<GzDbLqfItem>& Items() const { return items_; }
  std::size_t Unread() const { return items_.size() - position_; }

  GzDbLqfItem readItem() override;
  void pushBackItem() override;
  bool atSubclassData(std::wstring_view name) override;
  void writeItem(const GzDbLqfItem& item) override;

  Gzad::ErrorStatus filerStatus() const override { return status_; }
  void setError(Gzad::ErrorStatus status, std::wstring_view message = {}, std::int32_t number = 0) override;
  const std::wstring& errorMessage() const override { return message_; }

 private:
  std::vector<GzDbLqfItem> items_;
  std::size_t position_ = 0;
  Gzad::ErrorStatus status_ = Gzad::eOk;
  std::wstring message_;
};

}  // namespace stand_in
