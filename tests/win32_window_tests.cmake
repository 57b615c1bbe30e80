# The Win32 window under wine, in the session that check-windows.sh runs in
# (its own prefix, fonts and virtual desktop).

# The real window, created in the test program and driven by messages.
add_library(win32_window_cases OBJECT win32_window_test.cpp)
# The tests look at the window with the calls of Windows 10 as well.
target_compile_definitions(win32_window_cases PRIVATE _WIN32_WINNT=0x0A00 WINVER=0x0A00)
# comctl32 for the subclass that clicks an option as Windows does.
target_link_libraries(win32_window_cases PUBLIC veldrim_front_end journal_test_support
                                                GTest::gtest_main comctl32)
add_executable(win32_window_tests)
# Each program takes the resources itself: the window's icon and manifest.
target_link_libraries(win32_window_tests PRIVATE win32_window_cases veldrim_resources)
# As Windows 10 and 11, which take the program's manifest at its word only
# where it names them.
add_test(NAME win32_window_tests
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine_as_windows.sh win10 wine
            $<TARGET_FILE:win32_window_tests>)
set_tests_properties(win32_window_tests PROPERTIES LABELS gui)

# The program itself in wine's virtual desktop, driven by synthetic keys.
add_test(NAME wine_keyboard_session
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine_keyboard_session_test.sh
            $<TARGET_FILE:veldrim> $<TARGET_FILE:journal_record_check>
            $<TARGET_FILE:find_window> ${CMAKE_CURRENT_BINARY_DIR}/wine_keyboard_session.png)
set_tests_properties(wine_keyboard_session PROPERTIES TIMEOUT 90)
set_tests_properties(wine_keyboard_session PROPERTIES LABELS session)

# Windows of two tests in one desktop would take each other's focus, and the
# density is the whole desktop's.
set_tests_properties(win32_window_tests wine_keyboard_session PROPERTIES
    RESOURCE_LOCK wine_desktop)

# The same checks on screens of 120, 144 and 192 dots per inch (125, 150 and
# 200 %).
foreach(dpi 120 144 192)
    add_test(NAME win32_window_tests_at_${dpi}_dpi
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine_at_dpi.sh ${dpi}
                wine $<TARGET_FILE:win32_window_tests>)
    set_tests_properties(win32_window_tests_at_${dpi}_dpi PROPERTIES
        # The density took, and every case passed.
        PASS_REGULAR_EXPRESSION "has ${dpi} dots per inch.*\\[  PASSED  \\]"
        FAIL_REGULAR_EXPRESSION "FAILED"
        RESOURCE_LOCK wine_desktop
        LABELS gui)
endforeach()

# On a screen too small for the window at 192 dots per inch: the frame keeps
# to the screen and the client area scrolls.
add_test(NAME win32_window_tests_at_192_dpi_on_1024x768
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine_at_dpi.sh 192
            ${CMAKE_CURRENT_SOURCE_DIR}/wine_on_desktop.sh 1024x768
            $<TARGET_FILE:win32_window_tests>)
set_tests_properties(win32_window_tests_at_192_dpi_on_1024x768 PROPERTIES
    PASS_REGULAR_EXPRESSION "has 192 dots per inch.*work area 1024x768.*\\[  PASSED  \\]"
    FAIL_REGULAR_EXPRESSION "FAILED"
    RESOURCE_LOCK wine_desktop
    LABELS gui)

# The program's file would start on Windows 7 SP1: read on the build machine.
add_test(NAME win32_windows7_imports
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/win32_windows7_imports_test.sh $<TARGET_FILE:veldrim>
            ${CMAKE_CURRENT_SOURCE_DIR}/win32_windows7_imports.txt)
set_tests_properties(win32_windows7_imports PROPERTIES LABELS package)

# The same cases with the window as on Windows 7 SP1, in a wine that says it
# is Windows 7, on a desktop of 144 dots per inch: the window takes the
# desktop's one density.
add_executable(win32_window_tests_as_windows_7 win32_as_windows_7.cpp)
target_link_libraries(win32_window_tests_as_windows_7 PRIVATE win32_window_cases
                                                              veldrim_resources)
add_test(NAME win32_window_tests_as_windows_7
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine_at_dpi.sh 144
            ${CMAKE_CURRENT_SOURCE_DIR}/wine_as_windows.sh win7
            wine $<TARGET_FILE:win32_window_tests_as_windows_7>)
set_tests_properties(win32_window_tests_as_windows_7 PROPERTIES
    PASS_REGULAR_EXPRESSION "has 144 dots per inch.*\\[  PASSED  \\]"
    FAIL_REGULAR_EXPRESSION "FAILED"
    RESOURCE_LOCK wine_desktop
    LABELS gui)

# For check-windows.sh: starts the program as the Start menu entry does.
add_executable(win32_start_shortcut win32_start_shortcut.cpp)
target_link_libraries(win32_start_shortcut PRIVATE veldrim_win32_text ole32 uuid)
