// The captions the floor forms build for their buttons are cut after 50
// characters.
#pragma once

#include <cstddef>

namespace forms::floor {

inline constexpr std::size_t kCaptionWidth = 50;

}  // namespace forms::floor
