# The Qt window, driven offscreen, on real X servers under several window
# managers and on several Wayland compositors; and the format check.
find_package(Qt6 REQUIRED COMPONENTS Test)

# A Qt Test program over the window.
function(veldrim_qt_test_program name source)
    add_executable(${name} ${source})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE veldrim_front_end Qt6::Test)
endfunction()

# Runs PROGRAM offscreen as the test NAME. With SCALE, at that Qt scale factor
# on a screen large enough to hold the scaled window; ENVIRONMENT adds to the
# test's variables.
function(veldrim_offscreen_test name program)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "SCALE" "ENVIRONMENT")
    if(DEFINED arg_SCALE)
        set(environment "QT_SCALE_FACTOR=${arg_SCALE}"
            "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/offscreen-screen.json")
    else()
        set(environment "QT_QPA_PLATFORM=offscreen")
    endif()
    list(APPEND environment ${arg_ENVIRONMENT})
    add_test(NAME ${name} COMMAND ${program})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" LABELS gui)
endfunction()

veldrim_qt_test_program(main_window_tests main_window_test.cpp)
veldrim_offscreen_test(main_window_tests main_window_tests)
# High-density screens: the same checks at Qt's scale factors.
foreach(scale 1.25 1.5 2)
    veldrim_offscreen_test(main_window_tests_at_${scale} main_window_tests SCALE ${scale})
endforeach()

# The program's style, in a process of its own that nothing else has loaded
# plugins into.
veldrim_qt_test_program(quiet_style_tests quiet_style_test.cpp)
veldrim_offscreen_test(quiet_style_tests quiet_style_tests)

# Placing itself offscreen, maximized and restored, at scale factors 1 and 2.
veldrim_qt_test_program(window_placement_tests window_placement_test.cpp)
foreach(scale 1 2)
    veldrim_offscreen_test(window_placement_tests_at_${scale} window_placement_tests SCALE ${scale})
endforeach()
# And on a screen too small for the client area.
add_test(NAME window_placement_tests_on_a_small_screen COMMAND window_placement_tests)
set_tests_properties(window_placement_tests_on_a_small_screen PROPERTIES LABELS gui ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/offscreen-small-screen.json")

# The default font at the sizes of several desktops' dialog fonts; pictures
# of the window with each in the build tree.
veldrim_qt_test_program(default_font_tests default_font_test.cpp)
veldrim_offscreen_test(default_font_tests default_font_tests
    ENVIRONMENT "VELDRIM_SCREENSHOT_DIR=${CMAKE_CURRENT_BINARY_DIR}")

# The option buttons' boxes, for the mouse and for assistive tools.
veldrim_qt_test_program(option_buttons_tests option_buttons_test.cpp)
veldrim_offscreen_test(option_buttons_tests option_buttons_tests)

# The boxes' edges and the option circles in dark and high-contrast palettes,
# under Qt's own styles; pictures of each in the build tree.
veldrim_qt_test_program(visible_edges_tests visible_edges_test.cpp)
foreach(style Fusion Windows)
    veldrim_offscreen_test(visible_edges_tests_${style} visible_edges_tests
        ENVIRONMENT "QT_STYLE_OVERRIDE=${style}" "VELDRIM_SCREENSHOT_DIR=${CMAKE_CURRENT_BINARY_DIR}")
endforeach()

# What the window draws on the screen as it opens, watched from outside.
include(screen_watch.cmake)
add_executable(screen_updates screen_updates.cpp)
target_link_libraries(screen_updates PRIVATE veldrim_screen_watch)

# A real X server with a real window manager, driven by synthetic key presses,
# under each manager that scripts/window-managers names.
set(window_managers_table ${PROJECT_SOURCE_DIR}/scripts/window-managers)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${window_managers_table})
file(STRINGS ${window_managers_table} window_managers REGEX "^[^#|]+\\|")
list(TRANSFORM window_managers REPLACE "\\|.*" "")
foreach(wm ${window_managers})
    add_test(NAME keyboard_session_${wm}
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-session.sh --wm ${wm}
                ${CMAKE_CURRENT_SOURCE_DIR}/keyboard_session_test.sh
                $<TARGET_FILE:veldrim> $<TARGET_FILE:journal_record_check>
                ${CMAKE_CURRENT_BINARY_DIR}/keyboard_session_${wm}.png
                $<TARGET_FILE:screen_updates>)
    set_tests_properties(keyboard_session_${wm} PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77)
    set_tests_properties(keyboard_session_${wm} PROPERTIES LABELS session)
endforeach()

# Two monitors side by side: the window opens on the one the pointer is on.
foreach(wm openbox metacity)
    add_test(NAME monitors_session_${wm}
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-session.sh --wm ${wm} --screen 2560x1024
                --monitors 2 ${CMAKE_CURRENT_SOURCE_DIR}/monitors_session_test.sh
                $<TARGET_FILE:veldrim>)
    set_tests_properties(monitors_session_${wm} PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77
        LABELS session)
endforeach()

# Screens too small for the window at a large scale.
foreach(wm openbox metacity)
    foreach(screen "1280x800;2" "1024x768;1.75")
        list(GET screen 0 size)
        list(GET screen 1 scale)
        add_test(NAME small_screen_session_${wm}_${size}
            COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-session.sh --wm ${wm} --screen ${size}
                    ${CMAKE_CURRENT_SOURCE_DIR}/small_screen_session_test.sh
                    $<TARGET_FILE:veldrim> ${scale})
        set_tests_properties(small_screen_session_${wm}_${size} PROPERTIES TIMEOUT 60
            SKIP_RETURN_CODE 77 LABELS session)
    endforeach()
endforeach()

# A bare X server, where no manager answers the window; a picture of it in the
# build tree.
add_test(NAME no_manager_session
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-session.sh --wm none
            ${CMAKE_CURRENT_SOURCE_DIR}/no_manager_session_test.sh $<TARGET_FILE:veldrim>
            ${CMAKE_CURRENT_BINARY_DIR}/no_manager_session.png)
set_tests_properties(no_manager_session PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77 LABELS session)

# Pastes into the real window while the clipboard has no owner, an owner
# that left, or one of text, on a fresh X server.
add_test(NAME paste_session
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-session.sh
            ${CMAKE_CURRENT_SOURCE_DIR}/paste_session_test.sh $<TARGET_FILE:veldrim>)
set_tests_properties(paste_session PROPERTIES TIMEOUT 90 SKIP_RETURN_CODE 77 LABELS session)

# Another client destroys a message box, then the main window, on a fresh X
# server; a picture of the window after the box went in the build tree.
add_test(NAME outside_destruction_session
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-session.sh
            ${CMAKE_CURRENT_SOURCE_DIR}/outside_destruction_session_test.sh $<TARGET_FILE:veldrim>
            ${CMAKE_CURRENT_BINARY_DIR}/outside_destruction_session.png)
set_tests_properties(outside_destruction_session PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77
    LABELS session)

# The Orca screen reader, private to a fresh X server, speaks the window's
# question box and the name of each reference drawn by keyboard.
add_test(NAME screen_reader_session
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-session.sh
            ${CMAKE_CURRENT_SOURCE_DIR}/screen_reader_session_test.sh $<TARGET_FILE:veldrim>
            $<TARGET_FILE:journal_record_check>)
set_tests_properties(screen_reader_session PROPERTIES TIMEOUT 90 SKIP_RETURN_CODE 77
    LABELS session)

# Half a minute of random input against the real window, from a printed seed.
add_test(NAME random_input_session
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-session.sh
            ${CMAKE_CURRENT_SOURCE_DIR}/random_input_session_test.sh $<TARGET_FILE:veldrim>
            $<TARGET_FILE:whole_records_check>)
# In the C locale, as a plain container has it: the script sets the UTF-8
# locale that its typing needs itself.
set_tests_properties(random_input_session PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77
    ENVIRONMENT LC_ALL=C LABELS session)

# Wayland compositors, which alone place and size a window: weston with its
# desktop shell and panel, mutter, KWin, and sway, which tiles the window
# (1280x1024 less its title bar and borders) or, by a user's rule, floats it,
# each headless at 1280x1024. Each further field sets VELDRIM_<FIELD> for the
# test; headless weston has no keyboard.
veldrim_qt_test_program(wayland_window_tests wayland_window_test.cpp)
foreach(session "weston;1280x992;no_keyboard" "mutter;1280x1024" "kwin_wayland;1280x1024"
                "sway;1276x997;tiled" "sway-floating;none;floating")
    list(GET session 0 compositor)
    list(GET session 1 maximized_size)
    add_test(NAME wayland_session_${compositor}
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/wayland-session.sh ${compositor}
                $<TARGET_FILE:wayland_window_tests>)
    set_tests_properties(wayland_session_${compositor} PROPERTIES TIMEOUT 60
        SKIP_RETURN_CODE 77 ENVIRONMENT "VELDRIM_MAXIMIZED_SIZE=${maximized_size}")
    set_tests_properties(wayland_session_${compositor} PROPERTIES LABELS session)
    set(flags ${session})
    list(REMOVE_AT flags 0 1)
    foreach(flag IN LISTS flags)
        string(TOUPPER ${flag} flag)
        set_property(TEST wayland_session_${compositor} APPEND PROPERTY ENVIRONMENT
            "VELDRIM_${flag}=1")
    endforeach()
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
        ${PROJECT_SOURCE_DIR}/ui/*.[ch]* ${PROJECT_SOURCE_DIR}/windows/*.[ch]*
        ${PROJECT_SOURCE_DIR}/app/*.[ch]*
        ${PROJECT_SOURCE_DIR}/tests/*.[ch]* ${PROJECT_SOURCE_DIR}/benchmarks/*.[ch]*
        ${PROJECT_SOURCE_DIR}/packaging/*.[ch]*)
    list(FILTER formatted_sources INCLUDE REGEX "\\.(cpp|h)$")
    add_test(NAME clang_format COMMAND ${CLANG_FORMAT} --dry-run --Werror ${formatted_sources})
    set_tests_properties(clang_format PROPERTIES LABELS unit)
endif()
