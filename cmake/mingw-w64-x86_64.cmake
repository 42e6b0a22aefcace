# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for 64-bit Windows with Debian's mingw-w64. The posix thread model is chosen
# because GCC 12's win32 model has no std::thread or std::mutex, which GoogleTest needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LINKSTOW_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LINKSTOW_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LINKSTOW_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${LINKSTOW_MINGW_PREFIX}-windres)

# Libraries and headers come from the mingw-w64 sysroot only; the build machine's programs
# (Ninja, Perl) are still found on its own PATH.
set(CMAKE_FIND_ROOT_PATH /usr/${LINKSTOW_MINGW_PREFIX})
# Qt for mingw-w64 (scripts/windows-qt.sh provides it) is a second target root when the window
# program is built; its host tools (moc, rcc, uic) are the build machine's, through QT_HOST_PATH.
if(LINKSTOW_QT_MINGW_DIR)
  list(APPEND CMAKE_FIND_ROOT_PATH ${LINKSTOW_QT_MINGW_DIR})
  list(APPEND CMAKE_PREFIX_PATH ${LINKSTOW_QT_MINGW_DIR})
  set(QT_HOST_PATH /usr CACHE PATH "")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Lets CMake run the test programs through Wine where it needs to (ctest, gtest discovery).
find_program(LINKSTOW_WINE NAMES wine64 wine)
if(LINKSTOW_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LINKSTOW_WINE})
endif()
