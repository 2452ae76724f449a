# embed_text(target name files...): the files, one after another, as a C++ string literal that the
# target's sources get with `#include <name.inc>`.
function(embed_text target name)
    set(text "")
    foreach(file ${ARGN})
        file(READ ${file} content)
        string(APPEND text "${content}\n")
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})

    set(folder ${CMAKE_CURRENT_BINARY_DIR}/embedded)
    file(CONFIGURE OUTPUT ${folder}/${name}.inc CONTENT "R\"embedded(@text@)embedded\"\n" @ONLY)
    target_include_directories(${target} PRIVATE ${folder})
endfunction()
