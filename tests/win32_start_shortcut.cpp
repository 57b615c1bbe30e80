// Starts the program a shortcut (.lnk) names, in the folder the shortcut
// names as its working folder, as the Start menu and Explorer do; prints
// "working folder: FOLDER" first and waits for the program to end.
// Usage: win32_start_shortcut SHORTCUT.lnk; exits with the program's status.
#include <objbase.h>
#include <shlobj.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "windows/win32_text.h"

namespace {

int fail(const char* what) {
    std::fprintf(stderr, "win32_start_shortcut: %s\n", what);
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        return fail("usage: win32_start_shortcut SHORTCUT.lnk");
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))) ||
        FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) ||
        FAILED(file->Load(veldrim::to_wide(argv[1]).c_str(), STGM_READ))) {
        return fail("cannot read the shortcut");
    }
    wchar_t target[MAX_PATH] = {}, folder[MAX_PATH] = {};
    link->GetPath(target, MAX_PATH, nullptr, 0);
    link->GetWorkingDirectory(folder, MAX_PATH);
    std::printf("working folder: %s\n", veldrim::to_utf8(folder).c_str());
    std::fflush(stdout);

    std::wstring command_line = L"\"" + std::wstring(target) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(target, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder[0] ? folder : nullptr, &startup, &process)) {
        return fail("cannot start the shortcut's program");
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    return static_cast<int>(status);
}
