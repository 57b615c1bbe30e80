// Checks that a journal file holds exactly one record of the given question and
// a reading exactly as composed for one reference and the given category.
// Usage: journal_record_check FILE QUESTION CATEGORY
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "engine/reading_composer.h"
#include "engine/reference_table.h"

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: journal_record_check FILE QUESTION CATEGORY\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    for (int number = 1; number <= veldrim::kReferenceCount; ++number) {
        const veldrim::Reading reading = veldrim::compose_reading(number, argv[3]);
        if (bytes == std::string(argv[2]) + "\r\n\r\n" + reading.interpretation + "\r\n") {
            std::cout << "journal holds the record of " << reading.name << "\n";
            return 0;
        }
    }
    std::cerr << "journal does not hold the expected record; it holds:\n" << bytes << "\n";
    return 1;
}
