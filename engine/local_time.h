// The broken-down local time, through the C library's thread-safe call, whose
// name and argument order differ between platforms.
#pragma once

#include <ctime>

namespace veldrim {

std::tm local_time(std::time_t whole);

}  // namespace veldrim
