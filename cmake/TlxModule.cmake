# tlx_module(<folder> [DEPENDS <tlx modules>...] [LIBS <external targets>...])
#
# One top-level folder is one static library, tlx_<folder>, built from every .cpp
# below it except those under a tests/ folder, and one GoogleTest executable,
# tlx_<folder>_tests, built from every tests/*_test.cpp below it.
function(tlx_module name)
    cmake_parse_arguments(ARG "" "" "DEPENDS;LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/tests/")
    set(target tlx_${name})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    foreach(dep IN LISTS ARG_DEPENDS)
        target_link_libraries(${target} PUBLIC tlx_${dep})
    endforeach()
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})

    if(TLX_BUILD_TESTS)
        file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
        list(FILTER tests INCLUDE REGEX "/tests/")
        if(tests)
            add_executable(${target}_tests ${tests})
            target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
            target_compile_definitions(${target}_tests PRIVATE TLX_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}")
            add_test(NAME ${name} COMMAND ${target}_tests --gtest_brief=1)
        endif()
    endif()
endfunction()
