# The AppStream data as software centres read it: clean to appstreamcli's
# strictest checks; its keywords those of the desktop entry, and its latest
# release the project's version.
# Usage: cmake -DAPPSTREAMCLI=... -DMETAINFO=... -DDESKTOP_ENTRY=... -DVERSION=...
#              -P check_metainfo.cmake
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --strict --pedantic ${METAINFO}
    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR report MATCHES "(^|\n)[EWIP]: ")
    message(FATAL_ERROR "appstreamcli finds fault with the metainfo:\n${report}")
endif()

file(READ ${METAINFO} metainfo)
string(REGEX MATCHALL "<keyword>[^<]*</keyword>" keywords "${metainfo}")
list(TRANSFORM keywords REPLACE "</?keyword>" "")
file(READ ${DESKTOP_ENTRY} entry)
if(NOT entry MATCHES "\nKeywords=([^\n]*);\n")
    message(FATAL_ERROR "The desktop entry has no Keywords")
endif()
set(entry_keywords "${CMAKE_MATCH_1}")
if(NOT keywords STREQUAL entry_keywords)
    message(FATAL_ERROR "The metainfo's keywords (${keywords}) are not the desktop entry's "
                        "(${entry_keywords})")
endif()

if(NOT metainfo MATCHES "<release version=\"([^\"]*)\"")
    message(FATAL_ERROR "The metainfo names no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "The metainfo's latest release is ${CMAKE_MATCH_1}, the project's "
                        "version ${VERSION}")
endif()
