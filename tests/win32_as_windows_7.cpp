// Linked into a second build of the window's tests: every case runs with the
// window as it runs on Windows 7 SP1, without the density calls of Windows
// 10, at the one density of the desktop. Fails on any other Windows version.
#include <gtest/gtest.h>
#include <windows.h>

#include <iostream>

#include "ui/win32/screen_density.h"

namespace {

// The version the system says it is, which no manifest changes.
OSVERSIONINFOW system_version() {
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    using RtlGetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
    const auto get = reinterpret_cast<RtlGetVersion>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
    if (get) {
        get(&version);
    }
    return version;
}

class AsOnWindows7 : public testing::Environment {
  public:
    void SetUp() override {
        veldrim::win32::newer_density_calls() = {};
        const OSVERSIONINFOW version = system_version();
        std::cout << "without the density calls of Windows 10, on Windows "
                  << version.dwMajorVersion << "." << version.dwMinorVersion << "\n";
        ASSERT_EQ(version.dwMajorVersion * 10 + version.dwMinorVersion, 61u)
            << "the system is not Windows 7";
    }
};

[[maybe_unused]] testing::Environment* const as_on_windows_7 =
    testing::AddGlobalTestEnvironment(new AsOnWindows7);

}  // namespace
