# SPDX-License-Identifier: GPL-3.0-or-later
# What makes the builds faster without changing what they make: lld as the linker where it is
# installed, and on request debug information of line tables alone. Included before any target
# is made.

option(LINKSTOW_LLD "Link with lld when it is installed (three times as fast as ld.bfd)" ON)
# Backtraces, sanitizer reports and debuggers keep every function, file and line; only the
# variables and types are left out: that takes a third off the compile time of an optimised test
# file, most of the debug information the linker reads, and half of the build folder. The
# sanitizer, fuzzing and Windows presets and scripts/test.sh ask for it; a developer's build
# keeps full information.
option(LINKSTOW_LINE_TABLES_ONLY "Debug information of line tables alone (-g1)" OFF)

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

