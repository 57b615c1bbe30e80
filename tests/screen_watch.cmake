# Watching an X server's screen from outside (XDamage on the root window): for
# the session tests and the start-up benchmark.
include_guard(GLOBAL)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB_DAMAGE REQUIRED IMPORTED_TARGET xcb xcb-damage)
add_library(veldrim_screen_watch STATIC ${CMAKE_CURRENT_LIST_DIR}/screen_watch.cpp)
veldrim_include_root(veldrim_screen_watch tests/screen_watch.h)
target_link_libraries(veldrim_screen_watch PRIVATE PkgConfig::XCB_DAMAGE)
