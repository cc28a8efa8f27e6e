# Run by cpack once the files are staged: the package depends on the packages of the libraries that its programs and
# libraries link, as dpkg-shlibdeps finds them. Its own libraries it finds by their run path.
set(staged ${CPACK_TEMPORARY_DIRECTORY})
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${staged} ${staged}/*)
set(binaries "")
foreach(file IN LISTS files)
    file(READ ${staged}/${file} magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        list(APPEND binaries ./${file})
    endif()
endforeach()
if(NOT binaries)
    message(FATAL_ERROR "No program or library is staged in ${staged}")
endif()

# dpkg-shlibdeps wants a source package's control file, and finds the package's own root by its DEBIAN folder.
file(WRITE ${staged}/debian/control "")
file(MAKE_DIRECTORY ${staged}/DEBIAN)
execute_process(COMMAND dpkg-shlibdeps -O ${binaries}
    WORKING_DIRECTORY ${staged}
    OUTPUT_VARIABLE found
    ERROR_VARIABLE complaints
    RESULT_VARIABLE failed)
file(REMOVE_RECURSE ${staged}/debian ${staged}/DEBIAN)
# It finds no version in the names of the private libraries, which are no package's, and says so for each.
if(failed)
    message(FATAL_ERROR "dpkg-shlibdeps failed: ${complaints}")
endif()
if(NOT found MATCHES "shlibs:Depends=([^\n]+)")
    message(FATAL_ERROR "dpkg-shlibdeps named no dependency: ${found}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
