#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs a built tree the way a distribution does (DESTDIR, prefix /usr) and checks what a
# desktop relies on: every file in its place and nothing else, metadata that passes the
# freedesktop validators and names files that exist, and an installed game that opens its window.
# Usage: test-install.sh BUILD_DIR BINDIR HOME_URL
set -euo pipefail
build=$1
bindir=$2
home_url=$3
id=org.matchora.Matchora
source "$(dirname "$0")/../tests/realwindow/xsession.sh"

# The server's scratch folder is removed on exit, so the install goes there too.
xs_start_server
root="$XS_DIR/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$XS_DIR/install.log" ||
    xs_fail "install: $(cat "$XS_DIR/install.log")"

expected="usr/$bindir/matchora
usr/share/applications/$id.desktop
usr/share/doc/matchora/changelog.gz
usr/share/doc/matchora/copyright
usr/share/icons/hicolor/128x128/apps/$id.png
usr/share/icons/hicolor/256x256/apps/$id.png
usr/share/icons/hicolor/48x48/apps/$id.png
usr/share/icons/hicolor/64x64/apps/$id.png
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/man/man6/matchora.6.gz
usr/share/metainfo/$id.metainfo.xml"
installed=$(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$(LC_ALL=C sort <<<"$expected")" ] ||
    xs_fail "installed files differ from the expected ones:
$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$installed") || true)"
echo "all $(wc -l <<<"$installed") files in place, and no others"

desktop="$root/usr/share/applications/$id.desktop"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
# configure_file(@ONLY) leaves a ${VARIABLE} as it stands.
for file in "$desktop" "$metainfo" "$root"/usr/share/doc/matchora/* "$root"/usr/share/man/man6/*; do
    ! zcat -f "$file" | grep -nE '@[A-Za-z_]+@|\$\{[A-Za-z_]+\}' || xs_fail "$file keeps a placeholder"
done

# Warnings count as failures too: they are what software centres and menus trip over.
report=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$report" ] ||
    xs_fail "desktop-file-validate: $report"
report=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) ||
    xs_fail "appstreamcli validate: $report"
echo "validators pass: $(tail -n 1 <<<"$report")"

# The validators look at one file at a time; these are the links between the files.
desktop_key() { sed -n "s/^$1=//p" "$desktop"; }
metainfo_tag() { sed -n "s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "$metainfo"; }
program() { [ -n "$1" ] && [ -f "$root/usr/$bindir/$1" ] && [ -x "$root/usr/$bindir/$1" ]; }
program "$(desktop_key Exec)" || xs_fail "Exec '$(desktop_key Exec)' is not installed"
# Qt and the rest are in the system's directories: a run path only makes the loader look
# elsewhere first. The build tree's binary is checked too.
for binary in "$root/usr/$bindir/matchora" "$build/matchora"; do
    runpath=$(readelf -d "$binary" | grep -E '\((RUNPATH|RPATH)\)' || true)
    [ -z "$runpath" ] || xs_fail "$binary carries a run path: $runpath"
done
program "$(metainfo_tag binary)" ||
    xs_fail "the metainfo's binary '$(metainfo_tag binary)' is not installed"
icons="$root/usr/share/icons/hicolor"
[ -f "$icons/scalable/apps/$(desktop_key Icon).svg" ] || xs_fail "no scalable icon '$(desktop_key Icon)'"
for size in 48 64 128 256; do
    icon="$icons/${size}x${size}/apps/$(desktop_key Icon).png"
    [ -f "$icon" ] && file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
        xs_fail "no ${size}x${size} PNG icon '$(desktop_key Icon)'"
done
[ "$(basename "$metainfo" .metainfo.xml)" = "$(metainfo_tag id)" ] ||
    xs_fail "metainfo file is not named after its id '$(metainfo_tag id)'"
[ -f "$root/usr/share/applications/$(metainfo_tag launchable)" ] ||
    xs_fail "the metainfo launches '$(metainfo_tag launchable)', which is not installed"
[ "$(metainfo_tag url)" = "$home_url" ] || xs_fail "metainfo home page is '$(metainfo_tag url)'"
echo "desktop entry, icons and metainfo agree"

xs_start_game "$root/usr/$bindir/matchora"
# Docks match a window to its menu entry by this class.
wm_class=$(xprop -id "$XS_WINDOW" WM_CLASS | sed -n 's/.*= "\([^"]*\)", "\([^"]*\)"$/\2/p')
[ "$wm_class" = "$(desktop_key StartupWMClass)" ] ||
    xs_fail "window class '$wm_class' is not the entry's '$(desktop_key StartupWMClass)'"
echo "the installed game shows its window, of class $wm_class"
echo "PASS"
