#pragma once

#include <memory>

#include "EkCommon/KpfFields.h"
#include "XEVTKemRoot/XevtBaseStyle.h"

// The description style that is part of a reinforcement object. Like a member, it is not made by the host's allocator.
namespace stand_in {

// Null unless the class is that of a description style.
std::shared_ptr<XevtBaseStyle> MakeOwnStyle(const GzRxClass* styleClass);

// Its type number, or 0 for none, then its fields.
void FileOwnStyle(KpfReader& reader, std::shared_ptr<XevtBaseStyle>& style);
void FileOwnStyle(KpfWriter& writer, const std::shared_ptr<XevtBaseStyle>& style);

}  // namespace stand_in
