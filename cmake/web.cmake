# The web build's toolchain: the emscripten of the Debian 13 system that tools/web-toolchain makes, with the libraries
# it built for the web. CMake runs inside that system (`tools/web-toolchain run cmake ...`), which says where the
# libraries are and which flags they were built with: every object of one page must agree on threads and exceptions.
if(NOT DEFINED ENV{FENNICK_WEB_SYSROOT} OR NOT DEFINED ENV{FENNICK_WEB_FLAGS})
    message(FATAL_ERROR "The web build is configured inside the web toolchain: tools/web-toolchain run cmake ...")
endif()
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(FENNICK_WEB_SYSROOT "$ENV{FENNICK_WEB_SYSROOT}")
list(APPEND CMAKE_FIND_ROOT_PATH "${FENNICK_WEB_SYSROOT}")
# Headers and archives that the code names without a package, as the desktop finds them in /usr. -isystem keeps their
# warnings out of -Werror.
set(CMAKE_C_FLAGS_INIT "$ENV{FENNICK_WEB_FLAGS} -isystem ${FENNICK_WEB_SYSROOT}/include")
# libc++ 19 keeps std::jthread and std::stop_token behind -fexperimental-library; both are in its headers alone.
set(CMAKE_CXX_FLAGS_INIT "$ENV{FENNICK_WEB_FLAGS} -fexperimental-library -isystem ${FENNICK_WEB_SYSROOT}/include")
# No port of emscripten's own: its cache is frozen, and the libraries are ours.
set(CMAKE_EXE_LINKER_FLAGS_INIT "$ENV{FENNICK_WEB_FLAGS} -sUSE_SDL=0 -L${FENNICK_WEB_SYSROOT}/lib")
