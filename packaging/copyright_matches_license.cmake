# Fails unless the machine-readable copyright file names LICENSE's holder and
# holds its licence text, as the format writes a text: on indented lines, " ."
# for an empty one.
# Usage: cmake -DLICENSE=... -DCOPYRIGHT=... -P copyright_matches_license.cmake
file(READ "${LICENSE}" license)
if(NOT license MATCHES "Copyright \\(c\\) ([0-9]+ [^\n]+)\n")
    message(FATAL_ERROR "${LICENSE} has no line \"Copyright (c) YEAR HOLDER\"")
endif()
set(holder "${CMAKE_MATCH_1}")
string(FIND "${license}" "Permission is hereby granted" text_start)
if(text_start EQUAL -1)
    message(FATAL_ERROR "${LICENSE} does not hold the MIT (Expat) licence text")
endif()
string(SUBSTRING "${license}" ${text_start} -1 text)
string(STRIP "${text}" text)
string(REPLACE "\n\n" "\n.\n" text "${text}")
string(REPLACE "\n" "\n " text " ${text}")

file(READ "${COPYRIGHT}" copyright)
string(FIND "${copyright}" "\nFiles: *\nCopyright: ${holder}\nLicense: Expat\n${text}\n" found)
if(found EQUAL -1)
    message(FATAL_ERROR "${COPYRIGHT} does not give \"Files: *\" to ${holder} under the Expat "
                        "licence with the text of ${LICENSE}")
endif()
