// The reference table: its rows, their names and keywords, and the rules of
// shape that every counsel paragraph follows.
#include "engine/reference_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reading_composer.h"

namespace veldrim {
namespace {

// How rows 1 to 10 name their body after "In matters of <category>,".
constexpr std::array<std::string_view, 10> kBodyNames = {"the SUN", "the MOON", "MERCURY", "VENUS",
                                                         "MARS",    "JUPITER",  "SATURN",  "URANUS",
                                                         "NEPTUNE", "PLUTO"};

// The two rows with openings of their own. Rows after 11 other than 23 count as free, so moving
// either row in the table means changing its number here.
constexpr int kAries = 11;
constexpr int kEarth = 23;
// Positions in kCategories, which are also the positions in a row's counsel: LOVE is 0, MONEY 1
// and HOPE 3.
constexpr std::size_t kMoney = 1;
constexpr std::size_t kHope = 3;

// The upper bound is the size of kBodyNames, so kBodyNames[row - 1] stays in range for the rows
// accepted here.
bool is_body(int row) { return row >= 1 && row <= 10; }
// Rows whose paragraphs are free sentences with no fixed opening.
bool is_free(int row) { return row > kAries && row != kEarth; }

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // tolower is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast to unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// The words a paragraph must open with; empty for the free rows.
std::string fixed_opening(int row, std::size_t category) {
    const std::string word = lower(kCategories[category]);
    if (is_body(row)) {
        // Row 6's money text starts with a small letter, so that one paragraph expects "in matters
        // of money, JUPITER" where row 1 has "In matters of money, the SUN".
        const std::string in = (row == 6 && category == kMoney) ? "in" : "In";
        return in + " matters of " + word + ", " + std::string(kBodyNames[row - 1]);
    }
    if (row == kAries) {
        // LOVE and MONEY keep their capitals here, the other four do not.
        const std::string shown = category <= kMoney ? std::string(kCategories[category]) : word;
        // The comma belongs to this opening. For category 0 it ends "the oracle of LOVE,", for
        // category 2 "the oracle of action,".
        return "When ARIES is found in the oracle of " + shown + ",";
    }
    if (row == kEarth) {
        // Only the LOVE paragraph, category 0, writes the name in capitals.
        return category == 0 ? "EARTH suggests" : "Earth suggests";
    }
    // Every text starts with an empty opening, so a prefix check proves nothing for a free row,
    // and cutting the opening off leaves its text whole.
    return "";
}

// One cell of the table. The category indexes both kCategories and the row's counsel, and text is
// a view that owns nothing, so the counsel it points to must outlive it.
struct Paragraph {
    int row;
    std::size_t category;
    std::string_view text;
};

// Goes row by row and, within a row, in category order: 31 rows of 6 make 186 paragraphs. The
// tests that look for repeats rely on this order to report the later paragraph against the earlier
// one.
std::vector<Paragraph> all_paragraphs() {
    std::vector<Paragraph> out;
    for (int row = 1; row <= kReferenceCount; ++row) {
        for (std::size_t c = 0; c < kCategories.size(); ++c) {
            out.push_back({row, c, reference(row).counsel[c]});
        }
    }
    return out;
}

// Gives labels such as "row 6 MONEY" for failure messages. It reads only the row and the category,
// so a caller may leave the text empty.
std::string where(const Paragraph& p) {
    return "row " + std::to_string(p.row) + " " + std::string(kCategories[p.category]);
}

// What follows the fixed opening, without the separating comma and spaces.
std::string_view counsel_after_opening(const Paragraph& p) {
    // The opening is cut off by its length and not compared, so the result has meaning only where
    // the text really starts with it. substr throws std::out_of_range if the text is shorter than
    // the opening.
    std::string_view rest = p.text.substr(fixed_opening(p.row, p.category).size());
    // Row 1's LOVE text leaves " may be counselling you" after the cut, and this drops the leading
    // space. An empty remainder ends the loop before front() is called.
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == ',')) {
        rest.remove_prefix(1);
    }
    return rest;
}

// Lower-case words, punctuation dropped, at most `limit` of them.
std::vector<std::string> first_words(std::string_view text, std::size_t limit) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Apostrophes and hyphens stay inside a word, so "don't" and "in-depth" each count as one.
        if (std::isalnum(u) || c == '\'' || c == '-') {
            // Only the first separator after a word stores it. In "first, have" the comma ends
            // "first", and the space then finds word empty and adds nothing.
            word += static_cast<char>(std::tolower(u));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
        if (words.size() == limit) {
            return words;
        }
    }
    // A text that stops in the middle of a word has no separator to store it, so the last word is
    // added here. With a limit above zero this cannot exceed it, because a full list has already
    // returned.
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

// Sentence ends: '.', '?' or '!' followed by a space or by the end of the text.
int count_sentences(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool end_mark = text[i] == '.' || text[i] == '?' || text[i] == '!';
        // The end of the text is tested first, so text[i + 1] is never read past it. A mark
        // followed by another mark does not count, so "?!" is one sentence end, and the point in
        // "3.5" is none.
        if (end_mark && (i + 1 == text.size() || text[i + 1] == ' ')) {
            ++count;
        }
    }
    return count;
}

bool is_printable_ascii(std::string_view text) {
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // The range runs from the space to the tilde, so tabs, CR and LF are refused along with
        // bytes outside ASCII. An empty text passes, which is why the callers test for emptiness
        // separately.
        if (u < 32 || u > 126) {
            return false;
        }
    }
    return true;
}

// Ignores case so that the phrase is found at the start of a sentence as well as inside one. A
// paragraph counts once however often it uses the phrase.
bool contains_this_placement(std::string_view text) {
    return lower(text).find("this placement") != std::string::npos;
}

// Has every row serve what the program takes from it: its reading with no
// category and with each, which holds its name, heading, keywords and counsel.
void serve_every_reading() {
    for (int n = 1; n <= kReferenceCount; ++n) {
        // Only emptiness is checked here, since the point is that the row gets used. What the
        // table holds afterwards is for the calling test to compare.
        EXPECT_FALSE(compose_reading(n, std::nullopt).interpretation.empty());
        for (std::string_view category : kCategories) {
            EXPECT_FALSE(compose_reading(n, category).interpretation.empty());
        }
    }
}

// --- Rows, names and keywords ---

TEST(ReferenceTable, RowsAreNumberedOneToThirtyOneInOrder) {
    for (int n = 1; n <= kReferenceCount; ++n) {
        SCOPED_TRACE("row " + std::to_string(n));
        // Look-ups count from 1, and this ties the number passed in to the number the row carries.
        EXPECT_EQ(reference(n).number, n);
    }
}

TEST(ReferenceTable, RowOneHasFiveKeywordLinesAndEveryOtherRowFour) {
    for (int n = 1; n <= kReferenceCount; ++n) {
        SCOPED_TRACE("row " + std::to_string(n));
        EXPECT_EQ(reference(n).keywords.size(), n == 1 ? 5u : 4u);
    }
}

TEST(ReferenceTable, NamesAreDistinctUpperCaseAndKeywordsPrintable) {
    std::set<std::string_view> names;
    for (int n = 1; n <= kReferenceCount; ++n) {
        SCOPED_TRACE("row " + std::to_string(n));
        const Reference& ref = reference(n);
        // An empty name would pass the letter check below without a single letter being looked at,
        // so it stops the test first.
        ASSERT_FALSE(ref.name.empty());
        // This refuses lower-case letters rather than asking for capitals, so the space in "THE
        // SUN" is allowed.
        for (char c : ref.name) {
            EXPECT_FALSE(std::islower(static_cast<unsigned char>(c))) << ref.name;
        }
        // insert reports false in second when the name is already in the set.
        EXPECT_TRUE(names.insert(ref.name).second) << "repeated name " << ref.name;
        for (std::string_view line : ref.keywords) {
            EXPECT_FALSE(line.empty());
            EXPECT_TRUE(is_printable_ascii(line)) << line;
        }
    }
}

// Every row as the oracle's table lists it, written out here on its own: so
// at the first look-up and again, in the other order, after every row has
// served the readings of every category. The table never changes.
TEST(ReferenceTable, EveryRowHasItsNameAndKeywordLinesExactlyAtEveryLookUp) {
    // The views point at string literals, which last as long as the program. The keywords are a
    // vector because row 1 has five lines and the others four. An entry left out of the list below
    // would be empty and fail against its row.
    struct Expected {
        std::string_view name;
        std::vector<std::string_view> keywords;
    };
    // clang-format off
    const Expected rows[kReferenceCount] = {
        {"THE SUN",     {"The Personality", "Illumination on the physical level", "Goals in life",
                         "Integrating forces", "Masculinity"}},
        {"THE MOON",    {"Instincts", "Daily life", "Femininity", "Magnetic Attraction"}},
        {"MERCURY",     {"Communication", "Understanding", "Messages", "Urgency"}},
        {"VENUS",       {"Emotions", "Relationships", "Popularity", "Receptivity"}},
        // The spelling "Agression" is the table's own.
        {"MARS",        {"Action", "Agression", "Passion", "Work"}},
        {"JUPITER",     {"Expansion", "Grandeur", "Opportunity", "Humor"}},
        {"SATURN",      {"Ambition", "Frustration", "Stability", "Reliability"}},
        {"URANUS",      {"Unexpected", "Changes", "Innovation", "Recovery"}},
        {"NEPTUNE",     {"Cloudiness", "Imagination", "Romance", "Dreams"}},
        {"PLUTO",       {"Elimination", "Beginnings", "Recycling", "Restoration"}},
        // Keyword lines keep their lower-case starts.
        {"ARIES",       {"The self", "single-mindedness", "individual", "quickness"}},
        {"TAURUS",      {"Persistence", "Loyalty", "Stubbornness", "Possessions"}},
        {"GEMINI",      {"Communication", "Duality", "Words", "Ideas"}},
        {"CANCER",      {"Humanity", "Seclusion", "Health", "Helpfulness"}},
        {"LEO",         {"Creation", "Dynamic", "Procreation", "Sunshine"}},
        {"VIRGO",       {"Analysis", "In-depth", "Meticulous", "Severe"}},
        {"LIBRA",       {"Harmony", "Balance", "Unity", "Understanding"}},
        {"SCORPIO",     {"Energy", "Force", "Passion", "Extremes"}},
        {"SAGITTARIUS", {"Study", "Frolic", "Humor", "Concepts"}},
        {"CAPRICORN",   {"Ambition", "Steadiness", "Surety", "Fun"}},
        {"AQUARIUS",    {"Eccentric", "Humane", "Artistic", "Alluring"}},
        {"PISCES",      {"Sensitive", "Insecure", "Gullible", "Adaptable"}},
        {"EARTH",       {"Solid", "Unmoving", "Secure", "Protective"}},
        {"AIR",         {"Knowledge", "Lightness", "Understanding", "Insight"}},
        {"FIRE",        {"Passion", "Intensity", "Intuition", "Heat"}},
        {"WATER",       {"Fluid", "Changeable", "Flowing", "Penetrating"}},
        {"CARDINAL",    {"Unmoving", "Steady", "Controlled", "Lasting"}},
        {"FIXED",       {"Stubborn", "Reliable", "Constant", "Trusted"}},
        {"MUTABLE",     {"Changing", "Flowing", "Understanding", "Feeling"}},
        {"MASCULINE",   {"Direct", "Giving", "Protective", "Strong"}},
        {"FEMININE",    {"Receptive", "Loving", "Humane", "Caring"}},
    };
    // clang-format on
    const auto check = [&](int n, const char* look_up) {
        SCOPED_TRACE("row " + std::to_string(n) + ", " + look_up);
        const Reference& ref = reference(n);
        // Row numbers start at 1 and the array at 0, so row 19 is compared with rows[18].
        const Expected& want = rows[n - 1];
        EXPECT_EQ(ref.number, n);
        EXPECT_EQ(ref.name, want.name);
        // Copying the row's lines into the same vector type lets the two sides be compared whole,
        // so a changed order or an extra line fails as well as a changed word.
        EXPECT_EQ(std::vector<std::string_view>(ref.keywords.begin(), ref.keywords.end()),
                  want.keywords);
    };
    for (int n = 1; n <= kReferenceCount; ++n) {
        check(n, "first look-up");
    }
    serve_every_reading();
    // Running backwards gives each row a different predecessor: row 30 now follows row 31 instead
    // of row 29. A result that depended on the previous look-up could show here.
    for (int n = kReferenceCount; n >= 1; --n) {
        check(n, "looked up again");
    }
}

TEST(ReferenceTable, HeadingIsKeywordsForTheName) {
    // The article is part of the row's name and not of the heading, so row 1 has "THE" and row 19
    // has none.
    EXPECT_EQ(heading(reference(1)), "KEYWORDS FOR THE SUN");
    EXPECT_EQ(heading(reference(19)), "KEYWORDS FOR SAGITTARIUS");
    EXPECT_EQ(heading(reference(31)), "KEYWORDS FOR FEMININE");
}

// --- The two rows whose counsel is given word for word ---

// At the first look-up and again after every row has served its readings.
TEST(ReferenceCounsel, RowsOneAndSeventeenKeepTheirGivenTextsAtEveryLookUp) {
    // The counsel is listed in the order of kCategories and compared by index, so its size has to
    // match the number of categories.
    struct Given {
        int number;
        std::array<std::string_view, 6> counsel;
    };
    // The comparison is exact, so spellings such as "perseverence" in row 1 must stay as they are
    // in the table.
    const Given rows[] = {
        {1,
         {"In matters of love, the SUN may be counselling you to look to yourself first. Have "
          "you done everything within your power to enhance this relationship? If not, what could "
          "you do differently, what could you change to improve the situation?",
          "In matters of money, the SUN may be counselling you to make better use of your natural "
          "talents. Have you put forth your best efforts? If not, what could you do to improve?",
          "In matters of action, the SUN may be counselling you to use your natural talents to "
          "take action. If you want a change, it is you who must make the first move.",
          "In matters of hope, the SUN may be counselling you to realize that you must create "
          "your own destiny. Now is not a time to sit idly and wait for results. You need to take "
          "the bull by the horns.",
          "In matters of truth, the SUN may be counselling you to realize that everyone has their "
          "own truth. What you believe to be true often will become the truth if you believe it "
          "strongly enough, especially if you take steps to make it so along the way.",
          "In matters of outcome, the SUN may be counselling you to realize that with "
          "perseverence, you will come out on top even if you don't get exactly what you were "
          "hoping for. Right action and following what you believe is the only way to truly "
          "succeed."}},
        {17,
         {"This placement suggests balanced forces at play. Things should run smoothly at this "
          "time provided you don't go out of your way to correct things in one direction or the "
          "other. Settle down and enjoy your loved one, don't try to change the situation or the "
          "person or it may disrupt your unity.",
          "All should be well with your finances. Try to maintain a careful balance between what "
          "you want and what you need.",
          "What you intend to do should not cause disharmony. Go ahead with your plans.",
          "You hope for unity and understanding.",
          "Seek truth through behaving harmoniously with others. No purpose can be served "
          "through arguments or selfish actions.",
          "All should be well if you are able to behave harmoniously with others."}},
    };
    for (const char* look_up : {"first look-up", "looked up again"}) {
        SCOPED_TRACE(look_up);
        for (const Given& given : rows) {
            for (std::size_t c = 0; c < kCategories.size(); ++c) {
                SCOPED_TRACE(where({given.number, c, {}}));
                EXPECT_EQ(reference(given.number).counsel[c], given.counsel[c]);
            }
        }
        // This comes after the comparison, so the first pass sees the rows before this test has
        // composed any reading and the second sees them afterwards.
        serve_every_reading();
    }
}

// --- Openings ---

TEST(ReferenceCounsel, BodiesAriesAndEarthOpenWithTheirFixedWords) {
    for (const Paragraph& p : all_paragraphs()) {
        if (is_free(p.row)) {
            continue;
        }
        SCOPED_TRACE(where(p));
        const std::string opening = fixed_opening(p.row, p.category);
        // A mismatch stops the test here, and so does a text with nothing after its opening,
        // because the character after the opening is read next.
        ASSERT_TRUE(p.text.starts_with(opening)) << p.text;
        // The opening is followed by counsel, not by the rest of a longer word.
        ASSERT_GT(p.text.size(), opening.size());
        // After "In matters of love, the SUN" this is a space. A text that went on with a longer
        // word, such as "MARSH" for "MARS", would pass the prefix check and fail here.
        const char next = p.text[opening.size()];
        EXPECT_TRUE(next == ' ' || next == ',') << p.text;
    }
}

TEST(ReferenceCounsel, FreeRowsBorrowNoFixedOpening) {
    for (const Paragraph& p : all_paragraphs()) {
        if (!is_free(p.row)) {
            continue;
        }
        SCOPED_TRACE(where(p));
        // Lower-casing the text first catches a borrowed opening in any mix of capitals, both
        // "EARTH suggests" and "Earth suggests".
        const std::string start = lower(p.text);
        EXPECT_FALSE(start.starts_with("in matters of")) << p.text;
        EXPECT_FALSE(start.starts_with("when aries is found")) << p.text;
        EXPECT_FALSE(start.starts_with("earth suggests")) << p.text;
    }
}

TEST(ReferenceCounsel, ElevenFreeRowsOpenTheirHopeWithYouHope) {
    std::vector<int> you_hope_rows;
    for (const Paragraph& p : all_paragraphs()) {
        if (p.category != kHope) {
            continue;
        }
        SCOPED_TRACE(where(p));
        if (is_free(p.row)) {
            // Case counts here, and the words must come first. Row 17's "You hope for unity and
            // understanding." is one of the eleven.
            if (p.text.starts_with("You hope")) {
                you_hope_rows.push_back(p.row);
            }
        } else {
            // The other rows begin with their fixed opening, so the phrase could only follow it.
            // Row 1's HOPE text is checked from "may be counselling" onwards.
            EXPECT_FALSE(lower(counsel_after_opening(p)).starts_with("you hope")) << p.text;
        }
    }
    EXPECT_EQ(you_hope_rows.size(), 11u) << ::testing::PrintToString(you_hope_rows);
}

TEST(ReferenceCounsel, ElevenParagraphsSpeakOfThisPlacementTenInFreeRows) {
    int in_free_rows = 0;
    int elsewhere = 0;
    for (const Paragraph& p : all_paragraphs()) {
        if (contains_this_placement(p.text)) {
            // Both operands are int variables, so the conditional yields the chosen variable
            // itself and the increment lands on it. The parentheses are needed for that.
            ++(is_free(p.row) ? in_free_rows : elsewhere);
        }
    }
    // Both counts are exact, so adding the phrase to a paragraph or removing it means updating the
    // number for its kind of row.
    EXPECT_EQ(in_free_rows, 10);
    EXPECT_EQ(elsewhere, 1);
    // Row 17's given LOVE text is one of them.
    EXPECT_TRUE(contains_this_placement(reference(17).counsel[0]));
}

// --- Shape of every paragraph ---

TEST(ReferenceCounsel, EveryParagraphIsOneLineOfOneToSixSentences) {
    for (const Paragraph& p : all_paragraphs()) {
        SCOPED_TRACE(where(p));
        // This is also what keeps a paragraph on one line, since CR and LF are outside the
        // printable range.
        EXPECT_TRUE(is_printable_ascii(p.text)) << p.text;
        EXPECT_GE(p.text.size(), 37u);
        EXPECT_LE(p.text.size(), 402u);
        // Row 1's LOVE text counts as three: it has one full stop and two question marks, each
        // before a space or at the end.
        const int sentences = count_sentences(p.text);
        EXPECT_GE(sentences, 1) << p.text;
        EXPECT_LE(sentences, 6) << p.text;
        // The checks above record a failure and carry on, so an empty text has to stop here:
        // back() on an empty view is undefined.
        ASSERT_FALSE(p.text.empty());
        const char last = p.text.back();
        EXPECT_TRUE(last == '.' || last == '?' || last == '!') << p.text;
        EXPECT_EQ(p.text.find("  "), std::string_view::npos) << p.text;
    }
}

TEST(ReferenceCounsel, MeanLengthIsAboutOneHundredSixty) {
    const std::vector<Paragraph> paragraphs = all_paragraphs();
    std::size_t total = 0;
    for (const Paragraph& p : paragraphs) {
        total += p.text.size();
    }
    // Dividing as integers would drop the fraction, and a mean of 180.5 would pass as 180. With
    // 186 paragraphs the bounds allow totals from 26,040 to 33,480 characters.
    const double mean = static_cast<double>(total) / static_cast<double>(paragraphs.size());
    EXPECT_GE(mean, 140.0);
    EXPECT_LE(mean, 180.0);
}

// --- Variety ---

TEST(ReferenceCounsel, NoTwoParagraphsAreAlike) {
    std::map<std::string_view, std::string> seen;
    for (const Paragraph& p : all_paragraphs()) {
        // emplace keeps the entry already there, so on a repeat it->second names the first
        // paragraph with this text. Only identical texts collide; one changed letter makes them
        // distinct.
        const auto [it, fresh] = seen.emplace(p.text, where(p));
        EXPECT_TRUE(fresh) << where(p) << " repeats " << it->second;
    }
}

// A cheap guard against one sentence pattern filled in with different words.
TEST(ReferenceCounsel, NoTwoOfACategoryShareTheirFirstFiveWords) {
    // The category is part of the key, so the same words may open paragraphs of different
    // categories. Row 1 needs this: its LOVE and MONEY texts both go on with "may be counselling
    // you to".
    std::map<std::pair<std::size_t, std::vector<std::string>>, std::string> seen;
    for (const Paragraph& p : all_paragraphs()) {
        SCOPED_TRACE(where(p));
        // The fixed opening is removed first, so that the five words come from the counsel itself
        // and not from words the row is required to have.
        std::vector<std::string> words = first_words(counsel_after_opening(p), 5);
        // A paragraph with fewer than five words after its opening fails here, so the keys
        // compared below all have the same length.
        ASSERT_EQ(words.size(), 5u) << p.text;
        const auto [it, fresh] = seen.emplace(std::pair(p.category, words), where(p));
        EXPECT_TRUE(fresh) << "opens like " << it->second << ": " << p.text;
    }
}

}  // namespace
}  // namespace veldrim
