/*
 * Checks the text that compose_reading builds from a row number and an optional category. One test
 * pins row 1 byte for byte; the other walks the whole reference table and builds the expected
 * lines from the row itself. A reading is a heading, a blank line and the keywords; only an exact
 * category word adds another blank line and that category's counsel. split_crlf cuts a reading
 * into lines for the comparison and records a failure when the closing CR LF is missing.
 */
#include "engine/reading_composer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reference_table.h"

namespace veldrim {
namespace {

std::vector<std::string> split_crlf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    // Here start is just past the last CR LF. For "a", CR LF, CR LF the lines are "a" and "", and
    // start is 5, the text's size.
    EXPECT_EQ(start, text.size()) << "text must end with CR LF";
    return lines;
}

TEST(ComposeReading, WorkedExampleIsExactBytes) {
    const Reading reading = compose_reading(1, "LOVE");
    EXPECT_EQ(reading.name, "THE SUN");
    EXPECT_EQ(reading.interpretation,
              "KEYWORDS FOR THE SUN\r\n\r\nThe Personality\r\nIllumination on the physical "
              "level\r\nGoals in life\r\nIntegrating forces\r\nMasculinity\r\n\r\n"
              "In matters of love, the SUN may be counselling you to look to yourself first. "
              "Have you done everything within your power to enhance this relationship? If not, "
              "what could you do differently, what could you change to improve the situation?\r\n");
    EXPECT_EQ(compose_reading(1, std::nullopt).interpretation,
              "KEYWORDS FOR THE SUN\r\n\r\nThe Personality\r\nIllumination on the physical "
              "level\r\nGoals in life\r\nIntegrating forces\r\nMasculinity\r\n");
}

// Every row, with each category, with none and with texts that are not
// exactly a category word.
TEST(ComposeReading, LayoutForEveryRowAndCategory) {
    const std::optional<std::string_view> not_categories[] = {std::nullopt, "love", "Love",
                                                              "LOVE ",      "",     "CATEGORY"};
    for (int number = 1; number <= kReferenceCount; ++number) {
        SCOPED_TRACE("row " + std::to_string(number));
        const Reference& ref = reference(number);
        std::vector<std::string> head = {heading(ref), ""};
        head.insert(head.end(), ref.keywords.begin(), ref.keywords.end());
        // Heading and blank line plus the keywords: 2 + 5 for row 1, 2 + 4 for the others.
        EXPECT_EQ(head.size(), number == 1 ? 7u : 6u);

        for (std::optional<std::string_view> category : not_categories) {
            const Reading reading = compose_reading(number, category);
            EXPECT_EQ(reading.name, ref.name);
            EXPECT_EQ(split_crlf(reading.interpretation), head);
        }
        for (std::size_t c = 0; c < kCategories.size(); ++c) {
            SCOPED_TRACE(std::string(kCategories[c]));
            std::vector<std::string> expected = head;
            expected.push_back("");
            expected.emplace_back(ref.counsel[c]);
            EXPECT_EQ(split_crlf(compose_reading(number, kCategories[c]).interpretation), expected);
        }
    }
}

}  // namespace
}  // namespace veldrim
