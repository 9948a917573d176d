#pragma once

#include <cstddef>
#include <cstdint>
#include <variant>

#include "tests/support/KpfStream.h"

// Reads into the object every beginning of a sound stream, and the stream with each of its versions raised in turn.
// Every signed 16-bit item is taken for a current version.
void ExpectRefusesDamage(const Stream& sound, auto& object) {
  for (std::size_t at = 0; at < sound.size(); ++at) {
    ASSERT_EQ(Read(Stream(sound.begin(), sound.begin() + at), object), Gzad::eEndOfFile) << "cut at item " << at;
    if (!std::holds_alternative<std::int16_t>(sound[at])) continue;
    Stream newer = sound;
    ++std::get<std::int16_t>(newer[at]);
    StreamFiler filer(std::move(newer));
    ASSERT_EQ(object.kpfInFields(&filer), Gzad::eNewerVersion) << "newer at item " << at;
    ASSERT_EQ(filer.Unread(), sound.size() - at - 1) << "read on after item " << at;
  }
}
