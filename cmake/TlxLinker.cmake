# Links with lld (scripts/setup installs it), else mold, when the compiler accepts it: either links
# the test executables, which take in whole archives, in a third of GNU ld's CPU time. lld comes first
# because mold finishes its work in a forked child that /usr/bin/time (scripts/build-cost) misses.
# GCC's link-time optimisation (TLX_LTO) runs in the default linker's plugin, which lld cannot load.
if(TLX_LTO)
    set(candidates "")
elseif(TLX_LINKER STREQUAL "auto")
    set(candidates lld mold)
elseif(TLX_LINKER STREQUAL "default" OR TLX_LINKER STREQUAL "")
    set(candidates "")
else()
    set(candidates ${TLX_LINKER})
endif()
include(CheckCXXSourceCompiles)
foreach(linker IN LISTS candidates)
    set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=${linker})
    check_cxx_source_compiles("int main() { return 0; }" TLX_HAS_LD_${linker})
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    if(TLX_HAS_LD_${linker})
        add_link_options(-fuse-ld=${linker})
        message(STATUS "Linker: ${linker}")
        break()
    endif()
endforeach()
# The test executables each take in every library whole, and their line tables make up 40 % of
# their 170 MB: compressed, a build's 40 executables take 2 GB less disk (a clean build 6.9 GB
# without), for 0.7 s of CPU a link that the linker spreads over its threads. Debuggers, the
# sanitizers' symbolizer and addr2line read compressed sections as they are.
set(CMAKE_REQUIRED_LINK_OPTIONS -Wl,--compress-debug-sections=zlib)
check_cxx_source_compiles("int main() { return 0; }" TLX_LD_COMPRESSES_DEBUG)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(TLX_LD_COMPRESSES_DEBUG)
    add_link_options(-Wl,--compress-debug-sections=zlib)
endif()
