// Reports when a window's first frame has been painted, for the start-up
// benchmark. Both start-up programs use it, so they are measured alike.
#pragma once

class QWidget;

namespace veldrim::bench {

// Once `window` has painted and flushed its first frame, writes the moment,
// CLOCK_MONOTONIC in nanoseconds, as one line to standard output; the program
// goes on until the benchmark ends it. Call before the window is shown.
void report_first_frame(QWidget& window);

}  // namespace veldrim::bench
