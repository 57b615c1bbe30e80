// std::localtime shares one buffer between callers; localtime_r does not.
#include "engine/local_time.h"

namespace veldrim {

std::tm local_time(std::time_t whole) {
    std::tm local{};
    localtime_r(&whole, &local);
    return local;
}

}  // namespace veldrim
