/*
 * Builds a reading by looking up the numbered table entry, then appending its heading, its
 * keywords and, when the category matches, one counsel paragraph to a single string.
 */
#include "engine/reading_composer.h"

#include "engine/reference_table.h"

namespace veldrim {

namespace {
constexpr std::string_view kLineEnd = "\r\n";
}

Reading compose_reading(int number, std::optional<std::string_view> category) {
    const Reference& ref = reference(number);
    std::string text = heading(ref);
    // This ends the heading line; the line end put before the first keyword then leaves a blank
    // line between them.
    text += kLineEnd;
    for (std::string_view line : ref.keywords) {
        text += kLineEnd;
        text += line;
    }
    text += kLineEnd;
    if (category) {
        // The index found here also selects the paragraph, so kCategories and each entry's counsel
        // must keep the same order: a match at index 1 appends counsel[1]. Without a match the
        // text ends after the keywords.
        for (std::size_t i = 0; i < kCategories.size(); ++i) {
            if (kCategories[i] == *category) {
                text += kLineEnd;
                text += ref.counsel[i];
                text += kLineEnd;
            }
        }
    }
    return {std::string(ref.name), std::move(text)};
}

}  // namespace veldrim
