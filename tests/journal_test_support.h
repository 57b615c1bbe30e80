// What the journal's tests share on every platform.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace veldrim {

std::string read_file(const std::filesystem::path& file);
void write_file(const std::filesystem::path& file, const std::string& bytes);

// `characters` times "é" in UTF-8, two bytes each: a record cut at an odd
// byte shows.
std::string accented(std::size_t characters);

// Compares a file of tens of kilobytes with `expected` without printing both.
void expect_bytes(const std::filesystem::path& file, const std::string& expected);

// The names in `folder`, sorted.
std::vector<std::filesystem::path> names_in(const std::filesystem::path& folder);

// Descriptors (handles on Windows) the process holds: a save that leaks one shows.
long open_handle_count();

// Everything a failed save could have touched: the working directory's tree
// and the named file itself. Special files are named by kind, never read.
std::map<std::string, std::string> snapshot(const std::filesystem::path& file);

// What the failing saves of both platforms meet: a directory "folder" with a
// file inside, and a journal "locked.txt" of one record, which each platform
// makes read-only in its own way.
void make_failing_scene();

// Appends writer number `writer`'s records to "shared.txt", one after the
// other; each has texts of several kilobytes, unlike any other record's.
void append_records_of(int writer);

// Checks that `contents` holds the records of `writers` writers, each record
// whole and each writer's in its own order, and nothing else.
void expect_whole_records(const std::string& contents, int writers);

// Each test runs in a fresh working directory of its own, so bare file names
// land there and nothing is left behind.
class JournalTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

  private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

}  // namespace veldrim
