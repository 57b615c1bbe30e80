# Read by CPack before it makes each download. The strip of veldrim.exe as it
# is installed writes the link time anew, from SOURCE_DATE_EPOCH when set:
# the source's date, as veldrim.exe was linked with.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_VELDRIM_SOURCE_DATE_EPOCH})
