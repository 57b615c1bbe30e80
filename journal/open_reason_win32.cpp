#include "journal/open_reason_win32.h"

#include <windows.h>

#include <algorithm>
#include <string_view>

#include "journal/error_words.h"
#include "journal/journal_core.h"
#include "journal/journal_record.h"
#include "windows/win32_text.h"

namespace veldrim {
namespace {

constexpr std::wstring_view kDevices[] = {L"CON", L"PRN", L"AUX", L"NUL"};
// Each followed by one digit: 1 to 9, or the superscripts one, two and three.
constexpr std::wstring_view kNumberedDevices[] = {L"COM", L"LPT"};
constexpr std::wstring_view kDeviceDigits = L"123456789\u00b9\u00b2\u00b3";

wchar_t upper(wchar_t c) { return c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c; }

bool same_letters(std::wstring_view typed, std::wstring_view device) {
    return typed.size() == device.size() &&
           std::equal(typed.begin(), typed.end(), device.begin(),
                      [](wchar_t a, wchar_t b) { return upper(a) == b; });
}

bool is_device(std::wstring_view base) {
    for (const std::wstring_view device : kDevices) {
        if (same_letters(base, device)) {
            return true;
        }
    }
    for (const std::wstring_view device : kNumberedDevices) {
        if (base.size() == device.size() + 1 &&
            same_letters(base.substr(0, device.size()), device) &&
            kDeviceDigits.find(base.back()) != std::wstring_view::npos) {
            return true;
        }
    }
    return false;
}

bool is_letter(wchar_t c) { return upper(c) >= L'A' && upper(c) <= L'Z'; }

// Where a drive's colon may stand: "C:..." or "\\?\C:..." (and "\\.\C:...").
std::size_t drive_colon_at(std::wstring_view name) {
    const std::size_t prefix = name.starts_with(L"\\\\?\\") || name.starts_with(L"\\\\.\\") ? 4 : 0;
    return name.size() > prefix + 1 && is_letter(name[prefix]) ? prefix + 1
                                                               : std::wstring_view::npos;
}

// The last part of the name up to its first dot, without the trailing
// spaces that Windows drops: what it compares with the device names.
std::wstring_view device_part(std::wstring_view name) {
    std::wstring_view part = name.substr(name.find_last_of(L"\\/:") + 1);
    part = part.substr(0, part.find(L'.'));
    while (!part.empty() && part.back() == L' ') {
        part.remove_suffix(1);
    }
    return part;
}

constexpr std::string_view kTooLong = "The name is too long for Windows";

// Longer than MAX_PATH in all, or a part longer than a file system holds.
bool longer_than_windows_takes(const std::filesystem::path& file) {
    constexpr std::size_t kLongestPart = 255;
    const std::wstring_view name = file.native();
    for (std::size_t start = 0; start < name.size();) {
        const std::size_t end = std::min(name.find_first_of(L"\\/", start), name.size());
        if (end - start > kLongestPart) {
            return true;
        }
        start = end + 1;
    }
    return GetFullPathNameW(file.c_str(), 0, nullptr, nullptr) > MAX_PATH;
}

}  // namespace

std::string refused_name_reason(const std::filesystem::path& file) {
    const std::wstring_view name = file.native();
    const std::size_t colon = name.find(L':');
    if (colon != std::wstring_view::npos &&
        (colon != drive_colon_at(name) || name.find(L':', colon + 1) != std::wstring_view::npos)) {
        return "A \":\" anywhere but just after a drive letter names a hidden stream inside a "
               "file, which no folder window or editor shows";
    }
    if (const std::wstring_view part = device_part(name); is_device(part)) {
        std::wstring device(part);
        std::transform(device.begin(), device.end(), device.begin(), upper);
        return "Windows keeps the name " + to_utf8(device) +
               " for a device, with any extension, so the text would not reach a file";
    }
    return {};
}

std::string open_failure_reason(const std::filesystem::path& file, unsigned long code) {
    // A name too long is not always named as such: Windows without long paths
    // enabled may answer that the path is not found or the name not valid,
    // and wine that the file is not found.
    switch (code) {
        case ERROR_FILENAME_EXCED_RANGE:
            return std::string(kTooLong);
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
            if (longer_than_windows_takes(file)) {
                return std::string(kTooLong);
            }
            break;
    }
    // The system's answers for a name that ends in a separator, or names a
    // folder, speak of paths and access instead.
    const std::wstring& name = file.native();
    if (name.size() > 1 && (name.back() == L'\\' || name.back() == L'/')) {
        const std::wstring bare = name.substr(0, name.find_last_not_of(L"\\/") + 1);
        const DWORD kind = GetFileAttributesW(bare.c_str());
        const DWORD why = GetLastError();
        const NameKind bare_kind =
            kind != INVALID_FILE_ATTRIBUTES
                ? ((kind & FILE_ATTRIBUTE_DIRECTORY) != 0 ? NameKind::Folder : NameKind::Other)
            : why == ERROR_FILE_NOT_FOUND || why == ERROR_PATH_NOT_FOUND ? NameKind::Missing
                                                                         : NameKind::Unknown;
        if (std::string reason =
                trailing_separator_reason(static_cast<char>(name.back()), bare_kind);
            !reason.empty()) {
            return reason;
        }
    }
    if (const DWORD kind = GetFileAttributesW(file.c_str());
        kind != INVALID_FILE_ATTRIBUTES && (kind & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::string(reasons::kFolder);
    }
    const bool not_found =
        code == ERROR_PATH_NOT_FOUND || code == ERROR_FILE_NOT_FOUND || code == ERROR_INVALID_DRIVE;
    if (const std::size_t colon = drive_colon_at(name);
        not_found && colon != std::wstring_view::npos && name[colon] == L':') {
        const std::wstring root = name.substr(colon - 1, 2) + L"\\";
        if (GetDriveTypeW(root.c_str()) == DRIVE_NO_ROOT_DIR) {
            return "There is no drive " + std::string(1, char(upper(name[colon - 1]))) + ":";
        }
    }
    if (code == ERROR_INVALID_NAME) {
        if (const char refused = first_refused_by_drives(to_utf8(file.filename().native()));
            refused != '\0') {
            return reasons::refused_by_drive(refused);
        }
    }
    return error_words(code);
}

}  // namespace veldrim
