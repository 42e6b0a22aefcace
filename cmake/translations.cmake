# SPDX-License-Identifier: GPL-3.0-or-later
# The program's translations: translations/linkstow_LANG.ts for each language of
# LINKSTOW_LANGUAGES, made into .qm files by lrelease (Debian's qt6-l10n-tools) and built into
# both programs (cmake/embed_catalogs.cmake). lrelease runs on the build machine, also for the
# Windows build and for a build without Qt: the console companion reads the catalogues itself.
#
# A new language is one .ts file in translations/ and its code in LINKSTOW_LANGUAGES below.
set(LINKSTOW_LANGUAGES de fr ja)
set(LINKSTOW_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)

find_program(LINKSTOW_LRELEASE NAMES lrelease lrelease-qt6 HINTS /usr/lib/qt6/bin /usr/lib/qt6/libexec REQUIRED)
find_program(LINKSTOW_LUPDATE NAMES lupdate lupdate-qt6 HINTS /usr/lib/qt6/bin /usr/lib/qt6/libexec)

# lupdate's options: the core's marker and function (platform/translation.h) besides Qt's own.
set(LINKSTOW_LUPDATE_OPTIONS -tr-function-alias "translate+=Tr,QT_TRANSLATE_NOOP+=LSW_TR_NOOP"
  -locations none -no-obsolete -silent)

# Writes, at build time, `output`: the catalogues named in ARGN ("LANG=FILE" each; a .ts file is
# made into its .qm file by lrelease first) as the span that FUNCTION (in NAMESPACE, of STRUCT,
# declared in HEADER) returns.
function(linkstow_embed_catalogs output header namespace function struct)
  set(catalogs ${ARGN})
  set(files "")
  foreach(pair IN LISTS catalogs)
    string(REGEX REPLACE "^[^=]*=" "" file "${pair}")
    list(APPEND files "${file}")
  endforeach()
  string(REPLACE ";" "," joined "${catalogs}")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DHEADER=${header} -DNAMESPACE=${namespace}
      -DFUNCTION=${function} -DSTRUCT=${struct} "-DCATALOGS=${joined}" -DLRELEASE=${LINKSTOW_LRELEASE}
      -P ${PROJECT_SOURCE_DIR}/cmake/embed_catalogs.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/embed_catalogs.cmake
    COMMENT "Building the translations into ${function}"
    VERBATIM)
endfunction()

# The program's catalogue of each language.
set(LINKSTOW_TS_CATALOGS "")
foreach(language IN LISTS LINKSTOW_LANGUAGES)
  list(APPEND LINKSTOW_TS_CATALOGS "${language}=${LINKSTOW_TRANSLATIONS_DIR}/linkstow_${language}.ts")
endforeach()

# `cmake --build build --target update_translations` takes every marked text of the sources into
# the .ts files: new ones unfinished, gone ones dropped.
if(LINKSTOW_LUPDATE)
  set(ts_files "")
  foreach(language IN LISTS LINKSTOW_LANGUAGES)
    list(APPEND ts_files ${LINKSTOW_TRANSLATIONS_DIR}/linkstow_${language}.ts)
  endforeach()
  add_custom_target(update_translations
    COMMAND ${LINKSTOW_LUPDATE} ${LINKSTOW_LUPDATE_OPTIONS} ${PROJECT_SOURCE_DIR}/src -ts ${ts_files}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    VERBATIM)
endif()
