# The art bake (docs/art.md): Assets/Art becomes the atlases, and the fonts are copied beside them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(BakeLibraries REQUIRED IMPORTED_TARGET librsvg-2.0 harfbuzz libpng pugixml fmt zlib)

# The bake runs during the build, so it is optimised and free of sanitizers in every preset.
file(GLOB bake_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/bake/*.cpp")
list(FILTER bake_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(baking STATIC ${bake_sources})
target_include_directories(baking PUBLIC "${PROJECT_SOURCE_DIR}")
target_link_libraries(baking PRIVATE PkgConfig::BakeLibraries)
target_compile_options(baking PRIVATE -O1 -g0 -fno-sanitize=all)

add_executable(glimmerpot-bake "${PROJECT_SOURCE_DIR}/tools/bake/main.cpp")
target_link_libraries(glimmerpot-bake PRIVATE baking)
target_compile_options(glimmerpot-bake PRIVATE -g0 -fno-sanitize=all)
target_link_options(glimmerpot-bake PRIVATE -fno-sanitize=all)

block()
    set(art_dir "${PROJECT_SOURCE_DIR}/Assets/Art")
    set(font_dir "${GLIMMERPOT_SHARE_DIR}/fonts")
    set(cache_dir "$ENV{HOME}/.cache/glimmerpot")
    if(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
        set(cache_dir "$ENV{XDG_CACHE_HOME}/glimmerpot")
    endif()

    set(font_names Lato.ttf LatoBold.ttf Spartan.otf Slab.otf Lobster.otf)
    set(font_files Lato-Black.ttf Lato-Bold.ttf LeagueSpartan-Black.otf RobotoSlab-Bold.otf lobster.otf)
    file(MAKE_DIRECTORY "${font_dir}")
    foreach(name file IN ZIP_LISTS font_names font_files)
        find_file(font_${name} ${file} PATHS /usr/share/fonts REQUIRED NO_CACHE
            PATH_SUFFIXES truetype/lato opentype/league-spartan opentype/roboto/slab opentype/lobster)
        configure_file("${font_${name}}" "${font_dir}/${name}" COPYONLY)
    endforeach()

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/package-lock.json")
    file(MD5 "${PROJECT_SOURCE_DIR}/package-lock.json" lock_digest)
    set(icon_dir "${cache_dir}/icons-${lock_digest}")

    set(bake "$<TARGET_FILE:glimmerpot-bake>" --art "${art_dir}" --fonts "${font_dir}" --cache "${cache_dir}"
        --icons "${icon_dir}/node_modules/@iconify-json")
    file(GLOB_RECURSE sheets CONFIGURE_DEPENDS "${art_dir}/*.svg")
    add_custom_command(
        OUTPUT art.stamp
        COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}" "-DICON_DIR=${icon_dir}"
            -P "${CMAKE_CURRENT_LIST_DIR}/InstallIcons.cmake"
        COMMAND ${bake} --output "${GLIMMERPOT_SHARE_DIR}/atlas"
        COMMAND "${CMAKE_COMMAND}" -E touch art.stamp
        DEPENDS glimmerpot-bake ${sheets}
        COMMENT "Baking the art"
        VERBATIM)
    add_custom_target(art DEPENDS art.stamp)
    add_dependencies(assets art)

    list(JOIN bake "' '" bake_line)
    file(GENERATE OUTPUT "$<TARGET_FILE_DIR:glimmerpot-bake>/preview-art"
        CONTENT "#!/bin/sh\nexec '${bake_line}' --preview \"$@\"\n"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endblock()
