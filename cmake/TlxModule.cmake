# tlx_module(<folder> [DEPENDS <tlx modules>...] [LIBS <external targets>...] [PCH <headers>...])
#
# One top-level folder is one static library, tlx_<folder>, built from every .cpp
# below it except those under a tests/ folder, and one GoogleTest executable,
# tlx_<folder>_tests, built from every tests/*_test.cpp below it.
#
# Build speed (see scripts/README.md, "Keeping the build cheap"): both targets precompile
# TLX_PCH_STD, the runtime layer's most-included headers (TLX_PCH_FOUNDATION, for folders
# standing on foundation/) and the folder's own PCH headers; the test executable adds
# GoogleTest. Targets whose headers and flags agree share one precompiled header
# (tlx_build_speed). The library compiles in unity batches of TLX_UNITY_BATCH files, the test
# executable in batches of TLX_UNITY_BATCH_TESTS, its own files with TLX_TEST_FLAGS_DEV in Dev.
#
# Executables link the libraries whole (tlx_link_whole): classes register themselves in
# the meta-information registry from static initialisers, and a class that must be
# re-created by name is often referenced by nothing else.

# Standard headers nearly every unit includes.
set(TLX_PCH_STD <algorithm> <atomic> <cstdint> <cstring> <functional> <map> <memory> <span> <string>
    <utility> <vector>)
# What test programs add.
set(TLX_PCH_TESTS <gtest/gtest.h> <gmock/gmock.h>)
# The runtime layer's headers that more than half of the files include.
set(TLX_PCH_FOUNDATION
    foundation/rtl/String.h foundation/rtl/Object.h foundation/rtl/Exceptions.h
    foundation/rtl/TypeInfo.h foundation/rtl/Guid.h foundation/rtl/Interface.h
    foundation/rtl/DateTime.h foundation/objects/ObjetInterfacable.h)

# tlx_pch_foundation(<variable>): the headers a target standing on foundation/ precompiles.
function(tlx_pch_foundation variable)
    set(pch ${TLX_PCH_STD} ${TLX_PCH_FOUNDATION})
    list(TRANSFORM pch REPLACE "^([^<].*)$" "${PROJECT_SOURCE_DIR}/\\1")
    set(${variable} ${pch} PARENT_SCOPE)
endfunction()

function(tlx_module name)
    cmake_parse_arguments(ARG "" "" "DEPENDS;LIBS;PCH" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    # module/ folders hold modules loaded at run time, built by the folder's own CMakeLists.
    list(FILTER sources EXCLUDE REGEX "/tests/|/module/")
    set(target tlx_${name})
    add_library(${target} STATIC ${sources})
    set(pch ${TLX_PCH_STD})
    if(name STREQUAL "foundation" OR "foundation" IN_LIST ARG_DEPENDS)
        list(APPEND pch ${TLX_PCH_FOUNDATION})
    endif()
    list(APPEND pch ${ARG_PCH})
    list(TRANSFORM pch REPLACE "^([^<].*)$" "${PROJECT_SOURCE_DIR}/\\1")
    tlx_pch_flags(flags ${ARG_LIBS})
    tlx_build_speed(${target} ${TLX_UNITY_BATCH} "${flags}" ${pch})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    foreach(dep IN LISTS ARG_DEPENDS)
        target_link_libraries(${target} PUBLIC tlx_${dep})
    endforeach()
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})

    if(TLX_BUILD_TESTS)
        file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
        list(FILTER tests INCLUDE REGEX "/tests/")
        # The tests of a module/ folder load that module: the folder's own CMakeLists builds them.
        list(FILTER tests EXCLUDE REGEX "/module/")
        if(tests)
            add_executable(${target}_tests ${tests})
            tlx_build_speed(${target}_tests ${TLX_UNITY_BATCH_TESTS} "TESTS;${flags}" ${pch} ${TLX_PCH_TESTS})
            tlx_test_flags(${target}_tests)
            tlx_link_whole(${target}_tests ${name} ${ARG_DEPENDS})
            target_link_libraries(${target}_tests PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
            target_compile_definitions(${target}_tests PRIVATE TLX_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}")
            add_test(NAME ${name} COMMAND ${target}_tests --gtest_brief=1)
            # A hang fails with the folder's name long before CI's own limit.
            set_tests_properties(${name} PROPERTIES TIMEOUT ${TLX_TEST_TIMEOUT})
        endif()
    endif()
endfunction()

# tlx_link_whole(<executable> <tlx modules>...): links every object of the modules' libraries.
function(tlx_link_whole executable)
    foreach(module IN LISTS ARGN)
        target_link_libraries(${executable} PRIVATE
            -Wl,--whole-archive $<TARGET_FILE:tlx_${module}> -Wl,--no-whole-archive tlx_${module})
    endforeach()
endfunction()

# tlx_test_flags(<target>): the flags of a test program's own files in the Dev build type
# (TLX_TEST_FLAGS_DEV); the libraries it links keep the build type's. Where the server is
# optimised at link time (TLX_LTO_SERVEUR), their objects hold machine code alone: no link reads
# an intermediate form of them.
function(tlx_test_flags target)
    separate_arguments(flags UNIX_COMMAND "${TLX_TEST_FLAGS_DEV}")
    target_compile_options(${target} PRIVATE $<$<CONFIG:Dev>:${flags}>)
    if(TLX_LTO_SERVEUR_ACTIF)
        target_compile_options(${target} PRIVATE -fno-lto)
    endif()
endfunction()

# tlx_pch_flags(<variable> <libraries>...): the libraries among those a target links that change
# the flags a precompiled header is made with (Qt adds -fPIC and its -D flags).
function(tlx_pch_flags variable)
    set(flags ${ARGN})
    list(FILTER flags INCLUDE REGEX "^Qt6::")
    list(SORT flags)
    set(${variable} ${flags} PARENT_SCOPE)
endfunction()

# tlx_build_speed(<target> <unity batch size> <flags> <headers to precompile>...): precompiled
# headers and unity batches, as TLX_PCH and TLX_UNITY say. <flags> is what the target's compile
# flags depend on: TESTS (TLX_TEST_FLAGS_DEV and GoogleTest's) and the libraries of
# tlx_pch_flags. Targets with the same headers and flags reuse one precompiled header, made
# once by a target that compiles nothing else (tlx_pch_<n>): GCC takes a header precompiled
# under other -O, -g, -fPIC or -D flags for invalid and parses it again, and each target making
# its own cost 6 to 12 s per target. Clang refuses one made under other -D flags: with it each
# target makes its own.
function(tlx_build_speed target batch flags)
    if(TLX_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        set(flags ${flags}) # without empty items
        string(MD5 key "${flags};${ARGN}")
        get_property(host GLOBAL PROPERTY TLX_PCH_${key})
        if(NOT host)
            get_property(n GLOBAL PROPERTY TLX_PCH_COUNT)
            math(EXPR n "${n} + 1")
            set_property(GLOBAL PROPERTY TLX_PCH_COUNT ${n})
            set(host tlx_pch_${n})
            set_property(GLOBAL PROPERTY TLX_PCH_${key} ${host})
            set(source ${PROJECT_BINARY_DIR}/pch/${host}.cpp)
            file(CONFIGURE OUTPUT ${source} CONTENT "// Makes the precompiled header that targets with its flags reuse.\n")
            add_library(${host} OBJECT ${source})
            target_precompile_headers(${host} PRIVATE ${ARGN})
            target_include_directories(${host} PRIVATE ${PROJECT_SOURCE_DIR})
            set(libs ${flags})
            if("TESTS" IN_LIST libs)
                list(REMOVE_ITEM libs TESTS)
                list(APPEND libs GTest::gtest GTest::gmock)
                tlx_test_flags(${host})
            endif()
            target_link_libraries(${host} PRIVATE ${libs})
            tlx_unity_flags(${host})
        endif()
        target_precompile_headers(${target} REUSE_FROM ${host})
    elseif(TLX_PCH)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
    set_target_properties(${target} PROPERTIES
        UNITY_BUILD ${TLX_UNITY} UNITY_BUILD_BATCH_SIZE ${batch})
    tlx_unity_flags(${target})
endfunction()

# tlx_unity_flags(<target>): what compiling in unity batches needs.
function(tlx_unity_flags target)
    if(TLX_UNITY)
        # A .cpp's own class holding a type of its anonymous namespace is sound; inside a
        # batch GCC takes the .cpp for a header and warns.
        target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
endfunction()
