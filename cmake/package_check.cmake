# cmake -DBUILD=<build folder> -P package_check.cmake: makes the package as `cpack` does, in a folder of its own, and
# fails when lintian finds an error or a warning in it.
set(folder ${BUILD}/package_check)
file(REMOVE_RECURSE ${folder})
execute_process(COMMAND cpack --config ${BUILD}/CPackConfig.cmake -B ${folder}
    OUTPUT_VARIABLE made ERROR_VARIABLE made RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cpack failed:\n${made}")
endif()
file(GLOB package ${folder}/*.deb)
execute_process(COMMAND lintian --fail-on error,warning --info ${package} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "lintian finds errors or warnings in ${package}")
endif()
file(REMOVE_RECURSE ${folder})
