find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

# What every file sees: the source root, glm and fmt.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE fmt::fmt glm::glm)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL _REENTRANT)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch.cpp CONTENT "")
add_library(pch OBJECT ${CMAKE_BINARY_DIR}/pch.cpp)
target_link_libraries(pch PRIVATE common)
target_precompile_headers(pch PRIVATE
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <typeindex> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Every module's objects. Components register themselves from their own files, so nothing may be dropped at link time.
add_library(modules INTERFACE)
target_link_libraries(modules INTERFACE common)

# fennick_module(NAME [PACKAGES pkg-config names...] [LIBRARIES targets or names...])
# Builds the sources below the calling folder. Its libraries are private to it.
function(fennick_module name)
    cmake_parse_arguments(ARG "" "" "PACKAGES;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    # A file NAME_web.cpp takes the place of NAME.cpp in the web build, wherever in the module it is, and the desktop
    # build leaves it out.
    set(web_sources ${sources})
    list(FILTER web_sources INCLUDE REGEX "_web\\.cpp$")
    list(FILTER sources EXCLUDE REGEX "_web\\.cpp$")
    if(EMSCRIPTEN)
        foreach(web_source ${web_sources})
            cmake_path(GET web_source FILENAME replaced)
            string(REGEX REPLACE "_web\\.cpp$" ".cpp" replaced "${replaced}")
            list(FILTER sources EXCLUDE REGEX "/${replaced}$")
        endforeach()
        list(APPEND sources ${web_sources})
    endif()
    add_library(${name} OBJECT ${sources})
    if(ARG_PACKAGES)
        pkg_check_modules(${name}_packages REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARG_PACKAGES})
        if(EMSCRIPTEN)
            # The web's libraries name -pthread, which the game leaves out (cmake/web_page.cmake).
            foreach(property INTERFACE_COMPILE_OPTIONS INTERFACE_LINK_OPTIONS INTERFACE_LINK_LIBRARIES)
                get_target_property(values PkgConfig::${name}_packages ${property})
                if(values)
                    list(REMOVE_ITEM values -pthread)
                    set_target_properties(PkgConfig::${name}_packages PROPERTIES ${property} "${values}")
                endif()
            endforeach()
        endif()
        list(APPEND ARG_LIBRARIES PkgConfig::${name}_packages)
    endif()
    target_link_libraries(${name} PRIVATE common ${ARG_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM pch)
    target_link_libraries(modules INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
endfunction()
