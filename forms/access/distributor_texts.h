// The distributor contact texts shown on the start form: three sets of a
// web, an e-mail and a telephone text (up to 50 characters each), chosen by
// the company record's distributor number. Set 1 has only its web text.
// They belong to the installation; these are neutral placeholders.
#pragma once

#include <string_view>

namespace forms::access {

struct DistributorContact {
    std::string_view web;
    std::string_view email;
    std::string_view telephone;
};

inline constexpr int kDistributorSets = 3;

// Set `number` (1 to 3). Texts are Windows-1252 (plain ASCII here).
const DistributorContact& distributorContact(int number);

}  // namespace forms::access
