/*
 * Runs one save of a reading for each table row while chosen file operations fail, and checks what
 * the user is told and what the file holds afterwards. The test sets up the starting file, arms
 * the row's plan around the save alone, and makes its checks on the file once the plan is
 * disarmed. The rows differ in two things that decide the outcome: whether a file was there
 * before, and how far the save got when it failed.
 */
#include "tests/journal_fault_cases.h"

#include <filesystem>

#include "journal/journal_file.h"

namespace veldrim {

using namespace std::string_literals;

// GoogleTest finds this by the argument's namespace, so it must stay in veldrim. A failing case is
// then shown by its label and not as raw bytes.
void PrintTo(const InjectedCase& c, std::ostream* out) { *out << c.label; }

// Starts from a plan that changes nothing, so a row states just what differs. The plain function
// pointer accepts lambdas as long as they capture nothing.
FaultPlan plan(void (*set)(FaultPlan&)) {
    FaultPlan f;
    set(f);
    return f;
}

void part_then_full(FaultPlan& f) {
    // Five bytes of the record are "Quest", the piece that turns up in the rows where it cannot be
    // taken back.
    f.write_limit = 5;
    f.write_failure = Failure::DiskFull;
}

namespace {

const std::string kNothingWritten = "The system wrote nothing and gave no reason";
const std::string kFull = kDiskFull;
const std::string kDiskError = "The disk reported an error while writing";
const std::string kSizeLimit = "The file would pass this system's file-size limit";
const std::string kOldAndRecord = kOld + std::string(kRecord);

}  // namespace

TEST_P(JournalInjectedFaultTest, ReportsTheFirstFailureAndLeavesTheFileAsItWas) {
    const InjectedCase& c = GetParam();
    if (c.before) {
        write_file("save.txt", *c.before);
    }
    // Counted before the save and compared after it, so a handle left open on a failure path is
    // noticed.
    const long handles = open_handle_count();
    std::optional<std::string> reason;
    std::optional<int> closes;
    {
        // Lives for this block alone: the plan is disarmed at its end, before the checks below
        // read the file with the real calls.
        const Armed armed(c.plan);
        try {
            append_reading("save.txt", "Question", "I");
        } catch (const JournalError& error) {
            // Copied out, as the error is gone after the handler. An exception of another type is
            // not caught here and fails the test.
            reason = error.what();
        }
        closes = journal_closes();
    }
    // An empty reason stands for a save that must succeed, so no error may have been thrown.
    if (c.reason.empty()) {
        EXPECT_EQ(reason, std::nullopt);
    } else {
        EXPECT_EQ(reason, "Could not save to \"save.txt\": " + c.reason);
    }
    // Close is never retried.
    if (closes) {
        EXPECT_EQ(*closes, 1);
    }
    EXPECT_EQ(open_handle_count(), handles);
    if (c.file_holds) {
        EXPECT_EQ(read_file("save.txt"), *c.file_holds);
    } else {
        EXPECT_FALSE(std::filesystem::exists("save.txt"));
    }
}

std::vector<InjectedCase> shared_fault_cases() {
    // Each row gives the label, the file before, the plan, the reason and the file after. For the
    // file, no value means that none exists, while "" means one that is there and empty. In the
    // first row the 15-byte record needs at least five writes of three bytes, and must still
    // arrive whole.
    return {
        {"ShortWrites", kOld, plan([](FaultPlan& f) { f.write_chunk = 3; }), "", kOldAndRecord},
        // Nothing was written to a file that was there: nothing to say about it.
        {"WriteTakesNothing", kOld, plan([](FaultPlan& f) { f.write_limit = 0; }), kNothingWritten,
         kOld},
        {"WriteTakesNothingOfANewFile", std::nullopt, plan([](FaultPlan& f) { f.write_limit = 0; }),
         kNothingWritten + kNoFile, std::nullopt},
        {"WriteStopsPartWay", kOld, plan([](FaultPlan& f) { f.write_limit = 5; }),
         kNothingWritten + kUnchanged, kOld},
        {"DiskFullAtOnce", kOld, plan([](FaultPlan& f) {
             f.write_limit = 0;
             f.write_failure = Failure::DiskFull;
         }),
         kFull, kOld},
        {"DiskFullAtOnceForANewFile", std::nullopt, plan([](FaultPlan& f) {
             // The save itself made this file, so it has to be removed again even though no byte
             // reached it, and the report says so.
             f.write_limit = 0;
             f.write_failure = Failure::DiskFull;
         }),
         kFull + kNoFile, std::nullopt},
        {"DiskFullPartWay", kOld, plan(part_then_full), kFull + kUnchanged, kOld},
        {"DiskFullPartWayIntoANewFile", std::nullopt, plan(part_then_full), kFull + kNoFile,
         std::nullopt},
        // An empty file that was there is the user's, and stays.
        {"WriteTakesNothingOfAnEmptyFile", "", plan([](FaultPlan& f) { f.write_limit = 0; }),
         kNothingWritten, ""},
        {"DiskFullPartWayIntoAnEmptyFile", "", plan(part_then_full), kFull + kUnchanged, ""},
        // Linux raises SIGXFSZ too, which would end the program.
        {"FileSizeLimitPartWay", kOld, plan([](FaultPlan& f) {
             f.write_limit = 5;
             f.write_failure = Failure::FileSizeLimit;
         }),
         kSizeLimit + kUnchanged, kOld},
        {"FileSizeLimitAtOnceForANewFile", std::nullopt, plan([](FaultPlan& f) {
             f.write_limit = 0;
             f.write_failure = Failure::FileSizeLimit;
         }),
         kSizeLimit + kNoFile, std::nullopt},
        // Cutting the record's part off would cut the other program's record.
        {"DiskFullWithAnotherProgramsAppendBetween", kOld, plan([](FaultPlan& f) {
             // The first write stores "Quest", the other program adds its line, and the next write
             // fails. The file then ends in "QuestOther", and neither part is taken away.
             part_then_full(f);
             f.other_between = "Other\r\n";
         }),
         kFull + kPart, kOld + "QuestOther\r\n"s},
        {"DiskFullWithAnotherProgramsAppendBetweenInANewFile", std::nullopt, plan([](FaultPlan& f) {
             // The file was new, but now holds another program's text, so it is not removed
             // either.
             part_then_full(f);
             f.other_between = "Other\r\n";
         }),
         kFull + kPart, "QuestOther\r\n"},
        {"DiskFullAndTheCutFails", kOld, plan([](FaultPlan& f) {
             part_then_full(f);
             f.cut_fails = true;
         }),
         kFull + kPart, kOld + "Quest"s},
        {"DiskFullAndTheNewFileCannotBeRemoved", std::nullopt, plan([](FaultPlan& f) {
             // The five bytes could still be cut off, so what stays behind is an empty file and
             // not "Quest".
             part_then_full(f);
             f.remove_fails = true;
         }),
         kFull + ". The reading was not saved; the file it made is left empty"s, ""},
        // The record is whole in the file but perhaps not in storage.
        {"FlushFails", kOld, plan([](FaultPlan& f) { f.flush_failure = Failure::DiskError; }),
         kDiskError + kUnchanged, kOld},
        {"FlushFailsForANewFile", std::nullopt,
         plan([](FaultPlan& f) { f.flush_failure = Failure::DiskError; }), kDiskError + kNoFile,
         std::nullopt},
        // Close comes after the flush stored the record, and leaves nothing to cut it through.
        {"CloseFails", kOld, plan([](FaultPlan& f) { f.close_failure = Failure::DiskFull; }),
         kFull + ". The reading may have been written all the same"s, kOldAndRecord},
        {"FlushAndCloseFail", kOld, plan([](FaultPlan& f) {
             // Two failures in one save: the report names the flush's disk error, which came
             // first, and not the full disk from the close. The record is cut off before the
             // close, so the old bytes are all that remain.
             f.flush_failure = Failure::DiskError;
             f.close_failure = Failure::DiskFull;
         }),
         kDiskError + kUnchanged, kOld},
        {"FlushAndCloseFailForANewFile", std::nullopt, plan([](FaultPlan& f) {
             f.flush_failure = Failure::DiskError;
             f.close_failure = Failure::DiskFull;
         }),
         kDiskError + kNoFile, std::nullopt},
    };
}

}  // namespace veldrim
