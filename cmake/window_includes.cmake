# cmake -DROOT=<source dir> -DLIST=<file of sources> -DSTAMP=<file> -P window_includes.cmake
# Fails when one of the sources in LIST includes a header from a windows/ folder; otherwise touches STAMP.
file(STRINGS ${LIST} sources)
set(offenders "")
foreach(source IN LISTS sources)
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*/windows/[^\"]*\"")
    foreach(line IN LISTS includes)
        string(STRIP "${line}" line)
        string(APPEND offenders "\n  ${source}: ${line}")
    endforeach()
endforeach()
if(offenders)
    message(FATAL_ERROR "Only windows speak: these files outside a windows/ folder include a window's header. Return an "
                        "outcome and let the window that calls them tell it (or list the file, with its reason, in "
                        "cmake/speakers.cmake).${offenders}")
endif()
file(TOUCH ${STAMP})
