// The sixteen colours of the PC text palette, and the pairs that all four programs share.
#pragma once

#include <cstdint>

namespace deskbase {

enum class Colour : std::uint8_t {
  kBlack,
  kBlue,
  kGreen,
  kCyan,
  kRed,
  kMagenta,
  kBrown,
  kLightGrey,
  kDarkGrey,
  kLightBlue,
  kLightGreen,
  kLightCyan,
  kLightRed,
  kLightMagenta,
  kYellow,
  kWhite,
};

inline constexpr int kColourCount = 16;

// For a foreground only.
constexpr Colour Blinking(Colour colour) {
  return static_cast<Colour>(static_cast<int>(colour) + kColourCount);
}

struct ColourPair {
  constexpr ColourPair Swapped() const { return {background, foreground}; }

  Colour foreground;
  Colour background;  // The eight light colours show as their dark counterparts.
};

inline constexpr ColourPair kPlainColours{Colour::kLightGrey, Colour::kBlack};
inline constexpr ColourPair kMenuColours{Colour::kLightCyan, Colour::kBrown};
inline constexpr ColourPair kPanelColours{Colour::kBlack, Colour::kLightGrey};
inline constexpr ColourPair kNoticeColours{Colour::kRed, Colour::kLightGrey};

}  // namespace deskbase
