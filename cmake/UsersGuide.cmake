# The users' guide, the start of README.md up to its marker line, as the plain
# text file that the packages ship: the same text for Linux and Windows, with
# the pictures left out, code marks dropped and headings underlined.
set(VELDRIM_README ${PROJECT_SOURCE_DIR}/README.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELDRIM_README})

# Writes the guide to OUTPUT with the line ends NEWLINE_STYLE (LF or CRLF).
function(veldrim_users_guide output newline_style)
    file(READ ${VELDRIM_README} readme)
    string(FIND "${readme}" "\n<!-- The text above is the users' guide" end)
    if(end EQUAL -1)
        message(FATAL_ERROR "README.md has no line marking the end of the users' guide")
    endif()
    string(SUBSTRING "${readme}" 0 ${end} guide)
    string(REGEX REPLACE "!\\[[^]\n]*\\]\\([^)\n]*\\)\n\n" "" guide "${guide}")
    string(REPLACE "`" "" guide "${guide}")

    if(NOT guide MATCHES "^# ([^\n]+)\n")
        message(FATAL_ERROR "README.md does not start with its title")
    endif()
    set(title "${CMAKE_MATCH_1} ${PROJECT_VERSION}")
    string(LENGTH "${title}" length)
    string(REPEAT "=" ${length} rule)
    string(REGEX REPLACE "^# [^\n]+\n" "${title}\n${rule}\n" guide "${guide}")
    string(REGEX MATCHALL "\n## [^\n]+" headings "${guide}")
    foreach(heading IN LISTS headings)
        string(SUBSTRING "${heading}" 4 -1 heading_text)
        string(LENGTH "${heading_text}" length)
        string(REPEAT "-" ${length} rule)
        string(REPLACE "${heading}\n" "\n${heading_text}\n${rule}\n" guide "${guide}")
    endforeach()

    # Notepad before Windows 10 takes a text for UTF-8 only by its byte order
    # mark, and the guide holds characters beyond ASCII.
    if(newline_style STREQUAL "CRLF")
        string(ASCII 239 187 191 bom)
        string(PREPEND guide "${bom}")
    endif()
    file(CONFIGURE OUTPUT ${output} CONTENT "${guide}" @ONLY NEWLINE_STYLE ${newline_style})
endfunction()
