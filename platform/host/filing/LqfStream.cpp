/*
 * Reads and writes a list of items one at a time. An error stops reading, stepping back and
 * writing alike, and reading past the end counts as one.
 */
#include "platform/host/LqfStream.h"

namespace stand_in {

GzDbLqfItem LqfStream::readItem() {
  if (Unread() == 0) setError(Gzad::eEndOfFile);
  return status_ == Gzad::eOk ? items_[position_++] : GzDbLqfItem{};
}

void LqfStream::pushBackItem() {
  if (status_ == Gzad::eOk && position_ > 0) --position_;
}

// Moves on only at a match, so a caller can try several names in turn.
bool LqfStream::atSubclassData(std::wstring_view name) {
  const GzDbLqfItem marker{GzDbLqfItem::kSubclassMarker, std::wstring(name)};
  if (status_ != Gzad::eOk || Unread() == 0 || items_[position_] != marker) return false;
  ++position_;
  return true;
}

void LqfStream::writeItem(const GzDbLqfItem& item) {
  if (status_ == Gzad::eOk) items_.push_back(item);
}

void LqfStream::setError(Gzad::ErrorStatus status, std::wstring_view message, std::int32_t number) {
  // The first error stays, except that eEndOfFile gives way to a later one.
  if (status == Gzad::eOk || (status_ != Gzad::eOk && status_ != Gzad::eEndOfFile)) return;
  status_ = status;
  message_ = message;
  if (const auto at = message_.find(L"%d"); at != std::wstring::npos) message_.replace(at, 2, std::to_wstring(number));
}

}  // namespace stand_in
