#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Tessary/GzDbDatabase.h"

namespace stand_in {

// The stand-in's own file format, in the encodings of Bytes.h:
//
//   file    "EKAD-DRW", format (32 bits), CRC-32 of the body, length of the body (64 bits), body
//   body    count of variables, each a name and a value; count of handles, each a record
//   record  class: 0 for a gap, which ends the record; else its number, with its name where it is first used
//           handles: the owner, the extension dictionary, a count of persistent reactors and each of them
//           length and bytes of what the object files
//
// Handles never change, so the bytes of an object that cannot be read stay true. An owner precedes what it owns.
class GZ_API DrawingFile {
 public:
  static Gzad::ErrorStatus Save(const GzDbDatabase& drawing, const std::filesystem::path& file);
  static Gzad::ErrorStatus Load(const std::filesystem::path& file, std::unique_ptr<GzDbDatabase>& drawing);

  // The body alone. Two drawings that hold the same have the same body.
  static Gzad::ErrorStatus Encode(const GzDbDatabase& drawing, std::string& body);
  static Gzad::ErrorStatus Decode(std::string_view body, std::unique_ptr<GzDbDatabase>& drawing);

 private:
  class Encoder;
  class Decoder;
};

}  // namespace stand_in
