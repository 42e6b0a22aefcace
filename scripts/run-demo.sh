#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, makes fresh demo data in build/demo and starts linkstow on
# it. The demo has its own settings file, so your own settings and Favorites are never touched.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LINKSTOW_BUILD_DIR:-$root/build}"

"$root/scripts/install-deps.sh"
LINKSTOW_BUILD_DIR="$build" "$root/scripts/build.sh"

demo="$build/demo"
rm -rf "$demo"
"$build/src/app/demo/linkstow-demo" "$demo" >/dev/null
exec "$build/src/app/gui/linkstow" --registry "$demo/registry.reg" "$@"
