#include "journal/journal_core.h"

#include <algorithm>

#include "journal/journal_record.h"

namespace veldrim {
namespace {

// Where this save's bytes went, so that a failed save can take them out
// again.
class RecordPlace {
  public:
    RecordPlace(JournalCalls& calls, bool created) : calls_(calls), created_(created) {}

    // After each write that took `bytes`.
    void wrote(std::size_t bytes) {
        const std::optional<std::uint64_t> after =
            traceable_ ? calls_.end_after(bytes) : std::nullopt;
        if (!after || *after < bytes) {
            traceable_ = false;
        } else if (written_ == 0) {
            start_ = *after - bytes;
        } else if (*after - bytes != end_) {
            traceable_ = false;  // another program's append came between two parts
        }
        end_ = after.value_or(0);
        written_ += bytes;
    }

    // Takes this save's bytes out of the file again, and its file away when
    // the save created it. Only while the file still ends where this save's
    // last write left it: whatever follows is another program's. (An append
    // landing between that look and the cut, microseconds apart, would be
    // lost; the systems offer no cut that checks the end itself.) Gives what
    // is left.
    Leftover undo() {
        const Leftover failed = written_ == 0 ? Leftover::Nothing : Leftover::Part;
        if (!traceable_ || (written_ == 0 && !created_)) {
            return failed;
        }
        const std::optional<std::uint64_t> size = calls_.size();
        if (!size || *size != end_) {
            return failed;
        }
        const bool whole_file = created_ && start_ == 0;
        if (whole_file && calls_.remove()) {
            return Leftover::Removed;
        }
        if (written_ == 0) {
            return Leftover::LeftEmpty;  // created, and could not be removed
        }
        if (!calls_.cut(start_)) {
            return Leftover::Part;
        }
        if (whole_file) {
            return Leftover::LeftEmpty;
        }
        // A file the save created, which another program wrote to before the
        // record: it now holds that program's text alone, no longer nothing.
        return created_ ? Leftover::TakenOut : Leftover::Restored;
    }

  private:
    JournalCalls& calls_;
    bool created_;
    bool traceable_ = true;  // until a write's place cannot be told
    std::uint64_t written_ = 0;
    std::uint64_t start_ = 0;  // where the first written byte went
    std::uint64_t end_ = 0;    // just after the last one
};

// The parts less the empty ones at their head.
std::span<std::string_view> unwritten(std::span<std::string_view> parts) {
    while (!parts.empty() && parts.front().empty()) {
        parts = parts.subspan(1);
    }
    return parts;
}

// Writes all of `parts`; gives why it could not, or nothing.
std::string write_all(JournalCalls& calls, std::span<std::string_view> parts, RecordPlace& place,
                      const Deadline& deadline) {
    for (parts = unwritten(parts); !parts.empty(); parts = unwritten(parts)) {
        std::string problem;
        std::size_t written = calls.write(parts, deadline, problem);
        if (written == 0) {
            return problem.empty() ? std::string(reasons::kNothingWritten) : problem;
        }
        place.wrote(written);
        for (std::string_view& part : parts) {
            const std::size_t taken = std::min(written, part.size());
            part.remove_prefix(taken);
            written -= taken;
        }
    }
    return {};
}

}  // namespace

std::string save_record(JournalCalls& calls, std::span<std::string_view> parts,
                        std::chrono::milliseconds patience) {
    bool created = false;
    if (std::string problem = calls.open(created); !problem.empty()) {
        return problem;
    }
    RecordPlace place(calls, created);
    const Deadline deadline{std::chrono::steady_clock::now() + patience, patience};
    std::string problem = write_all(calls, parts, place, deadline);
    // A flush that fails leaves it unknown whether the record reached
    // storage, though the file shows it whole: it is cut off like a short
    // write's part, so that the report holds and saving again gives one
    // record, not two.
    if (problem.empty()) {
        problem = calls.flush();
    }
    if (!problem.empty()) {
        return reasons::with_leftover(problem, place.undo());
    }
    // After the flush there is nothing left to cut through the file that
    // close has released.
    if (std::string closing = calls.close(); !closing.empty()) {
        return reasons::with_leftover(closing, Leftover::Unknown);
    }
    return {};
}

std::string trailing_separator_reason(char separator, NameKind bare) {
    switch (bare) {
        case NameKind::Missing:
            return reasons::no_such_folder(separator);
        case NameKind::Other:
            return reasons::separator_after_a_file(separator);
        case NameKind::Folder:
        case NameKind::Unknown:
            break;
    }
    return {};
}

}  // namespace veldrim
