// The system's font configuration, which the first font Qt looks up reads
// first. Reading it takes about as long as the application takes to connect
// to the display, and neither needs the other.
#pragma once

#include <thread>

namespace veldrim {

// Reads the font configuration on a thread of its own from its making; make
// it before the application and wait for it once the application exists,
// before the first font is looked up.
class FontConfigurationReading {
  public:
    FontConfigurationReading();
    void wait();

  private:
    std::jthread reading_;
};

}  // namespace veldrim
