# The Win32 window under wine, in the session that check-windows.sh runs in
# (its own prefix, fonts and virtual desktop).

# The real window, created in the test program and driven by messages.
add_executable(win32_window_tests win32_window_test.cpp)
target_link_libraries(win32_window_tests PRIVATE veldrim_front_end veldrim_resources
                                                 journal_test_support GTest::gtest_main)
add_test(NAME win32_window_tests COMMAND win32_window_tests)
set_tests_properties(win32_window_tests PROPERTIES LABELS gui)

# The program itself in wine's virtual desktop, driven by synthetic keys.
add_test(NAME wine_keyboard_session
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine_keyboard_session_test.sh
            $<TARGET_FILE:veldrim> $<TARGET_FILE:journal_record_check>
            ${CMAKE_CURRENT_BINARY_DIR}/wine_keyboard_session.png)
set_tests_properties(wine_keyboard_session PROPERTIES TIMEOUT 90)
set_tests_properties(wine_keyboard_session PROPERTIES LABELS session)

# Windows of two tests in one desktop would take each other's focus, and the
# density is the whole desktop's.
set_tests_properties(win32_window_tests wine_keyboard_session PROPERTIES
    RESOURCE_LOCK wine_desktop)

# The same checks on a screen of 144 dots per inch (150 %).
add_test(NAME win32_window_tests_at_144_dpi
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine_at_dpi.sh 144 $<TARGET_FILE:win32_window_tests>)
set_tests_properties(win32_window_tests_at_144_dpi PROPERTIES
    # The density took, and every case passed.
    PASS_REGULAR_EXPRESSION "has 144 dots per inch(.|\n)*\\[  PASSED  \\]"
    FAIL_REGULAR_EXPRESSION "FAILED"
    RESOURCE_LOCK wine_desktop)
set_tests_properties(win32_window_tests_at_144_dpi PROPERTIES LABELS gui)
