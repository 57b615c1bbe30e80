# The Qt window, driven offscreen and on real X servers, and the format check.
find_package(Qt6 REQUIRED COMPONENTS Test)

add_executable(main_window_tests main_window_test.cpp)
set_target_properties(main_window_tests PROPERTIES AUTOMOC ON)
target_link_libraries(main_window_tests PRIVATE veldrim_front_end Qt6::Test)
add_test(NAME main_window_tests COMMAND main_window_tests)
set_tests_properties(main_window_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
# High-density screens: the same checks at Qt's scale factors, on a screen
# large enough to hold the scaled window.
foreach(scale 1.25 1.5 2)
    add_test(NAME main_window_tests_at_${scale} COMMAND main_window_tests)
    set_tests_properties(main_window_tests_at_${scale} PROPERTIES ENVIRONMENT
        "QT_SCALE_FACTOR=${scale};QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/offscreen-screen.json")
endforeach()

# A real X server with a real window manager, driven by synthetic key presses.
add_executable(journal_record_check journal_record_check.cpp)
target_link_libraries(journal_record_check PRIVATE veldrim_engine)
add_test(NAME keyboard_session
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-session.sh
            ${CMAKE_CURRENT_SOURCE_DIR}/keyboard_session_test.sh
            $<TARGET_FILE:veldrim> $<TARGET_FILE:journal_record_check>
            ${CMAKE_CURRENT_BINARY_DIR}/keyboard_session.png)
set_tests_properties(keyboard_session PROPERTIES TIMEOUT 60)

# The sources stay as clang-format lays them out.
find_program(CLANG_FORMAT clang-format)
if(CLANG_FORMAT)
    file(GLOB_RECURSE formatted_sources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/engine/*.[ch]* ${PROJECT_SOURCE_DIR}/journal/*.[ch]*
        ${PROJECT_SOURCE_DIR}/ui/*.[ch]* ${PROJECT_SOURCE_DIR}/app/*.[ch]*
        ${PROJECT_SOURCE_DIR}/tests/*.[ch]* ${PROJECT_SOURCE_DIR}/benchmarks/*.[ch]*
        ${PROJECT_SOURCE_DIR}/packaging/*.[ch]*)
    list(FILTER formatted_sources INCLUDE REGEX "\\.(cpp|h)$")
    add_test(NAME clang_format COMMAND ${CLANG_FORMAT} --dry-run --Werror ${formatted_sources})
endif()
