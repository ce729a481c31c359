set(GLIMMERPOT_COMMON_HEADERS
    <algorithm> <any> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
    <string_view> <unordered_map> <utility> <vector> <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

# add_layer(name FOLDERS ... [ONLY regex] [EXCEPT regex] [USES layers] [LIBRARIES targets] [OPTIMISED])
#
# Makes the target layer::name from the sources in the folders. All its objects are linked into every program that
# uses it, because components register themselves for the templates and nothing else refers to many of them.
function(add_layer name)
    cmake_parse_arguments(ARG "OPTIMISED" "ONLY;EXCEPT" "FOLDERS;USES;LIBRARIES" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
    list(TRANSFORM ARG_USES PREPEND "layer::")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    if(ARG_ONLY)
        list(FILTER sources INCLUDE REGEX ${ARG_ONLY})
    endif()
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()

    add_library(${name}-layer INTERFACE)
    add_library(layer::${name} ALIAS ${name}-layer)
    target_include_directories(${name}-layer INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name}-layer INTERFACE ${ARG_USES} ${ARG_LIBRARIES})

    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_USES} ${ARG_LIBRARIES})
    target_precompile_headers(${name} PRIVATE ${GLIMMERPOT_COMMON_HEADERS})
    if(ARG_OPTIMISED AND CMAKE_BUILD_TYPE STREQUAL "Debug")
        target_compile_options(${name} PRIVATE -O1)
    endif()
    # Among the objects may be the precompiled header, which the linker cannot read.
    target_link_libraries(${name}-layer INTERFACE "$<FILTER:$<TARGET_OBJECTS:${name}>,EXCLUDE,gch$>")
endfunction()

# add_program(name SOURCES globs USES layers [NO_ASSETS])
function(add_program name)
    cmake_parse_arguments(ARG "NO_ASSETS" "" "SOURCES;USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    list(TRANSFORM ARG_USES PREPEND "layer::")
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    if(NOT ARG_NO_ASSETS)
        add_dependencies(${name} assets)
    endif()
endfunction()
