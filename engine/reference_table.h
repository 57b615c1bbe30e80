// The oracle's fixed table of 31 astrological references.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/category.h"

namespace veldrim {

// The keyword lines of one reference: row 1 has five, every other row four.
class KeywordLines {
  public:
    static constexpr std::size_t kCapacity = 5;

    constexpr KeywordLines(std::initializer_list<std::string_view> lines) {
        for (std::string_view line : lines) {
            lines_[count_++] = line;
        }
    }

    constexpr const std::string_view* begin() const { return lines_.data(); }
    constexpr const std::string_view* end() const { return lines_.data() + count_; }
    constexpr std::size_t size() const { return count_; }
    constexpr std::string_view operator[](std::size_t i) const { return lines_[i]; }

  private:
    std::array<std::string_view, kCapacity> lines_{};
    std::size_t count_ = 0;
};

struct Reference {
    int number;
    std::string_view name;
    KeywordLines keywords;
    // One paragraph per category, indexed like kCategories.
    std::array<std::string_view, kCategories.size()> counsel;
};

inline constexpr int kReferenceCount = 31;

// The row numbered `number`, 1 to 31.
const Reference& reference(int number);

// "KEYWORDS FOR " followed by the reference's name.
std::string heading(const Reference& ref);

}  // namespace veldrim
