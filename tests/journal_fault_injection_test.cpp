// The shim of the journal's fault table on Linux: writev, fsync, close,
// ftruncate and unlink are wrapped at link time (--wrap) and operator new is
// replaced, each failing only while a test has armed it around one save.
#include <fcntl.h>
#include <signal.h>
#include <sys/uio.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <ostream>
#include <string>

#include "journal/journal_file.h"
#include "tests/journal_fault_cases.h"
#include "tests/journal_test_support.h"

namespace {

// The plan armed, with its failures as Linux's error numbers, and what the
// save has done so far.
struct Faults {
    bool armed = false;
    veldrim::FaultPlan plan;
    int write_error = 0;
    int fsync_error = 0;
    int close_error = 0;
    std::size_t written = 0;
    int closes = 0;
};

Faults faults;

}  // namespace

extern "C" {
ssize_t __real_writev(int descriptor, const iovec* vectors, int count);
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
        ::write(other, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        std::abort();
    }
    __real_close(other);
    bytes.clear();
}

}  // namespace

extern "C" {
ssize_t __wrap_writev(int descriptor, const iovec* vectors, int count) {
    if (!faults.armed) {
        return __real_writev(descriptor, vectors, count);
    }
    std::size_t size = 0;
    for (int k = 0; k < count; ++k) {
        size += vectors[k].iov_len;
    }
    if (faults.plan.interrupted_writes > 0) {
        --faults.plan.interrupted_writes;
        errno = EINTR;
        return -1;
    }
    append_as_another_program(descriptor, faults.plan.other_first);
    if (faults.plan.write_limit) {
        size = std::min(size, *faults.plan.write_limit - faults.written);
        if (size == 0) {
            // As the system does for a write past the file-size limit.
            if (faults.write_error == EFBIG) {
                ::raise(SIGXFSZ);
            }
            errno = faults.write_error;
            return faults.write_error == 0 ? 0 : -1;
        }
    }
    if (faults.plan.write_chunk != 0) {
        size = std::min(size, faults.plan.write_chunk);
    }
    // The vectors as far as `size` reaches.
    iovec taken[IOV_MAX];
    int parts = 0;
    for (std::size_t left = size; left > 0; ++parts) {
        taken[parts] = vectors[parts];
        taken[parts].iov_len = std::min(left, vectors[parts].iov_len);
        left -= taken[parts].iov_len;
    }
    const ssize_t written = __real_writev(descriptor, taken, parts);
    if (written > 0) {
        faults.written += static_cast<std::size_t>(written);
        append_as_another_program(descriptor, faults.plan.other_between);
    }
    return written;
}

int __wrap_ftruncate(int descriptor, off_t length) {
    if (faults.armed && faults.plan.cut_fails) {
        errno = EIO;
        return -1;
    }
    return __real_ftruncate(descriptor, length);
}

int __wrap_unlink(const char* name) {
    if (faults.armed && faults.plan.remove_fails) {
        errno = EACCES;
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
    if (faults.armed && faults.plan.new_limit && size > *faults.plan.new_limit) {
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

int error_of(Failure failure) {
    switch (failure) {
        case Failure::None:
            return 0;
        case Failure::DiskFull:
            return ENOSPC;
        case Failure::DiskError:
            return EIO;
        case Failure::FileSizeLimit:
            return EFBIG;
    }
    return 0;
}

void arm(const FaultPlan& plan) {
    faults = Faults{};
    faults.plan = plan;
    faults.write_error = error_of(plan.write_failure);
    faults.fsync_error = error_of(plan.flush_failure);
    faults.close_error = error_of(plan.close_failure);
    faults.armed = true;
}

void disarm() { faults.armed = false; }

std::optional<int> journal_closes() { return faults.closes; }

namespace {

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(Shared, JournalInjectedFaultTest,
                         ::testing::ValuesIn(shared_fault_cases()),
                         [](const ::testing::TestParamInfo<InjectedCase>& info) {
                             return info.param.label;
                         });

// Linux's own: interrupted writes, memory, and another program's append
// before the save, which Linux tells apart from the save's own bytes.
INSTANTIATE_TEST_SUITE_P(
    Linux, JournalInjectedFaultTest,
    ::testing::Values(InjectedCase{"InterruptedWrites", std::nullopt,
                                   plan([](FaultPlan& f) { f.interrupted_writes = 2; }), "",
                                   kRecord},
                      InjectedCase{"MemoryCapTheRecordFitsUnder", std::nullopt,
                                   plan([](FaultPlan& f) { f.new_limit = 1 << 20; }), "", kRecord},
                      // The record begins after the other program's, which stays.
                      InjectedCase{"DiskFullAfterAnotherProgramsAppend", kOld,
                                   plan([](FaultPlan& f) {
                                       part_then_full(f);
                                       f.other_first = "Other\r\n";
                                   }),
                                   kDiskFull + std::string(kUnchanged), kOld + "Other\r\n"s},
                      InjectedCase{"DiskFullAfterAnotherProgramsAppendToTheNewFile", std::nullopt,
                                   plan([](FaultPlan& f) {
                                       part_then_full(f);
                                       f.other_first = "Other\r\n";
                                   }),
                                   kDiskFull + ". The reading was not saved, and none of it is "s
                                               "left in the file",
                                   "Other\r\n"}),
    [](const ::testing::TestParamInfo<InjectedCase>& info) { return info.param.label; });

// A link to a missing file makes that file, which the failed save cannot
// remove by the link's name and says so.
TEST_F(JournalTest, AFailedSaveThroughALinkToAMissingFileSaysWhatItMade) {
    std::filesystem::create_symlink("target.txt", "save.txt");
    std::string reason;
    {
        const Armed armed(plan(part_then_full));
        try {
            append_reading("save.txt", "Question", "I");
        } catch (const JournalError& error) {
            reason = error.what();
        }
    }
    EXPECT_EQ(reason, "Could not save to \"save.txt\": "s + kDiskFull +
                          ". The reading was not saved; the file it made is left empty");
    EXPECT_TRUE(std::filesystem::is_symlink("save.txt"));
    EXPECT_EQ(read_file("target.txt"), "");
}

// The record goes out from the texts themselves: a save takes no memory of
// its own, however long the reading.
TEST_F(JournalTest, ASaveTakesNoMemoryOfItsOwn) {
    const std::string question(2 << 20, 'Q');
    {
        FaultPlan plan;
        plan.new_limit = 0;
        const Armed armed(plan);
        append_reading("save.txt", question, "I");
    }
    EXPECT_EQ(faults.closes, 1);
    EXPECT_EQ(read_file("save.txt"), question + "\r\n\r\nI\r\n");
}

// With no memory even for the report, the allocation failure itself leaves.
TEST_F(JournalTest, NoMemoryForTheReportLetsBadAllocOut) {
    bool escaped = false;
    {
        FaultPlan plan;
        plan.new_limit = 0;
        const Armed armed(plan);
        try {
            append_reading("save\t.txt", "Q", "I");
        } catch (const std::bad_alloc&) {
            escaped = true;
        }
    }
    EXPECT_TRUE(escaped);
    EXPECT_EQ(faults.closes, 0);
    EXPECT_FALSE(std::filesystem::exists("save\t.txt"));
}

}  // namespace
}  // namespace veldrim
