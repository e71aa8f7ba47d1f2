# The game as a web page: the flags of its compiles and of its link, and the page's own files in build/web/.

# The libraries are built with -pthread, so that one build of them serves a threaded page too; the game is compiled and
# linked without it. Its memory is then not shared, and the same files play on a page that is no secure context (a
# phone on the --lan address over plain http), which gets no SharedArrayBuffer. Such a link takes those libraries all
# the same. What runs on threads on the desktop runs on the main thread here (platform/threads.h).
foreach(flags CMAKE_C_FLAGS CMAKE_CXX_FLAGS CMAKE_EXE_LINKER_FLAGS)
    string(REGEX REPLACE "(^| )-pthread( |$)" " " ${flags} "${${flags}}")
endforeach()

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Where the page goes: a folder of its own, which holds nothing but what a web host serves.
set(FENNICK_WEB_PAGE "${CMAKE_BINARY_DIR}/page" CACHE PATH "The folder that the web page is made in")

# fennick_web_page(TARGET): links TARGET as a page, with the content packaged beside it, and makes build/web/ from it
# and web/ (tools/web-page).
function(fennick_web_page target)
    target_link_options(${target} PRIVATE
        -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
        -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sSTACK_SIZE=1MB
        -sENVIRONMENT=web -sEXIT_RUNTIME=0
        # The browser tests read the game's state through fennick_probe and fennick_inspect (platform/main_loop_web.cpp).
        -sEXPORTED_RUNTIME_METHODS=UTF8ToString,ccall
        # The page fetches the code and the content itself, to show their progress, and hands them over.
        "--preload-file=${CMAKE_SOURCE_DIR}/content@/content"
        "--exclude-file=*.blend" "--exclude-file=*.blend1")
    # The package is made at the link, so a change to the content, or to the page, links again.
    file(GLOB_RECURSE content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
    file(GLOB page CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/* ${CMAKE_SOURCE_DIR}/tools/web-page)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${content} ${page})
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/web-page $<TARGET_FILE_DIR:${target}> ${target}
            ${FENNICK_WEB_PAGE}
        COMMENT "Making the page in ${FENNICK_WEB_PAGE}" VERBATIM)
endfunction()
