// The journal on Linux: bytes as they are, special files, failures the
// system reports, signals, and appends from several processes at once.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "journal/error_words.h"
#include "journal/journal_file.h"
#include "journal/open_reason_posix.h"
#include "tests/journal_test_support.h"

namespace veldrim {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Linux's 8-bit encoding is UTF-8, so the texts go out untouched, even bytes
// that are not UTF-8 at all.
TEST_F(JournalTest, WritesEightBitBytesAsTheyAre) {
    append_reading("save.txt", "caf\xe9? \xc3\xa9", "\0\xff\x80"s);
    EXPECT_EQ(read_file("save.txt"), "caf\xe9? \xc3\xa9\r\n\r\n\0\xff\x80\r\n"s);
}

// Windows sends these to a device or a hidden stream and refuses them; on
// Linux they are names like any other.
TEST_F(JournalTest, NamesWindowsRefusesAreFilesHere) {
    for (const char* name :
         {"NUL", "nul.txt", "COM1", "Aux.txt", "COM\xc2\xb9", "notes.txt:hidden"}) {
        SCOPED_TRACE(name);
        append_reading(name, "Q", "I");
        EXPECT_EQ(read_file(name), "Q\r\n\r\nI\r\n");
    }
}

// Reads what the save sent to a special file, until `size` bytes have come.
std::string drain(int descriptor, std::size_t size) {
    std::string received;
    char buffer[256];
    while (received.size() < size) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        received.append(buffer, static_cast<std::size_t>(got));
    }
    return received;
}

struct SpecialFile {
    std::string name;
    int reader = -1;  // where the bytes come out, or -1 when they vanish
};

struct SpecialCase {
    const char* label;
    std::function<SpecialFile()> make;
};

void PrintTo(const SpecialCase& c, std::ostream* out) { *out << c.label; }

class JournalSpecialFileTest : public JournalTest,
                               public ::testing::WithParamInterface<SpecialCase> {};

// None of these can be flushed to storage, and a terminal or pipe must not
// be left blocking; each save still counts.
TEST_P(JournalSpecialFileTest, SavesTheRecord) {
    const SpecialFile special = GetParam().make();
    ASSERT_FALSE(special.name.empty());
    const long handles = open_handle_count();
    EXPECT_NO_THROW(append_reading(special.name, "Q", "I"));
    EXPECT_EQ(open_handle_count(), handles);
    if (special.reader >= 0) {
        EXPECT_EQ(drain(special.reader, 8), "Q\r\n\r\nI\r\n");
        ::close(special.reader);
    }
}

SpecialFile fifo_with_reader() {
    if (::mkfifo("pipe", 0600) != 0) {
        return {};
    }
    // Opened without blocking, so that the save finds a reader.
    return {"pipe", ::open("pipe", O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
}

// A terminal in raw mode, so that its line discipline passes CR LF unchanged.
SpecialFile raw_terminal() {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        return {};
    }
    const std::string name = ::ptsname(master);
    const int terminal = ::open(name.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios mode;
    ::tcgetattr(terminal, &mode);
    ::cfmakeraw(&mode);
    ::tcsetattr(terminal, TCSANOW, &mode);
    ::close(terminal);
    return {name, master};
}

INSTANTIATE_TEST_SUITE_P(
    Special, JournalSpecialFileTest,
    ::testing::Values(SpecialCase{"Fifo", fifo_with_reader}, SpecialCase{"Terminal", raw_terminal},
                      SpecialCase{"DevNull", [] { return SpecialFile{"/dev/null"}; }}),
    [](const ::testing::TestParamInfo<SpecialCase>& info) { return info.param.label; });

struct FaultCase {
    const char* label;
    const char* file;
    const char* reason;
    std::size_t question_size = 1;
    bool needs_non_root = false;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.label; }

// The scene each failing save meets: a directory, a read-only journal, a FIFO
// nobody reads and one whose reader holds it open but never reads.
class JournalFaultTest : public JournalTest, public ::testing::WithParamInterface<FaultCase> {
  protected:
    void SetUp() override {
        JournalTest::SetUp();
        make_failing_scene();
        fs::permissions("locked.txt",
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        ASSERT_EQ(::mkfifo("unread", 0600), 0) << std::strerror(errno);
        ASSERT_EQ(::mkfifo("stalled", 0600), 0) << std::strerror(errno);
        stalled_reader_ = ::open("stalled", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(stalled_reader_, 0) << std::strerror(errno);
    }

    void TearDown() override {
        ::close(stalled_reader_);
        JournalTest::TearDown();
    }

  private:
    int stalled_reader_ = -1;
};

// Long enough for any file that takes data at all, and short for a test.
constexpr std::chrono::milliseconds kShortPatience{100};

TEST_P(JournalFaultTest, ReportsTheReasonAndChangesNothing) {
    const FaultCase& c = GetParam();
    if (c.needs_non_root && ::geteuid() == 0) {
        GTEST_SKIP() << "root may write to a file whatever its mode";
    }
    const auto before = snapshot(c.file);
    const long handles = open_handle_count();
    try {
        append_reading(c.file, std::string(c.question_size, 'Q'), "I", kShortPatience);
        ADD_FAILURE() << "the save to \"" << c.file << "\" was reported as done";
    } catch (const JournalError& error) {
        EXPECT_EQ(error.file_name(), c.file);
        EXPECT_EQ(error.reason(), c.reason);
        EXPECT_EQ(error.what(), "Could not save to \""s + c.file + "\": " + c.reason);
    }
    EXPECT_EQ(open_handle_count(), handles);
    EXPECT_EQ(snapshot(c.file), before);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, JournalFaultTest,
    ::testing::Values(
        FaultCase{"EmptyName", "", "Type a name for the journal file"},
        FaultCase{"MissingDirectory", "no/such/dir/save.txt",
                  "A folder in the name does not exist"},
        // Read-only to root as well.
        FaultCase{"KernelSetting", "/proc/sys/kernel/osrelease",
                  "This user may not write to that file or folder"},
        FaultCase{"ReadOnlyFile", "locked.txt", "This user may not write to that file or folder", 1,
                  true},
        FaultCase{"FullDisk", "/dev/full", "The disk is full"},
        FaultCase{"FifoNobodyReads", "unread", "No program is reading from it"},
        // More than a pipe holds, so that the save waits on the reader.
        FaultCase{"FifoNeverRead", "stalled",
                  "Nothing took the text within 0.1 seconds. Part of the reading was written",
                  4 << 20},
        // The system answers "Is a directory" to each of these; what is wrong
        // differs with what the name holds.
        FaultCase{"Directory", "folder", "It is a folder, not a file"},
        FaultCase{"DirectoryWithSlash", "folder/", "It is a folder, not a file"},
        FaultCase{"Root", "/", "It is a folder, not a file"},
        FaultCase{"NothingOfThatNameWithSlash", "newdir/",
                  "A name ending in \"/\" names a folder, and there is no folder of that name; "
                  "leave out the \"/\" to save to a new file"},
        FaultCase{"NothingOfThatNameWithSlashes", "no/such//",
                  "A name ending in \"/\" names a folder, and there is no folder of that name; "
                  "leave out the \"/\" to save to a new file"},
        FaultCase{"FileWithSlash", "locked.txt/",
                  "The \"/\" at the end asks for a folder, but this name is a file's; leave out "
                  "the \"/\" to add to that file"},
        FaultCase{"FileAsAFolder", "locked.txt/inside.txt",
                  "A part of the name before a \"/\" is a file, not a folder"},
        // Kept as typed: a shell's shorthand means nothing to the system.
        FaultCase{
            "HomeShorthand", "~/save.txt",
            "A folder in the name does not exist. \"~\" does not stand for the home folder here: "
            "type the full path"},
        FaultCase{
            "OtherHomeShorthand", "~root/save.txt",
            "A folder in the name does not exist. \"~\" does not stand for the home folder here: "
            "type the full path"},
        FaultCase{"TildeInsideTheName", "no~/save.txt", "A folder in the name does not exist"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.label; });

// The reasons are the program's own words, whatever the locale: never the
// system's text, which Qt's setlocale would translate.
TEST(JournalErrorWordsTest, EachCodeHasTheProgramsWords) {
    const struct {
        int code;
        const char* words;
    } cases[] = {
        {ENOSPC, "The disk is full"},
        {EDQUOT, "The user's share of the disk is used up"},
        {EROFS, "The disk is read-only"},
        {EACCES, "This user may not write to that file or folder"},
        {EIO, "The disk reported an error while writing"},
        {EFBIG, "The file would pass this system's file-size limit"},
        {ESTALE, "The network folder stopped answering"},
        {12345, "The system reported error 12345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(error_words(static_cast<unsigned long>(c.code)), c.words);
    }
}

// A file system such as FAT, exFAT or NTFS refuses some characters in a
// name, which Linux reports as a missing file or a request not valid; the
// report names the character when the folder is there.
TEST_F(JournalTest, CharacterADriveRefusesIsNamed) {
    fs::create_directory("folder");
    const struct {
        const char* name;
        int code;
        const char* reason;
    } cases[] = {
        {"a:b.txt", EINVAL, "This drive does not allow the character \":\" in a name"},
        {"folder/what?.txt", ENOENT, "This drive does not allow the character \"?\" in a name"},
        {"folder/a|b\"c<d>*", ENOENT, "This drive does not allow the character \"|\" in a name"},
        {"no/such/a*b", ENOENT, "A folder in the name does not exist"},
        {"plain.txt", EINVAL, "The system does not accept this name"},
        {"folder/plain.txt", ENOENT, "A folder in the name does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(open_failure_reason(c.name, c.code), c.reason);
    }
}

// The program stands in its folder even after it is removed; a relative
// name then has nowhere to go.
TEST_F(JournalTest, WorkingFolderRemovedIsSaidSo) {
    const fs::path here = fs::current_path();
    fs::create_directory("gone");
    fs::current_path("gone");
    fs::remove(here / "gone");
    for (const char* name : {"save.txt", "sub/save.txt"}) {
        SCOPED_TRACE(name);
        try {
            append_reading(name, "Q", "I");
            ADD_FAILURE() << "the save was reported as done";
        } catch (const JournalError& error) {
            EXPECT_EQ(error.reason(), "The folder the program was started in no longer exists");
        }
    }
    append_reading(here / "save.txt", "Q", "I");
    EXPECT_EQ(read_file(here / "save.txt"), "Q\r\n\r\nI\r\n");
}

// How the caller has set SIGPIPE up before a save whose reader goes away.
struct SignalCase {
    const char* label;
    bool blocked;
    bool ignored;
    bool already_pending;  // one of the caller's own, which must stay pending
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.label; }

class JournalSigpipeTest : public JournalTest, public ::testing::WithParamInterface<SignalCase> {
  protected:
    void SetUp() override {
        JournalTest::SetUp();
        ASSERT_EQ(::pthread_sigmask(SIG_SETMASK, nullptr, &mask_), 0);
        ASSERT_EQ(::sigaction(SIGPIPE, nullptr, &action_), 0);
    }

    void TearDown() override {
        const timespec now{};
        sigset_t sigpipe;
        sigemptyset(&sigpipe);
        sigaddset(&sigpipe, SIGPIPE);
        while (::sigtimedwait(&sigpipe, nullptr, &now) == SIGPIPE) {
        }
        ::sigaction(SIGPIPE, &action_, nullptr);
        ::pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
        JournalTest::TearDown();
    }

  private:
    sigset_t mask_;
    struct sigaction action_;
};

bool sigpipe_pending() {
    sigset_t pending;
    return ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
}

// gtest leaves SIGPIPE at its default, so a signal that got through would end
// the whole test program here.
TEST_P(JournalSigpipeTest, ReaderLeavingMidSaveIsAnOrdinaryFailure) {
    const SignalCase& c = GetParam();
    ASSERT_NE(::signal(SIGPIPE, c.ignored ? SIG_IGN : SIG_DFL), SIG_ERR);
    sigset_t sigpipe;
    sigemptyset(&sigpipe);
    sigaddset(&sigpipe, SIGPIPE);
    ASSERT_EQ(::pthread_sigmask(c.blocked ? SIG_BLOCK : SIG_UNBLOCK, &sigpipe, nullptr), 0);
    if (c.already_pending) {
        ASSERT_EQ(::raise(SIGPIPE), 0);
    }
    sigset_t mask_before;
    ::pthread_sigmask(SIG_SETMASK, nullptr, &mask_before);

    ASSERT_EQ(::mkfifo("pipe", 0600), 0) << std::strerror(errno);
    const int reader = ::open("pipe", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0) << std::strerror(errno);
    // Holds the FIFO open for writing, so that the reader waits for the save's
    // first bytes rather than meeting the end of the file.
    const int holder = ::open("pipe", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0) << std::strerror(errno);
    ASSERT_EQ(::fcntl(reader, F_SETFL, 0), 0);
    std::thread leaving_reader([reader] {
        char first;
        EXPECT_EQ(::read(reader, &first, 1), 1);
        ::close(reader);
    });
    try {
        append_reading("pipe", std::string(4 << 20, 'Q'), "I");  // more than a pipe holds
        ADD_FAILURE() << "the save was reported as done";
    } catch (const JournalError& error) {
        EXPECT_EQ(
            error.what(),
            "Could not save to \"pipe\": The program reading from it stopped reading. Part of the reading was written"s);
    }
    leaving_reader.join();
    ::close(holder);

    sigset_t mask_after;
    ::pthread_sigmask(SIG_SETMASK, nullptr, &mask_after);
    EXPECT_EQ(sigismember(&mask_after, SIGPIPE), sigismember(&mask_before, SIGPIPE));
    EXPECT_EQ(sigpipe_pending(), c.already_pending);
    struct sigaction action;
    ::sigaction(SIGPIPE, nullptr, &action);
    EXPECT_EQ(action.sa_handler, c.ignored ? SIG_IGN : SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(Callers, JournalSigpipeTest,
                         ::testing::Values(SignalCase{"Default", false, false, false},
                                           SignalCase{"Blocked", true, false, false},
                                           SignalCase{"Ignored", false, true, false},
                                           SignalCase{"BlockedWithOnePending", true, false, true}),
                         [](const ::testing::TestParamInfo<SignalCase>& info) {
                             return info.param.label;
                         });

// A real disk that fills in the middle of a record: a tmpfs of 64 KiB
// mounted at "small", which only root may do.
class JournalSmallDiskTest : public JournalTest {
  protected:
    void SetUp() override {
        JournalTest::SetUp();
        if (::geteuid() != 0) {
            GTEST_SKIP() << "only root can mount the small disk";
        }
        fs::create_directory("small");
        if (::mount("veldrim-test", "small", "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                    "size=64k,mode=0700") != 0) {
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        }
        mounted_ = true;
    }

    void TearDown() override {
        if (mounted_) {
            EXPECT_EQ(::umount2("small", MNT_DETACH), 0) << std::strerror(errno);
        }
        JournalTest::TearDown();
    }

  private:
    bool mounted_ = false;
};

TEST_F(JournalSmallDiskTest, RecordThatDoesNotFitLeavesTheJournalAsItWas) {
    const std::string journal = "Old?\r\n\r\n" + accented(20'000) + "\r\n.";
    ASSERT_EQ(journal.size(), 40'011u);
    write_file("small/save.txt", journal);
    try {
        append_reading("small/save.txt", accented(20'000), "I");
        ADD_FAILURE() << "the save was reported as done";
    } catch (const JournalError& error) {
        EXPECT_EQ(error.reason(),
                  "The disk is full. The reading was not saved, and the file is "
                  "unchanged");
    }
    expect_bytes("small/save.txt", journal);
    EXPECT_EQ(names_in("small"), std::vector<fs::path>{"save.txt"});

    // A record that fits begins right after the journal's last byte.
    append_reading("small/save.txt", "Q", "I");
    expect_bytes("small/save.txt", journal + "Q\r\n\r\nI\r\n");
}

TEST_F(JournalSmallDiskTest, NewFileOnAFullDiskIsNotLeftBehind) {
    const std::string filler((64 << 10) + 1, 'x');
    write_file("small/filler", filler);  // as much of it as fits
    const std::string filled = read_file("small/filler");
    ASSERT_LT(filled.size(), filler.size()) << "the disk did not fill";
    try {
        append_reading("small/new.txt", "Q", "I");
        ADD_FAILURE() << "the save was reported as done";
    } catch (const JournalError& error) {
        EXPECT_EQ(error.reason(),
                  "The disk is full. The reading was not saved, and no file was left "
                  "behind");
    }
    EXPECT_EQ(names_in("small"), std::vector<fs::path>{"filler"});
    expect_bytes("small/filler", filled);
}

// How a child process that ran `body` ended, and what it wrote to its pipe.
struct ChildEnd {
    int status = 0;
    std::string said;
};

ChildEnd run_in_child(const std::function<std::string()>& body) {
    int out[2];
    if (::pipe(out) != 0) {
        return {-1, std::strerror(errno)};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(out[0]);
        const std::string said = body();
        const bool written = ::write(out[1], said.data(), said.size()) == ssize_t(said.size());
        ::_exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    ::close(out[1]);
    ChildEnd end;
    end.said = drain(out[0], std::string::npos);
    ::close(out[0]);
    if (pid < 0 || ::waitpid(pid, &end.status, 0) != pid) {
        return {-1, "fork or waitpid failed"};
    }
    return end;
}

struct SizeLimitCase {
    const char* label;
    std::optional<std::string> before;  // none: no file yet
    rlim_t limit;                       // bytes a file may reach
    std::string reason;
    std::optional<std::string> file_holds;  // afterwards; none: no file
};

constexpr const char* kOldRecord = "Old?\r\n\r\nOld\r\n";  // 13 bytes
constexpr const char* kSizeLimit = "The file would pass this system's file-size limit";

// A file-size limit (ulimit -f, LimitFSIZE) that the record would pass: the
// system raises SIGXFSZ, which by default ends the program, and fails the
// write. The program lives on and the journal is as it was. Each case runs
// in a child, whose limit goes with it.
TEST_F(JournalTest, FileSizeLimitIsAnOrdinaryFailure) {
    const SizeLimitCase cases[] = {
        {"already at the limit", kOldRecord, 13, kSizeLimit, kOldRecord},
        {"part of the record fits", kOldRecord, 18,
         kSizeLimit + ". The reading was not saved, and the file is unchanged"s, kOldRecord},
        {"a new file, nothing fits", std::nullopt, 0,
         kSizeLimit + ". The reading was not saved, and no file was left behind"s, std::nullopt},
        {"a new file, part fits", std::nullopt, 5,
         kSizeLimit + ". The reading was not saved, and no file was left behind"s, std::nullopt},
    };
    for (const SizeLimitCase& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove("save.txt");
        if (c.before) {
            write_file("save.txt", *c.before);
        }
        const ChildEnd end = run_in_child([&c]() -> std::string {
            const rlimit limit{c.limit, c.limit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0 || ::signal(SIGXFSZ, SIG_DFL) == SIG_ERR) {
                return "(no limit set)";
            }
            try {
                append_reading("save.txt", "Question", "I");
            } catch (const JournalError& error) {
                return error.reason();
            }
            return "(saved)";
        });
        EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == EXIT_SUCCESS)
            << "the child ended with status " << end.status;
        EXPECT_EQ(end.said, c.reason);
        if (c.file_holds) {
            EXPECT_EQ(read_file("save.txt"), *c.file_holds);
        } else {
            EXPECT_FALSE(fs::exists("save.txt"));
        }
    }
}

std::uintmax_t size_or_zero(const fs::path& file) {
    std::error_code unused;
    const std::uintmax_t size = fs::file_size(file, unused);
    return size == static_cast<std::uintmax_t>(-1) ? 0 : size;
}

// A logout, a shutdown or a Ctrl+C while a large record is being written
// still ends the program, but only once the record is whole. The signal is
// sent to the program once the file has begun to grow, so the save is under
// way; with another thread that does not block it, as a toolkit's own, the
// system may hand it to that thread instead.
TEST_F(JournalTest, EndingSignalWaitsForTheRecordToBeWhole) {
    const std::string question(16 << 20, 'Q');
    const std::string record = question + "\r\n\r\n" + "I\r\n";
    for (const bool other_thread : {false, true}) {
        for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
            SCOPED_TRACE(std::string(::strsignal(signal)) +
                         (other_thread ? ", another thread" : ""));
            write_file("save.txt", kOldRecord);
            const pid_t pid = ::fork();
            if (pid == 0) {
                // Never outlives the test, nor waits for ever: a hung child
                // ends by SIGALRM, which fails the test by name.
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                ::alarm(30);
                sigset_t just_this;
                sigemptyset(&just_this);
                sigaddset(&just_this, signal);
                ::signal(signal, SIG_DFL);
                ::pthread_sigmask(SIG_UNBLOCK, &just_this, nullptr);
                if (other_thread) {
                    std::thread([] {
                        for (;;) {
                            ::pause();
                        }
                    }).detach();
                }
                try {
                    append_reading("save.txt", question, "I");
                } catch (...) {
                    ::_exit(EXIT_FAILURE);
                }
                for (;;) {
                    ::pause();  // for a signal that came after the save
                }
            }
            ASSERT_GT(pid, 0) << std::strerror(errno);
            int status = 0;
            pid_t ended = 0;
            while (size_or_zero("save.txt") <= std::strlen(kOldRecord) &&
                   (ended = ::waitpid(pid, &status, WNOHANG)) == 0) {
                std::this_thread::yield();
            }
            if (ended == 0) {
                ::kill(pid, signal);
                ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            }
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
                << "the child ended with status " << status;
            expect_bytes("save.txt", kOldRecord + record);
        }
    }
}

[[noreturn]] void append_records(int writer, int gate) {
    // Every writer waits here until all exist, so that they append at once.
    char unused;
    while (::read(gate, &unused, 1) < 0 && errno == EINTR) {
    }
    try {
        append_records_of(writer);
    } catch (...) {
        ::_exit(EXIT_FAILURE);
    }
    ::_exit(EXIT_SUCCESS);
}

constexpr int kWriters = 8;

TEST_F(JournalTest, ConcurrentProcessesNeverInterleave) {
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0) << std::strerror(errno);
    std::vector<pid_t> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(gate[1]);
            append_records(writer, gate[0]);
        }
        if (pid < 0) {
            break;
        }
        writers.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);  // end of file on the gate: all writers start
    for (const pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)
            << "a writer ended with status " << status;
    }
    ASSERT_EQ(writers.size(), static_cast<std::size_t>(kWriters)) << "fork failed";

    expect_whole_records(read_file("shared.txt"), kWriters);
}

}  // namespace
}  // namespace veldrim
