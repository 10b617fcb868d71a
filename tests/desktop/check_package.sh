#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a distribution would take it: lintian finds no error and no warning in
# it, and the package unpacked into a scratch root plays from its menu entry
# (tests/e2e/installed_game.sh on the unpacked tree). Every tag lintian has left is printed.
# Usage: check_package.sh PACKAGE.deb GAME_DIR BUILD_DIR
set -u
here="$(cd "$(dirname "$0")" && pwd)"
fail() { echo "FAIL: $*" >&2; exit 1; }
(( $# == 3 )) || fail "usage: check_package.sh PACKAGE.deb GAME_DIR BUILD_DIR"
package="$1" game="$2" build="$3"
[[ -f "$package" ]] || fail "no package $package (make deb builds it)"
command -v lintian >/dev/null || fail "lintian is not installed (tools/setup.sh installs it)"

echo "== lintian $(basename "$package")"
# Informational and pedantic tags are shown too, so that a reader sees what is left.
lintian --display-level '>=pedantic' --fail-on error,warning "$package"
status=$?
(( status == 0 )) || fail "lintian reports errors or warnings (above)"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/zandoriel-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$package" "$scratch/root" || fail "the package does not unpack"
# What dpkg would refuse: a file outside /usr, or the package's own names for its folders.
outside=$(cd "$scratch/root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[[ -z "$outside" ]] || fail "files outside /usr: $outside"

echo "== the unpacked package played from its menu entry"
UNPACKED="$scratch/root" SCENEAREA="$build/tools/scenearea" bash "$here/../e2e/installed_game.sh" "$game" "$build" ||
  fail "the unpacked package does not play"
echo "ok: $(basename "$package") is lint-clean and plays from its menu entry"
