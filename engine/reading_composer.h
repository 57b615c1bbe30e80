// Drawing a reference at random and composing the texts the window shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veldrim {

struct Reading {
    std::string name;
    // Heading, keywords and, with a category, its counsel paragraph; every
    // line ends with CR LF.
    std::string interpretation;
};

// The reading for reference `number` (1 to 31). The category is matched
// exactly against the six category words; any other text, or none, adds no
// counsel paragraph.
Reading compose_reading(int number, std::optional<std::string_view> category);

// Draws a reference number from 1 to 31, re-seeding the random source from the
// local time of day at every call: the draw at seconds_since_midnight(now).
int draw_reference();

// The same draw for a given clock reading, in seconds since local midnight.
int draw_reference(float time_of_day);

// Maps a uniform value 0 <= r < 1 onto the reference numbers 1 to 31.
int reference_number_from(float r);

}  // namespace veldrim
