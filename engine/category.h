// The six categories a question may belong to.
#pragma once

#include <array>
#include <string_view>

namespace veldrim {

// In the order the program always tests and lists them. A counsel
// paragraph's index, and an option button's Index less one, is its
// category's position here.
inline constexpr std::array<std::string_view, 6> kCategories = {"LOVE", "MONEY", "ACTION",
                                                                "HOPE", "TRUTH", "OUTCOME"};

}  // namespace veldrim
