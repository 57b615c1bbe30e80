#include "ui/handlers.h"

#include <new>
#include <string>

#include "engine/reading_composer.h"
#include "engine/reference_table.h"
#include "journal/journal_file.h"
#include "ui/texts.h"

namespace veldrim {

using layout::Box;

void Handlers::run(layout::Handler handler) {
    switch (handler) {
        case layout::Handler::None:
            return;
        case layout::Handler::Search:
            return search_Click();
        case layout::Handler::Save:
            return sv_Click();
        case layout::Handler::WhatIsThis:
            return wh_Click();
        case layout::Handler::Register:
            return reg_Click();
    }
}

void Handlers::op_Click(short Index) { current_category_ = kCategories[Index - 1]; }

void Handlers::search_Click() {
    const Reading reading = compose_reading(draw_reference(), current_category_);
    face_.set_text(Box::selected, reading.name);
    face_.set_text(Box::interp, reading.interpretation);
}

namespace {

// The report of a failed save, or nothing when there is no memory to make it.
std::string failure_report(const JournalError& error) noexcept {
    try {
        return texts::save_failure_text(error.file_name(), error.reason());
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace

// A failed save changes nothing in the window and only reports, whatever
// failed, so that no text typed is ever lost with the program.
void Handlers::sv_Click() {
    std::string report;
    try {
        const std::string name = face_.text(Box::sav);
        const std::u8string name_u8(name.begin(), name.end());
        append_reading(std::filesystem::path(name_u8), face_.text(Box::quest),
                       face_.text(Box::interp));
        return;
    } catch (const JournalError& error) {
        report = failure_report(error);
    } catch (const std::bad_alloc&) {
    }
    face_.show_message({texts::kCaption, report.empty() ? texts::kSaveFailedForMemory : report,
                        Message::Kind::Warning});
}

void Handlers::wh_Click() { face_.show_message({texts::kWhatIsThisTitle, texts::kWhatIsThisText}); }

void Handlers::reg_Click() {
    const std::string text = texts::register_text();
    face_.show_message({texts::kRegisterTitle, text});
}

}  // namespace veldrim
