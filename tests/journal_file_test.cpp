#include "journal/journal_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace veldrim {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write_file(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

long open_descriptor_count() {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
}

// Each test runs in a fresh working directory of its own, so bare file names
// land there and nothing is left behind.
class JournalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "veldrim-journal-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        dir_ = pattern;
        fs::current_path(dir_);
    }

    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }

  private:
    fs::path dir_;
    fs::path previous_;
};

struct BytesCase {
    const char* label;
    std::optional<std::string> before;  // none: the file does not exist yet
    std::string question;
    std::string interpretation;
    std::string after;
};

TEST_F(JournalTest, AppendsExactBytes) {
    const BytesCase cases[] = {
        {"new file", std::nullopt, "Will I travel?", "KEYWORDS FOR MARS\r\nAction\r\n",
         "Will I travel?\r\n\r\nKEYWORDS FOR MARS\r\nAction\r\n\r\n"},
        {"after a line break", "Old?\r\n\r\nOld\r\n", "Q", "I",
         "Old?\r\n\r\nOld\r\nQ\r\n\r\nI\r\n"},
        {"after a last line with no break", "odd \0\xff\n bytes"s, "Q", "I",
         "odd \0\xff\n bytesQ\r\n\r\nI\r\n"s},
        {"both empty", std::nullopt, "", "", "\r\n\r\n\r\n"},
        {"empty question", std::nullopt, "", "I", "\r\n\r\nI\r\n"},
        {"empty interpretation", std::nullopt, "Q", "", "Q\r\n\r\n\r\n"},
        {"line breaks inside", std::nullopt, "one\r\ntwo", "\r\nA\r\n\r\nB\n\r",
         "one\r\ntwo\r\n\r\n\r\nA\r\n\r\nB\n\r\r\n"},
        {"8-bit bytes and NUL", std::nullopt, "caf\xe9?", "\0\xff\x80"s,
         "caf\xe9?\r\n\r\n\0\xff\x80\r\n"s},
    };
    const long descriptors = open_descriptor_count();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const BytesCase& c = cases[i];
        SCOPED_TRACE(c.label);
        const fs::path file = "journal" + std::to_string(i) + ".txt";
        if (c.before) {
            write_file(file, *c.before);
        }
        append_reading(file, c.question, c.interpretation);
        EXPECT_EQ(read_file(file), c.after);
    }
    EXPECT_EQ(open_descriptor_count(), descriptors);
}

TEST_F(JournalTest, TwoSavesInARowGiveTwoIdenticalRecords) {
    append_reading("save.txt", "Q?", "KEYWORDS FOR LEO\r\n");
    append_reading("save.txt", "Q?", "KEYWORDS FOR LEO\r\n");
    EXPECT_EQ(read_file("save.txt"),
              "Q?\r\n\r\nKEYWORDS FOR LEO\r\n\r\nQ?\r\n\r\nKEYWORDS FOR LEO\r\n\r\n");
}

TEST_F(JournalTest, NameIsUsedAsTypedInTheWorkingDirectory) {
    append_reading("journal", "Q", "I");
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
        entries.push_back(entry.path().filename());
    }
    EXPECT_EQ(entries, std::vector<fs::path>{"journal"});
}

// A writer that kept the file open would carry on into the moved file.
TEST_F(JournalTest, EachSaveOpensTheFileAfresh) {
    append_reading("save.txt", "first", "I");
    fs::rename("save.txt", "moved.txt");
    append_reading("save.txt", "second", "I");
    EXPECT_EQ(read_file("moved.txt"), "first\r\n\r\nI\r\n");
    EXPECT_EQ(read_file("save.txt"), "second\r\n\r\nI\r\n");
}

TEST_F(JournalTest, MultiMegabyteQuestionArrivesWhole) {
    std::string question(8 << 20, '\0');
    for (std::size_t i = 0; i < question.size(); ++i) {
        question[i] = static_cast<char>(i % 251);  // a lost or repeated block shows
    }
    append_reading("big.txt", question, "I");
    const std::string expected = question + "\r\n\r\nI\r\n";
    const std::string contents = read_file("big.txt");
    EXPECT_EQ(contents.size(), expected.size());
    EXPECT_TRUE(contents == expected);
}

// Neither a pipe nor /dev/null can be flushed to storage; the save still counts.
TEST_F(JournalTest, SavesToSpecialFiles) {
    ASSERT_EQ(::mkfifo("pipe", 0600), 0) << std::strerror(errno);
    // Opened first and without blocking, so that the save finds a reader.
    const int reader = ::open("pipe", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0) << std::strerror(errno);
    EXPECT_NO_THROW(append_reading("pipe", "Q", "I"));
    char received[64] = {};
    const ssize_t size = ::read(reader, received, sizeof received);
    ::close(reader);
    EXPECT_EQ(std::string(received, size > 0 ? size : 0), "Q\r\n\r\nI\r\n");

    EXPECT_NO_THROW(append_reading("/dev/null", "Q", "I"));
}

struct FaultCase {
    const char* label;
    const char* file;
    const char* reason;
    bool needs_non_root;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.label; }

// The scene each failing save meets: a directory and a read-only journal.
class JournalFaultTest : public JournalTest, public ::testing::WithParamInterface<FaultCase> {
  protected:
    void SetUp() override {
        JournalTest::SetUp();
        fs::create_directory("folder");
        write_file("folder/inside.txt", "kept\r\n");
        write_file("locked.txt", "Old?\r\n\r\nOld\r\n");
        fs::permissions("locked.txt",
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
};

// Everything a failed save could have touched: the working directory's tree
// and the named file itself.
std::map<std::string, std::string> snapshot(const fs::path& file) {
    std::map<std::string, std::string> state;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
        state[entry.path().string()] = entry.is_directory() ? "(directory)" : read_file(entry);
    }
    std::error_code unused;
    if (fs::is_regular_file(file, unused)) {
        state[file.string()] = read_file(file);
    }
    return state;
}

TEST_P(JournalFaultTest, ReportsTheReasonAndChangesNothing) {
    const FaultCase& c = GetParam();
    if (c.needs_non_root && ::geteuid() == 0) {
        GTEST_SKIP() << "root may write to a file whatever its mode";
    }
    const auto before = snapshot(c.file);
    const long descriptors = open_descriptor_count();
    try {
        append_reading(c.file, "Q", "I");
        ADD_FAILURE() << "the save to \"" << c.file << "\" was reported as done";
    } catch (const JournalError& error) {
        EXPECT_EQ(error.what(), "Could not save to \""s + c.file + "\": " + c.reason);
    }
    EXPECT_EQ(open_descriptor_count(), descriptors);
    EXPECT_EQ(snapshot(c.file), before);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, JournalFaultTest,
    ::testing::Values(
        FaultCase{"EmptyName", "", "No such file or directory", false},
        FaultCase{"Directory", "folder", "Is a directory", false},
        FaultCase{"MissingDirectory", "no/such/dir/save.txt", "No such file or directory", false},
        // Read-only to root as well.
        FaultCase{"KernelSetting", "/proc/sys/kernel/osrelease", "Permission denied", false},
        FaultCase{"ReadOnlyFile", "locked.txt", "Permission denied", true},
        FaultCase{"FullDisk", "/dev/full", "No space left on device", false}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.label; });

constexpr int kWriters = 8;
constexpr int kRecordsEach = 200;

struct Texts {
    std::string question;
    std::string interpretation;
};

// Distinct texts of several kilobytes, so that a record split by another
// writer's bytes cannot pass for a whole one.
Texts texts_of(int writer, int number) {
    const std::string tag = std::to_string(writer) + "/" + std::to_string(number);
    return {"record " + tag + " " + std::string(2048 + number, static_cast<char>('a' + writer)),
            std::string(4096, static_cast<char>('A' + writer)) + " end of " + tag};
}

std::string record_of(int writer, int number) {
    const Texts texts = texts_of(writer, number);
    return texts.question + "\r\n\r\n" + texts.interpretation + "\r\n";
}

[[noreturn]] void append_records(int writer, int gate) {
    // Every writer waits here until all exist, so that they append at once.
    char unused;
    while (::read(gate, &unused, 1) < 0 && errno == EINTR) {
    }
    try {
        for (int number = 0; number < kRecordsEach; ++number) {
            const Texts texts = texts_of(writer, number);
            append_reading("shared.txt", texts.question, texts.interpretation);
        }
    } catch (...) {
        ::_exit(EXIT_FAILURE);
    }
    ::_exit(EXIT_SUCCESS);
}

TEST_F(JournalTest, ConcurrentWritersNeverInterleave) {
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

    // Each writer's records must follow one another whole and in its own order.
    const std::string contents = read_file("shared.txt");
    std::vector<int> done(kWriters, 0);
    for (std::size_t at = 0; at < contents.size();) {
        bool whole = false;
        for (int writer = 0; writer < kWriters && !whole; ++writer) {
            if (done[writer] == kRecordsEach) {
                continue;
            }
            const std::string expected = record_of(writer, done[writer]);
            if (contents.compare(at, expected.size(), expected) == 0) {
                at += expected.size();
                ++done[writer];
                whole = true;
            }
        }
        ASSERT_TRUE(whole) << "no whole record begins at byte " << at;
    }
    for (int writer = 0; writer < kWriters; ++writer) {
        EXPECT_EQ(done[writer], kRecordsEach) << "writer " << writer;
    }
}

}  // namespace
}  // namespace veldrim
