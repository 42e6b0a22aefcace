#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# windows-notices.sh FOLDER VERSION: writes into FOLDER what the Windows builds must carry beside
# their statically linked programs: COPYING.txt (Linkstow's own licence, the GNU GPL version 3)
# and NOTICES.txt, which says what else the programs hold, under which licence and where its
# source is, followed by each part's notices: Debian's copyright files of the packages the parts
# were built from, which list every author and licence of those sources, and the text of the GNU
# LGPL version 3. The versions are those of this machine's packages, the ones the build linked
# (Qt's ready copy was built from the same qt6-base as this machine's Qt). CR LF line ends, for
# Notepad.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
folder="$1" version="$2"
mkdir -p "$folder"

# PACKAGE: its Debian source package and version, as apt-get source wants them.
source_of() { dpkg-query -W -f='${source:Package}=${source:Version}' "$1"; }
qt="$(source_of libqt6core6)"
gcc="$(source_of gcc-mingw-w64-x86-64-posix-runtime)"
mingw="$(source_of mingw-w64-x86-64-dev)"
cli11="$(source_of libcli11-dev)"
json="$(source_of nlohmann-json3-dev)"
copyright="$(sed -n 's/.*set(LINKSTOW_COPYRIGHT "\(.*\)").*/\1/p' "$root/CMakeLists.txt")"

crlf() { sed 's/\r*$/\r/'; }
crlf <"$root/COPYING" >"$folder/COPYING.txt"
{
  cat <<TEXT
Linkstow $version for Windows: what its programs hold, and where their sources are
==================================================================================

linkstow.exe and linkstow-cli.exe are Linkstow, $copyright.
Linkstow is free software under the GNU General Public License, version 3 or (at your option)
any later version: COPYING.txt holds its text. It comes with NO WARRANTY.

Both programs are statically linked: besides Linkstow's own code they hold these parts, each
under its own licence, whose notices follow below.

- Qt 6.4.2 (Core, Gui, OpenGL, Widgets, the "windows" platform plug-in, the WindowsVista style
  and the GIF, ICO and JPEG image plug-ins), in linkstow.exe only: under the GNU Lesser General
  Public License, version 3 (its text below; it builds on the GNU GPL version 3 in COPYING.txt). Qt
  carries code of others inside it, built in as well: FreeType, HarfBuzz, libpng, libjpeg,
  PCRE2, zlib, double-conversion, md4c and more, each with its licence in Qt's notices below.
  Source: Debian's source package $qt.
- The GCC runtime (libstdc++, libgcc): under the GNU GPL version 3 with the GCC Runtime Library
  Exception. Source: Debian's source package $gcc.
- The mingw-w64 runtime and its POSIX threads library (winpthreads): under the Zope Public
  License 2.1, the MIT licence and the others its notices name. Source: Debian's source package
  $mingw.
- CLI11, in linkstow-cli.exe: under the BSD 3-Clause licence. Source: $cli11.
- JSON for Modern C++ (nlohmann/json): under the MIT licence. Source: $json.

Corresponding sources
---------------------
Linkstow's own source of version $version, with the scripts that make these programs, is
linkstow-$version-source.tar.gz, made by the same build beside these programs: whoever gives
you these programs gives you that archive with them. The sources of the parts above are Debian's
source packages named with them, from Debian 12 ("bookworm"): on a Debian machine with a
deb-src entry for bookworm,

    apt-get source $qt $gcc $mingw $cli11 $json

or from https://snapshot.debian.org/ by name and version. Qt was built from that source for
64-bit Windows with the options Linkstow's scripts/windows-qt.sh names. As the LGPL allows, you
may rebuild linkstow.exe against a Qt you changed: the scripts above build it from Linkstow's
source against any Qt for mingw-w64 (scripts/windows-build.sh, with LINKSTOW_QT_MINGW_DIR naming
your Qt).

TEXT
  section() {
    printf '\n\n%s\n%s\n\n' "$1" "$(sed 's/./=/g' <<<"$1")"
    cat "$2"
  }
  section "Qt: the notices of $qt (Debian's copyright file)" /usr/share/doc/libqt6core6/copyright
  section "The GNU Lesser General Public License, version 3" /usr/share/common-licenses/LGPL-3
  section "The GCC runtime: the notices of $gcc" /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
  section "mingw-w64: the notices of $mingw" /usr/share/doc/mingw-w64-x86-64-dev/copyright
  section "CLI11: the notices of $cli11" /usr/share/doc/libcli11-dev/copyright
  section "JSON for Modern C++: the notices of $json" /usr/share/doc/nlohmann-json3-dev/copyright
} | crlf >"$folder/NOTICES.txt"
