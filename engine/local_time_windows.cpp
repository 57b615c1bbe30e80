// Windows' thread-safe counterpart of localtime_r, with its arguments swapped.
#include "engine/local_time.h"

namespace veldrim {

std::tm local_time(std::time_t whole) {
    std::tm local{};
    localtime_s(&local, &whole);
    return local;
}

}  // namespace veldrim
