# One static library for each folder, found by globbing, so that adding a file needs no edit here.

# A library of every source under `folder` but its main.cpp, and of any further sources given.
function(zoo_library target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources} ${ARGN} ${ZOO_EMPTY_SOURCE})
    target_link_libraries(${target} PUBLIC zoo_common)
    target_precompile_headers(${target} REUSE_FROM zoo_precompiled)
    # A static library needs nothing of those below it until a program is linked.
    set_target_properties(${target} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()

# The library zoo_<name> of src/<name>, on top of the layers declared so far. Its build fails when
# one of its files includes from a layer above.
function(zoo_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;SOURCES")
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(layers ${ZOO_LAYERS} ${name})

    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
    set(check ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    set(stamp ${PROJECT_BINARY_DIR}/generated/${name}.checked)
    list(JOIN layers "|" allowed)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DALLOWED=${allowed} -DSTAMP=${stamp} -P ${check}
        DEPENDS ${files} ${check}
        COMMENT "Checking the includes of src/${name}"
        VERBATIM)

    zoo_library(zoo_${name} ${folder} ${arg_SOURCES} ${stamp})
    target_link_libraries(zoo_${name} PRIVATE ${arg_LINKS})
    if(ZOO_LAYERS)
        list(GET ZOO_LAYERS -1 below)
        target_link_libraries(zoo_${name} PUBLIC zoo_${below})
    endif()
    set(ZOO_LAYERS ${layers} PARENT_SCOPE)
endfunction()

function(zoo_program target main library)
    add_executable(${target} ${main})
    target_link_libraries(${target} PRIVATE ${library})
    target_precompile_headers(${target} REUSE_FROM zoo_precompiled)
endfunction()
