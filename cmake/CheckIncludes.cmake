# Fails when a file under FOLDER includes a project header from outside the ALLOWED folders
# ("platform|engine|..."), and touches STAMP otherwise.

file(GLOB_RECURSE files ${FOLDER}/*.h ${FOLDER}/*.cpp)
foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "^#include \"(${ALLOWED})/")
    if(includes)
        message(FATAL_ERROR "${file}: ${includes}\nThis folder may include only from: ${ALLOWED}")
    endif()
endforeach()
file(TOUCH ${STAMP})
