// The journal's failure paths that no real file reliably takes, as one table
// and one test for both systems. Each system's fault test wraps its own calls
// (its shim) and has them fail as a plan says, only while a save is armed.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/journal_test_support.h"

namespace veldrim {

// Failures that both systems report, each shim with its own error code.
enum class Failure { None, DiskFull, DiskError, FileSizeLimit };

// What the wrapped calls do while armed; all unset is the real call alone.
struct FaultPlan {
    std::optional<std::size_t> write_limit;  // bytes in all, after which a write fails
    Failure write_failure = Failure::None;   // how; None: it takes nothing, with no error
    std::size_t write_chunk = 0;             // at most this many bytes a write, 0: any
    int interrupted_writes = 0;              // writes interrupted first (Linux only)
    std::string other_first;                 // another program appends this before the save
    std::string other_between;               // and this just after the save's first write
    Failure flush_failure = Failure::None;   // the flush fails so, having done nothing
    Failure close_failure = Failure::None;   // the close closes, then fails so
    bool cut_fails = false;                  // cutting the file back fails
    bool remove_fails = false;               // removing the file fails
    std::optional<std::size_t> new_limit;    // larger allocations throw bad_alloc (Linux only)
};

// Each system's shim: arms `plan` for one save, disarms it, and tells how
// often the journal's file was closed meanwhile where it can tell that.
void arm(const FaultPlan& plan);
void disarm();
std::optional<int> journal_closes();

// Arms a plan for one save and disarms it on every way out.
class Armed {
  public:
    explicit Armed(const FaultPlan& plan) { arm(plan); }
    Armed(const Armed&) = delete;
    Armed& operator=(const Armed&) = delete;
    ~Armed() { disarm(); }
};

struct InjectedCase {
    const char* label;
    std::optional<std::string> before;  // the journal's bytes, or none: no file yet
    FaultPlan plan;
    std::string reason;                     // empty: the save succeeds
    std::optional<std::string> file_holds;  // afterwards; none: no file
};

void PrintTo(const InjectedCase& c, std::ostream* out);

FaultPlan plan(void (*set)(FaultPlan&));
// Five bytes of the record, then the disk is full.
void part_then_full(FaultPlan& f);

inline constexpr const char* kRecord = "Question\r\n\r\nI\r\n";
inline constexpr const char* kOld = "Old?\r\n\r\nOld\r\n";
// What a failed save leaves, as the user reads it.
inline constexpr const char* kUnchanged = ". The reading was not saved, and the file is unchanged";
inline constexpr const char* kNoFile = ". The reading was not saved, and no file was left behind";
inline constexpr const char* kPart = ". Part of the reading was written";
inline constexpr const char* kDiskFull = "The disk is full";

// The cases that end the same on both systems.
std::vector<InjectedCase> shared_fault_cases();

class JournalInjectedFaultTest : public JournalTest,
                                 public ::testing::WithParamInterface<InjectedCase> {};

}  // namespace veldrim
