# What the game loads: assets/ and the system's fonts, gathered beside the executables.

set(resources ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${resources}/fonts)

# Links, so that a picture drawn anew shows without a build.
file(GLOB assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
foreach(asset ${assets})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${asset} ${resources}/${asset} SYMBOLIC)
endforeach()

# add_font(package file): a font of a Debian package, with that package's licence.
function(add_font package file)
    file(GLOB_RECURSE found /usr/share/fonts/${file})
    if(NOT found)
        message(FATAL_ERROR "The font ${file} is missing: install the package ${package}.")
    endif()
    list(GET found 0 font)
    configure_file(${font} ${resources}/fonts/${file} COPYONLY)
    configure_file(/usr/share/doc/${package}/copyright ${resources}/fonts/${package}.txt COPYONLY)
endfunction()

add_font(fonts-dosis Dosis-Bold.otf)
add_font(fonts-roboto-slab RobotoSlab-Bold.otf)
add_font(fonts-yanone-kaffeesatz YanoneKaffeesatz-Medium.otf)
