# SPDX-License-Identifier: GPL-3.0-or-later
# Windows x86-64 with Debian's mingw-w64 (the POSIX-threads compilers, for
# std::thread). EQT_RADICI_MINGW lists the prefixes of the libraries built for
# it (windows/costruisci.sh): found there and in mingw's own root only, with
# pkg-config looking there and nowhere on this machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES EQT_RADICI_MINGW)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${EQT_RADICI_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(eqt_pkgconfig)
foreach(eqt_radice IN LISTS EQT_RADICI_MINGW)
  list(APPEND eqt_pkgconfig "${eqt_radice}/lib/pkgconfig")
endforeach()
string(REPLACE ";" ":" eqt_pkgconfig "${eqt_pkgconfig}")
set(ENV{PKG_CONFIG_LIBDIR} "${eqt_pkgconfig}")
set(ENV{PKG_CONFIG_PATH} "")
