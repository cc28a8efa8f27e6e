# Makes "FOLDER/x.h" visible to the target and to whatever links it, and to nothing else: the target's include
# directory holds only a link to its own folder. That is what keeps a layer from including one above it.
function(zento_expose_folder target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# zento_embed(TARGET BASE SUBFOLDER...): compiles the files of BASE/SUBFOLDER in, as ":/SUBFOLDER/name".
function(zento_embed target base)
    foreach(subfolder IN LISTS ARGN)
        file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${base}/${subfolder}/*)
        if(files)
            qt_add_resources(${target} ${target}_${subfolder} PREFIX / BASE ${PROJECT_SOURCE_DIR}/${base} FILES ${files})
        endif()
    endforeach()
endfunction()

# zento_folder(TARGET FOLDER STATIC|SHARED LINKS <public>... USES <private>...): a library of everything in FOLDER.
function(zento_folder target folder kind)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "LINKS;USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} ${kind} ${sources})
    target_link_libraries(${target} PUBLIC ${arg_LINKS} PRIVATE ${arg_USES})
    target_precompile_headers(${target} REUSE_FROM qt_headers)
    # Otherwise moc would not look at a header that the glob has newly found.
    file(REMOVE ${PROJECT_BINARY_DIR}/${target}_autogen/timestamp)
    zento_expose_folder(${target} ${folder})
    zento_embed(${target} ${folder} icons)
    zento_keep_silent("${sources}")
    zento_guard_window_includes(${target} "${sources}")
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/speakers.cmake)

# Marks the sources of app/ that lie outside windows/ and are not on ZENTO_SPEAKING_SOURCES, so that the headers that
# show boxes and reach the main window refuse them.
function(zento_keep_silent sources)
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
        if(relative MATCHES "^app/.*\\.cpp$" AND NOT relative MATCHES "/windows/"
           AND NOT relative IN_LIST ZENTO_SPEAKING_SOURCES)
            set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS ZENTO_SILENT_SOURCE)
        endif()
    endforeach()
endfunction()

# Refuses to build `target` while one of its files outside windows/ and not on ZENTO_WINDOW_INCLUDERS includes a header
# from a windows/ folder.
function(zento_guard_window_includes target sources)
    set(guarded "")
    set(guarded_paths "")
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
        if(relative MATCHES "^app/" AND NOT relative MATCHES "/windows/" AND NOT relative IN_LIST ZENTO_WINDOW_INCLUDERS)
            list(APPEND guarded ${relative})
            list(APPEND guarded_paths ${source})
        endif()
    endforeach()
    if(NOT guarded)
        return()
    endif()
    set(guard_dir ${PROJECT_BINARY_DIR}/window_includes)
    list(JOIN guarded "\n" listed)
    file(CONFIGURE OUTPUT ${guard_dir}/${target}.list CONTENT "${listed}\n")
    add_custom_command(OUTPUT ${guard_dir}/${target}.checked
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DLIST=${guard_dir}/${target}.list
                -DSTAMP=${guard_dir}/${target}.checked -P ${PROJECT_SOURCE_DIR}/cmake/window_includes.cmake
        DEPENDS ${guarded_paths} ${guard_dir}/${target}.list ${PROJECT_SOURCE_DIR}/cmake/window_includes.cmake
        COMMENT "Checking that ${target} includes no window outside windows/" VERBATIM)
    add_custom_target(${target}_window_includes DEPENDS ${guard_dir}/${target}.checked)
    add_dependencies(${target} ${target}_window_includes)
endfunction()

function(zento_program target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE ${arg_LINKS})
    target_precompile_headers(${target} REUSE_FROM qt_headers)
endfunction()
