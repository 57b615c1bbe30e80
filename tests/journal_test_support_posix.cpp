/*
 * Counts the process's open descriptors as the entries of Linux's /proc/self/fd.
 */
#include <filesystem>
#include <iterator>

#include "tests/journal_test_support.h"

namespace veldrim {

long open_handle_count() {
    namespace fs = std::filesystem;
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
}

}  // namespace veldrim
