# Boost, {fmt} and the Guidelines Support Library, all used as headers only; and GoogleTest.

if(NOT NIVRA_BUILD_MACHINE_PREFIX)
    find_package(Boost 1.71 REQUIRED)
    find_package(fmt 7 REQUIRED)
    find_package(Microsoft.GSL REQUIRED)
    if(NIVRA_BUILD_TESTS)
        find_package(GTest REQUIRED)
    endif()
    return()
endif()

# A cross build borrows the build machine's copies. It must not see the C library that lies
# beside them, so it gets a folder that links to just these three.
set(borrowed_headers ${PROJECT_BINARY_DIR}/borrowed_headers)
file(MAKE_DIRECTORY ${borrowed_headers})
foreach(folder boost fmt gsl)
    file(CREATE_LINK ${NIVRA_BUILD_MACHINE_PREFIX}/include/${folder} ${borrowed_headers}/${folder}
        SYMBOLIC)
endforeach()
foreach(target Boost::headers fmt::fmt-header-only Microsoft.GSL::GSL)
    add_library(${target} INTERFACE IMPORTED)
    target_include_directories(${target} INTERFACE ${borrowed_headers})
endforeach()
target_compile_definitions(fmt::fmt-header-only INTERFACE FMT_HEADER_ONLY)

if(NIVRA_BUILD_TESTS)
    set(INSTALL_GTEST OFF)
    add_subdirectory(${NIVRA_BUILD_MACHINE_PREFIX}/src/googletest googletest
        EXCLUDE_FROM_ALL SYSTEM)
endif()
