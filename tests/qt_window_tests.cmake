# The Qt window, driven offscreen, on real X servers with two window managers
# and on two Wayland compositors; and the format check.
find_package(Qt6 REQUIRED COMPONENTS Test)

add_executable(main_window_tests main_window_test.cpp)
set_target_properties(main_window_tests PROPERTIES AUTOMOC ON)
target_link_libraries(main_window_tests PRIVATE veldrim_front_end Qt6::Test)
add_test(NAME main_window_tests COMMAND main_window_tests)
set_tests_properties(main_window_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
set_tests_properties(main_window_tests PROPERTIES LABELS gui)
# The program's style, in a process of its own that nothing else has loaded
# plugins into.
add_executable(quiet_style_tests quiet_style_test.cpp)
set_target_properties(quiet_style_tests PROPERTIES AUTOMOC ON)
target_link_libraries(quiet_style_tests PRIVATE veldrim_front_end Qt6::Test)
add_test(NAME quiet_style_tests COMMAND quiet_style_tests)
set_tests_properties(quiet_style_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    LABELS gui)

# High-density screens: the same checks at Qt's scale factors, on a screen
# large enough to hold the scaled window.
foreach(scale 1.25 1.5 2)
    add_test(NAME main_window_tests_at_${scale} COMMAND main_window_tests)
    set_tests_properties(main_window_tests_at_${scale} PROPERTIES ENVIRONMENT
        "QT_SCALE_FACTOR=${scale};QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/offscreen-screen.json")
    set_tests_properties(main_window_tests_at_${scale} PROPERTIES LABELS gui)
endforeach()

# Placing itself offscreen, maximized and restored, at scale factors 1 and 2.
add_executable(window_placement_tests window_placement_test.cpp)
set_target_properties(window_placement_tests PROPERTIES AUTOMOC ON)
target_link_libraries(window_placement_tests PRIVATE veldrim_front_end Qt6::Test)
foreach(scale 1 2)
    add_test(NAME window_placement_tests_at_${scale} COMMAND window_placement_tests)
    set_tests_properties(window_placement_tests_at_${scale} PROPERTIES ENVIRONMENT
        "QT_SCALE_FACTOR=${scale};QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/offscreen-screen.json")
    set_tests_properties(window_placement_tests_at_${scale} PROPERTIES LABELS gui)
endforeach()

# The default font at the sizes of several desktops' dialog fonts; pictures
# of the window with each in the build tree.
add_executable(default_font_tests default_font_test.cpp)
set_target_properties(default_font_tests PROPERTIES AUTOMOC ON)
target_link_libraries(default_font_tests PRIVATE veldrim_front_end Qt6::Test)
add_test(NAME default_font_tests COMMAND default_font_tests)
set_tests_properties(default_font_tests PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;VELDRIM_SCREENSHOT_DIR=${CMAKE_CURRENT_BINARY_DIR}")
set_tests_properties(default_font_tests PROPERTIES LABELS gui)

# The option buttons' boxes, for the mouse and for assistive tools.
add_executable(option_buttons_tests option_buttons_test.cpp)
set_target_properties(option_buttons_tests PROPERTIES AUTOMOC ON)
target_link_libraries(option_buttons_tests PRIVATE veldrim_front_end Qt6::Test)
add_test(NAME option_buttons_tests COMMAND option_buttons_tests)
set_tests_properties(option_buttons_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
set_tests_properties(option_buttons_tests PROPERTIES LABELS gui)

# A real X server with a real window manager, driven by synthetic key presses,
# under openbox, metacity, KDE's KWin, XFCE's xfwm4 and i3, which tiles.
foreach(wm openbox metacity kwin_x11 xfwm4 i3)
    add_test(NAME keyboard_session_${wm}
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-session.sh --wm ${wm}
                ${CMAKE_CURRENT_SOURCE_DIR}/keyboard_session_test.sh
                $<TARGET_FILE:veldrim> $<TARGET_FILE:journal_record_check>
                ${CMAKE_CURRENT_BINARY_DIR}/keyboard_session_${wm}.png)
    set_tests_properties(keyboard_session_${wm} PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77)
    set_tests_properties(keyboard_session_${wm} PROPERTIES LABELS session)
endforeach()

# Pastes into the real window while the clipboard has no owner, an owner
# that left, or one of text, on a fresh X server.
add_test(NAME paste_session
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-session.sh
            ${CMAKE_CURRENT_SOURCE_DIR}/paste_session_test.sh $<TARGET_FILE:veldrim>)
set_tests_properties(paste_session PROPERTIES TIMEOUT 90 SKIP_RETURN_CODE 77 LABELS session)

# Half a minute of random input against the real window, from a printed seed.
add_test(NAME random_input_session
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-session.sh
            ${CMAKE_CURRENT_SOURCE_DIR}/random_input_session_test.sh $<TARGET_FILE:veldrim>
            $<TARGET_FILE:whole_records_check>)
set_tests_properties(random_input_session PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77
    LABELS session)

# Wayland compositors, which alone place and size a window: weston with its
# desktop shell and panel, mutter, KWin, and sway, which tiles the window
# (1280x1024 less its title bar and borders), each headless at 1280x1024.
add_executable(wayland_window_tests wayland_window_test.cpp)
set_target_properties(wayland_window_tests PROPERTIES AUTOMOC ON)
target_link_libraries(wayland_window_tests PRIVATE veldrim_front_end Qt6::Test)
foreach(session "weston;1280x992" "mutter;1280x1024" "kwin_wayland;1280x1024"
                "sway;1276x997;tiled")
    list(GET session 0 compositor)
    list(GET session 1 maximized_size)
    add_test(NAME wayland_session_${compositor}
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/wayland-session.sh ${compositor}
                $<TARGET_FILE:wayland_window_tests>)
    set_tests_properties(wayland_session_${compositor} PROPERTIES TIMEOUT 60
        SKIP_RETURN_CODE 77 ENVIRONMENT "VELDRIM_MAXIMIZED_SIZE=${maximized_size}")
    set_tests_properties(wayland_session_${compositor} PROPERTIES LABELS session)
    list(LENGTH session fields)
    if(fields GREATER 2)
        set_property(TEST wayland_session_${compositor} APPEND PROPERTY ENVIRONMENT
            "VELDRIM_TILED=1")
    endif()
    if(VELDRIM_SANITIZE)
        # The graphics drivers the Wayland platform loads are unloaded again
        # before the leak check runs, so their leftovers cannot be told apart
        # from the program's; the same window code is leak-checked offscreen
        # and on X11 in this build.
        set_property(TEST wayland_session_${compositor} APPEND PROPERTY ENVIRONMENT
            "ASAN_OPTIONS=detect_leaks=0")
    endif()
endforeach()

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
    set_tests_properties(clang_format PROPERTIES LABELS unit)
endif()
