// The journal's failure paths that no real file reliably takes: write, fsync
// and close are wrapped at link time (--wrap) and operator new is replaced,
// each failing only while a test has armed it around one save.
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
    std::optional<std::size_t> write_limit;  // bytes in all, after which write returns 0
    std::size_t write_chunk = 0;             // at most this many bytes a write, 0: any
    int interrupted_writes = 0;              // writes that fail with EINTR first
    int fsync_error = 0;                     // fsync fails with this, having done nothing
    int close_error = 0;                     // close closes, then fails with this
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

ssize_t __wrap_write(int descriptor, const void* data, std::size_t size) {
    if (!faults.armed) {
        return __real_write(descriptor, data, size);
    }
    if (faults.interrupted_writes > 0) {
        --faults.interrupted_writes;
        errno = EINTR;
        return -1;
    }
    if (faults.write_limit) {
        size = std::min(size, *faults.write_limit - faults.written);
        if (size == 0) {
            return 0;
        }
    }
    if (faults.write_chunk != 0) {
        size = std::min(size, faults.write_chunk);
    }
    const ssize_t written = __real_write(descriptor, data, size);
    if (written > 0) {
        faults.written += static_cast<std::size_t>(written);
    }
    return written;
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

struct InjectedCase {
    const char* label;
    Faults plan;
    const char* reason;      // nullptr: the save succeeds
    std::string file_holds;  // afterwards
    int closes = 1;          // close is never retried
};

void PrintTo(const InjectedCase& c, std::ostream* out) { *out << c.label; }

Faults plan(void (*set)(Faults&)) {
    Faults f;
    set(f);
    return f;
}

class JournalInjectedFaultTest : public JournalTest,
                                 public ::testing::WithParamInterface<InjectedCase> {};

TEST_P(JournalInjectedFaultTest, ReportsTheFirstFailureAndClosesTheFile) {
    const InjectedCase& c = GetParam();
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
    if (c.reason) {
        EXPECT_EQ(reason, "Could not save to \"save.txt\": "s + c.reason);
    } else {
        EXPECT_EQ(reason, std::nullopt);
    }
    EXPECT_EQ(faults.closes, c.closes);
    EXPECT_EQ(open_handle_count(), handles);
    EXPECT_EQ(read_file("save.txt"), c.file_holds);
}

INSTANTIATE_TEST_SUITE_P(
    Injected, JournalInjectedFaultTest,
    ::testing::Values(
        InjectedCase{"WriteTakesNothing", plan([](Faults& f) { f.write_limit = 0; }),
                     "The system wrote nothing and gave no reason", ""},
        InjectedCase{"WriteStopsPartWay", plan([](Faults& f) { f.write_limit = 5; }),
                     "The system wrote nothing and gave no reason", "Quest"},
        InjectedCase{"ShortWrites", plan([](Faults& f) { f.write_chunk = 3; }), nullptr, kRecord},
        InjectedCase{"InterruptedWrites", plan([](Faults& f) { f.interrupted_writes = 2; }),
                     nullptr, kRecord},
        InjectedCase{"FsyncFails", plan([](Faults& f) { f.fsync_error = EIO; }),
                     "Input/output error", kRecord},
        InjectedCase{"CloseFails", plan([](Faults& f) { f.close_error = ENOSPC; }),
                     "No space left on device", kRecord},
        InjectedCase{"FsyncAndCloseFail", plan([](Faults& f) {
                         f.fsync_error = EIO;
                         f.close_error = ENOSPC;
                     }),
                     "Input/output error", kRecord},
        InjectedCase{"MemoryCapTheRecordFitsUnder", plan([](Faults& f) { f.new_limit = 1 << 20; }),
                     nullptr, kRecord}),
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
            EXPECT_EQ(error.what(), "Could not save to \"save.txt\": Cannot allocate memory"s);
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
