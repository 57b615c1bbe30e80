// The journal's failure paths that no real file reliably takes: write, fsync,
// close, ftruncate and unlink are wrapped at link time (--wrap) and operator
// new is replaced, each failing only while a test has armed it around one save.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <ostream>
#include <string>

#include "journal/journal_file.h"
#include "tests/journal_test_support.h"

namespace {

// What the wrapped calls do while armed; all zero is the real call alone.
struct Faults {
    bool armed = false;
    std::optional<std::size_t> write_limit;  // bytes in all, after which write fails
    int write_error = 0;                     // how: with this error, or 0 by returning 0
    std::size_t write_chunk = 0;             // at most this many bytes a write, 0: any
    int interrupted_writes = 0;              // writes that fail with EINTR first
    std::string other_first;                 // another program appends this before the save
    std::string other_between;               // and this just after the save's first write
    int fsync_error = 0;                     // fsync fails with this, having done nothing
    int close_error = 0;                     // close closes, then fails with this
    int ftruncate_error = 0;                 // ftruncate fails with this, having done nothing
    int unlink_error = 0;                    // unlink fails with this, having done nothing
    std::optional<std::size_t> new_limit;    // larger allocations throw bad_alloc

    std::size_t written = 0;
    int closes = 0;
};

Faults faults;

}  // namespace

extern "C" {
ssize_t __real_write(int descriptor, const void* data, std::size_t size);
int __real_fsync(int descriptor);
int __real_close(int descriptor);
int __real_ftruncate(int descriptor, off_t length);
int __real_unlink(const char* name);
}

namespace {

// Another program's append to the file behind `descriptor`, through a
// description of its own, as a second process would make.
void append_as_another_program(int descriptor, std::string& bytes) {
    if (bytes.empty()) {
        return;
    }
    const std::string name = "/proc/self/fd/" + std::to_string(descriptor);
    const int other = ::open(name.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (other < 0 ||
        __real_write(other, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        std::abort();
    }
    __real_close(other);
    bytes.clear();
}

}  // namespace

extern "C" {
ssize_t __wrap_write(int descriptor, const void* data, std::size_t size) {
    if (!faults.armed) {
        return __real_write(descriptor, data, size);
    }
    if (faults.interrupted_writes > 0) {
        --faults.interrupted_writes;
        errno = EINTR;
        return -1;
    }
    append_as_another_program(descriptor, faults.other_first);
    if (faults.write_limit) {
        size = std::min(size, *faults.write_limit - faults.written);
        if (size == 0) {
            // As the system does for a write past the file-size limit.
            if (faults.write_error == EFBIG) {
                ::raise(SIGXFSZ);
            }
            errno = faults.write_error;
            return faults.write_error == 0 ? 0 : -1;
        }
    }
    if (faults.write_chunk != 0) {
        size = std::min(size, faults.write_chunk);
    }
    const ssize_t written = __real_write(descriptor, data, size);
    if (written > 0) {
        faults.written += static_cast<std::size_t>(written);
        append_as_another_program(descriptor, faults.other_between);
    }
    return written;
}

int __wrap_ftruncate(int descriptor, off_t length) {
    if (faults.armed && faults.ftruncate_error != 0) {
        errno = faults.ftruncate_error;
        return -1;
    }
    return __real_ftruncate(descriptor, length);
}

int __wrap_unlink(const char* name) {
    if (faults.armed && faults.unlink_error != 0) {
        errno = faults.unlink_error;
        return -1;
    }
    return __real_unlink(name);
}

int __wrap_fsync(int descriptor) {
    if (faults.armed && faults.fsync_error != 0) {
        errno = faults.fsync_error;
        return -1;
    }
    return __real_fsync(descriptor);
}

int __wrap_close(int descriptor) {
    const int result = __real_close(descriptor);
    if (!faults.armed) {
        return result;
    }
    ++faults.closes;
    if (result == 0 && faults.close_error != 0) {
        errno = faults.close_error;
        return -1;
    }
    return result;
}
}

// Every allocation form that hands out memory by malloc is replaced together,
// so that each pair of new and delete (the sanitizers' included) agrees.
namespace {

void* allocate(std::size_t size) {
    if (faults.armed && faults.new_limit && size > *faults.new_limit) {
        return nullptr;
    }
    return std::malloc(size == 0 ? 1 : size);
}

void* allocate_or_throw(std::size_t size) {
    if (void* memory = allocate(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate_or_throw(size); }
void* operator new[](std::size_t size) { return allocate_or_throw(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace veldrim {
namespace {

using namespace std::string_literals;

// Arms the faults for one save and disarms them on every way out.
class Armed {
  public:
    explicit Armed(const Faults& plan) {
        faults = plan;
        faults.armed = true;
    }
    Armed(const Armed&) = delete;
    Armed& operator=(const Armed&) = delete;
    ~Armed() { faults.armed = false; }
};

constexpr const char* kRecord = "Question\r\n\r\nI\r\n";
constexpr const char* kOld = "Old?\r\n\r\nOld\r\n";

// What a failed save leaves, as the user reads it.
constexpr const char* kUnchanged = ". The reading was not saved, and the file is unchanged";
constexpr const char* kNoFile = ". The reading was not saved, and no file was left behind";
constexpr const char* kPart = ". Part of the reading was written";

struct InjectedCase {
    const char* label;
    std::optional<std::string> before;  // the journal's bytes, or none: no file yet
    Faults plan;
    std::string reason;                     // empty: the save succeeds
    std::optional<std::string> file_holds;  // afterwards; none: no file
    int closes = 1;                         // close is never retried
};

void PrintTo(const InjectedCase& c, std::ostream* out) { *out << c.label; }

Faults plan(void (*set)(Faults&)) {
    Faults f;
    set(f);
    return f;
}

// Five bytes of the record, then the disk is full.
void part_then_full(Faults& f) {
    f.write_limit = 5;
    f.write_error = ENOSPC;
}

// The same, after another program has appended "Other\r\n" before the save
// began, or between the save's part and the rest.
void other_first_then_part_then_full(Faults& f) {
    part_then_full(f);
    f.other_first = "Other\r\n";
}

void part_then_other_then_full(Faults& f) {
    part_then_full(f);
    f.other_between = "Other\r\n";
}

class JournalInjectedFaultTest : public JournalTest,
                                 public ::testing::WithParamInterface<InjectedCase> {};

TEST_P(JournalInjectedFaultTest, ReportsTheFirstFailureAndLeavesTheFileAsItWas) {
    const InjectedCase& c = GetParam();
    if (c.before) {
        write_file("save.txt", *c.before);
    }
    const long handles = open_handle_count();
    std::optional<std::string> reason;
    {
        const Armed armed(c.plan);
        try {
            append_reading("save.txt", "Question", "I");
        } catch (const JournalError& error) {
            reason = error.what();
        }
    }
    if (c.reason.empty()) {
        EXPECT_EQ(reason, std::nullopt);
    } else {
        EXPECT_EQ(reason, "Could not save to \"save.txt\": " + c.reason);
    }
    EXPECT_EQ(faults.closes, c.closes);
    EXPECT_EQ(open_handle_count(), handles);
    if (c.file_holds) {
        EXPECT_EQ(read_file("save.txt"), *c.file_holds);
    } else {
        EXPECT_FALSE(std::filesystem::exists("save.txt"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Injected, JournalInjectedFaultTest,
    ::testing::Values(
        InjectedCase{"ShortWrites", kOld, plan([](Faults& f) { f.write_chunk = 3; }), "",
                     kOld + "Question\r\n\r\nI\r\n"s},
        InjectedCase{"InterruptedWrites", std::nullopt,
                     plan([](Faults& f) { f.interrupted_writes = 2; }), "", kRecord},
        InjectedCase{"MemoryCapTheRecordFitsUnder", std::nullopt,
                     plan([](Faults& f) { f.new_limit = 1 << 20; }), "", kRecord},
        // Nothing was written to a file that was there: nothing to say about it.
        InjectedCase{"WriteTakesNothing", kOld, plan([](Faults& f) { f.write_limit = 0; }),
                     "The system wrote nothing and gave no reason", kOld},
        InjectedCase{"WriteTakesNothingOfANewFile", std::nullopt,
                     plan([](Faults& f) { f.write_limit = 0; }),
                     "The system wrote nothing and gave no reason"s + kNoFile, std::nullopt},
        InjectedCase{"WriteStopsPartWay", kOld, plan([](Faults& f) { f.write_limit = 5; }),
                     "The system wrote nothing and gave no reason"s + kUnchanged, kOld},
        InjectedCase{"DiskFullPartWay", kOld, plan(part_then_full),
                     "The disk is full"s + kUnchanged, kOld},
        InjectedCase{"DiskFullPartWayIntoANewFile", std::nullopt, plan(part_then_full),
                     "The disk is full"s + kNoFile, std::nullopt},
        // An empty file that was there is the user's, and stays.
        InjectedCase{"WriteTakesNothingOfAnEmptyFile", "",
                     plan([](Faults& f) { f.write_limit = 0; }),
                     "The system wrote nothing and gave no reason", ""},
        InjectedCase{"DiskFullPartWayIntoAnEmptyFile", "", plan(part_then_full),
                     "The disk is full"s + kUnchanged, ""},
        // The record begins after the other program's, which stays.
        InjectedCase{"DiskFullAfterAnotherProgramsAppend", kOld,
                     plan(other_first_then_part_then_full), "The disk is full"s + kUnchanged,
                     kOld + "Other\r\n"s},
        InjectedCase{"DiskFullAfterAnotherProgramsAppendToTheNewFile", std::nullopt,
                     plan(other_first_then_part_then_full), "The disk is full"s + kUnchanged,
                     "Other\r\n"},
        // Cutting the record's part off would cut the other program's record.
        InjectedCase{"DiskFullWithAnotherProgramsAppendBetween", kOld,
                     plan(part_then_other_then_full), "The disk is full"s + kPart,
                     kOld + "QuestOther\r\n"s},
        InjectedCase{"DiskFullWithAnotherProgramsAppendBetweenInANewFile", std::nullopt,
                     plan(part_then_other_then_full), "The disk is full"s + kPart,
                     "QuestOther\r\n"},
        // The system raises SIGXFSZ too, which would end the program.
        InjectedCase{"FileSizeLimitPartWay", kOld, plan([](Faults& f) {
                         f.write_limit = 5;
                         f.write_error = EFBIG;
                     }),
                     "The file would pass this system's file-size limit"s + kUnchanged, kOld},
        InjectedCase{"FileSizeLimitAtOnceForANewFile", std::nullopt, plan([](Faults& f) {
                         f.write_limit = 0;
                         f.write_error = EFBIG;
                     }),
                     "The file would pass this system's file-size limit"s + kNoFile, std::nullopt},
        InjectedCase{"DiskFullAndTheCutFails", kOld, plan([](Faults& f) {
                         part_then_full(f);
                         f.ftruncate_error = EIO;
                     }),
                     "The disk is full"s + kPart, kOld + "Quest"s},
        InjectedCase{"DiskFullAndTheNewFileCannotBeRemoved", std::nullopt, plan([](Faults& f) {
                         part_then_full(f);
                         f.unlink_error = EACCES;
                     }),
                     "The disk is full. The reading was not saved; the file it made is "
                     "left empty",
                     ""},
        // The record is whole in the file but perhaps not in storage.
        InjectedCase{"FsyncFails", kOld, plan([](Faults& f) { f.fsync_error = EIO; }),
                     "The disk reported an error while writing"s + kUnchanged, kOld},
        InjectedCase{"FsyncFailsForANewFile", std::nullopt,
                     plan([](Faults& f) { f.fsync_error = EIO; }),
                     "The disk reported an error while writing"s + kNoFile, std::nullopt},
        // Close comes after the flush stored the record, and leaves nothing to cut it through.
        InjectedCase{"CloseFails", kOld, plan([](Faults& f) { f.close_error = ENOSPC; }),
                     "The disk is full. The reading may have been written all the same",
                     kOld + "Question\r\n\r\nI\r\n"s},
        InjectedCase{"FsyncAndCloseFail", kOld, plan([](Faults& f) {
                         f.fsync_error = EIO;
                         f.close_error = ENOSPC;
                     }),
                     "The disk reported an error while writing"s + kUnchanged, kOld}),
    [](const ::testing::TestParamInfo<InjectedCase>& info) { return info.param.label; });

// The record is built before the file is opened, so running out of memory
// there leaves no file behind.
TEST_F(JournalTest, RecordTooLargeForMemoryIsReportedAsSuch) {
    const std::string question(2 << 20, 'Q');
    faults.closes = 0;
    {
        Faults plan;
        plan.new_limit = 1 << 20;
        const Armed armed(plan);
        try {
            append_reading("save.txt", question, "I");
            ADD_FAILURE() << "the save was reported as done";
        } catch (const JournalError& error) {
            EXPECT_EQ(error.what(), "Could not save to \"save.txt\": There is not enough memory"s);
        }
    }
    EXPECT_EQ(faults.closes, 0);
    EXPECT_FALSE(std::filesystem::exists("save.txt"));
}

// With no memory even for the report, the allocation failure itself leaves.
TEST_F(JournalTest, NoMemoryForTheReportLetsBadAllocOut) {
    const std::string question(2 << 20, 'Q');
    bool escaped = false;
    {
        Faults plan;
        plan.new_limit = 0;
        const Armed armed(plan);
        try {
            append_reading("save.txt", question, "I");
        } catch (const std::bad_alloc&) {
            escaped = true;
        }
    }
    EXPECT_TRUE(escaped);
    EXPECT_FALSE(std::filesystem::exists("save.txt"));
}

}  // namespace
}  // namespace veldrim
