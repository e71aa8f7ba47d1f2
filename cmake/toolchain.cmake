add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12's -Wrestrict and -Wmaybe-uninitialized misfire inside the standard library once the optimiser is on.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

# Paths in objects are relative, so that several checkouts share one compiler cache. The inode cache saves hashing
# the precompiled header again for every source.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
