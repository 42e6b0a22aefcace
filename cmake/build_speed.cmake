# SPDX-License-Identifier: GPL-3.0-or-later
# What makes the builds faster without changing what they make: lld as the linker where it is
# installed, on request debug information of line tables alone, and the test headers compiled
# once for the sanitizer build. Included before any target is made.

option(LINKSTOW_LLD "Link with lld when it is installed (three times as fast as ld.bfd)" ON)
# Backtraces, sanitizer reports and debuggers keep every function, file and line; only the
# variables and types are left out: that takes a third off the compile time of an optimised test
# file, most of the debug information the linker reads, and three quarters of the build folder. The
# sanitizer, fuzzing and Windows presets and scripts/test.sh ask for it; a developer's build
# keeps full information.
option(LINKSTOW_LINE_TABLES_ONLY "Debug information of line tables alone (-g1)" OFF)
option(LINKSTOW_PCH "Compile the test headers once in an unoptimised build" ON)

if(LINKSTOW_LINE_TABLES_ONLY AND NOT MSVC)
  # After the build type's -g on the command line, so it wins.
  add_compile_options(-g1)
endif()

if(LINKSTOW_LLD AND NOT MSVC)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld LINKSTOW_HAVE_LLD)
  if(LINKSTOW_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# GoogleTest's headers and the standard library's that come with them, in every core test file.
# Only where nothing is optimised: there the parse is a quarter of a test file's compile. In an
# optimised build it is a small part (the widget tests' precompiled Qt took longer to make than
# it saved, and weighed 370 MB), and optimising GCC 12 then takes the precompiled std::string for
# code of the file's own and reports copies inside it that cannot overrun (-Warray-bounds).
function(linkstow_precompile_test_headers)
  if(LINKSTOW_PCH AND TARGET linkstow_core_tests AND CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_precompile_headers(linkstow_core_tests PRIVATE <algorithm> <functional> <map> <memory>
      <optional> <string> <string_view> <utility> <vector> <gtest/gtest.h> <gmock/gmock.h>)
  endif()
endfunction()
# Once tests/ has made the target.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL linkstow_precompile_test_headers)
