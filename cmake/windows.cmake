# What a build for Windows needs beyond the toolchain: GoogleTest built from
# its sources, and the header-only libraries taken from the build host
# without its other headers.

set(TDWIZARD_GTEST_SOURCE_DIR /usr/src/googletest
    CACHE PATH "GoogleTest sources, built along with the tests for Windows")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${TDWIZARD_GTEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL SYSTEM)

# CLI11 and nlohmann-json are headers only, but their packages point at the
# host's include directory, which must not come before the cross compiler's
# own headers. Each gets a directory of its own holding just a link to its
# headers, and a package file that names it.
set(TDWIZARD_HOST_INCLUDE_DIR /usr/include CACHE PATH "Where the header-only libraries lie")
foreach(_pkg_dir CLI11:CLI nlohmann_json:nlohmann)
    string(REPLACE ":" ";" _pkg_dir ${_pkg_dir})
    list(GET _pkg_dir 0 _pkg)
    list(GET _pkg_dir 1 _dir)
    set(_root ${CMAKE_BINARY_DIR}/hostheaders/${_pkg})
    file(MAKE_DIRECTORY ${_root}/include)
    file(CREATE_LINK ${TDWIZARD_HOST_INCLUDE_DIR}/${_dir} ${_root}/include/${_dir} SYMBOLIC)
    file(WRITE ${_root}/${_pkg}Config.cmake
        "if(NOT TARGET ${_pkg}::${_pkg})\n"
        "    add_library(${_pkg}::${_pkg} INTERFACE IMPORTED)\n"
        "    set_target_properties(${_pkg}::${_pkg} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${_root}/include)\n"
        "endif()\n")
    set(${_pkg}_DIR ${_root} CACHE PATH "" FORCE)
endforeach()

# GCC 12 warns falsely that std::string copies overlap (GCC bug 105329).
add_compile_options(-Wno-restrict)
