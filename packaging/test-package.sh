#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package of a built tree and checks that it holds exactly what the install
# puts under /usr, and that it declares what the game needs to start on a clean system.
# Usage: test-package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
debs=("$work"/package/matchora_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${debs[*]}"
deb=${debs[0]}
echo "built $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = matchora ] || fail "package name $(field Package)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture $(field Architecture)"
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] || fail "no maintainer or description"
# Without these the game does not start, or lays its window out in the wrong font.
depends=", $(field Depends),"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-liberation; do
    grep -q ", ${needed}[ ,]" <<<"$depends" || fail "Depends lacks $needed: $(field Depends)"
done
# A dependency on Qt's private ABI would tie the package to one Qt patch release.
! grep -q "qt6-base-abi" <<<"$depends" || fail "Depends names Qt's private ABI: $(field Depends)"
echo "depends on $(field Depends)"
for recommended in qt6-wayland qt6-translations-l10n fonts-wqy-microhei; do
    [[ ", $(field Recommends)," == *", $recommended,"* ]] || fail "Recommends lacks $recommended: $(field Recommends)"
done

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log" ||
    fail "install: $(cat "$work/install.log")"
installed=$(cd "$work/root" && find . ! -type d | LC_ALL=C sort)
packaged=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | LC_ALL=C sort)
[ "$packaged" = "$installed" ] || fail "the package holds other files than the install:
$(diff <(echo "$installed") <(echo "$packaged") || true)"
echo "holds the $(wc -l <<<"$packaged") installed files"

# Files belong to root with the usual modes, whatever the umask of the build was.
listing=$(dpkg-deb -c "$deb")
! grep -vE '^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x) root/root ' <<<"$listing" ||
    fail "files not owned by root or with unusual permissions"
echo "PASS"
