/*
 * Asks Windows for the process's handle count, recording a failure if refused.
 */
#include <windows.h>

#include "tests/journal_test_support.h"

namespace veldrim {

long open_handle_count() {
    DWORD count = 0;
    EXPECT_TRUE(GetProcessHandleCount(GetCurrentProcess(), &count));
    return static_cast<long>(count);
}

}  // namespace veldrim
