# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX
# threads flavour, whose libstdc++ has std::thread and friends).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TDWIZARD_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TDWIZARD_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TDWIZARD_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TDWIZARD_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TDWIZARD_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Linked statically, so that the programs need no MinGW DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
