// The sixteen censorship categories: the menu item that shows each, its caption, its bit
// value in the stored number, and the keywords that hide a joke while it is checked.
// The check marks of the menu items are the censorship state; nothing else holds it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/controls.h"

namespace censor {

struct CensorCategory {
    platform::Item item;
    std::string_view caption;
    int32_t bit;
    std::vector<std::string_view> keywords;  // in capitals, in the order they are tried
};

// In menu order, which is also the order of the bit values (2 to 65536).
const std::array<CensorCategory, 16>& CensorCategories();

// All sixteen bit values together.
inline constexpr int32_t kAllCategories = 131070;

}  // namespace censor
