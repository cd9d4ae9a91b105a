#!/bin/sh
# Installs the built game into a temporary prefix, checks the launcher and the AppStream metadata with the
# desktop's own validators, and starts the installed game headless from elsewhere: it must find its data in
# the prefix (not in the build tree it came from) and open the house.
# Usage: install_test.sh BUILD_DIR
set -eu
build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/petnook-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.petnook.Petnook
for f in bin/petnook share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/256x256/apps/$id.png \
         share/icons/hicolor/48x48/apps/$id.png share/petnook/assets/Items.json \
         share/petnook/assets/art/loading/background.png share/petnook/assets/sounds/manifest.json \
         share/petnook/assets/host/desktop_host.json share/petnook/assets/art/ads/house_rate.png; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
# The art's sources are built into pictures; they don't ship.
[ -z "$(find "$prefix/share/petnook/assets" -name '*.svg')" ] || fail "SVG sources were installed"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate rejected the launcher"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "appstreamcli rejected the metainfo"

# From another folder, with a home of its own and no hint where the data is.
home="$prefix/home"
mkdir -p "$home"
cd "$home"
printf 'wait 3\nexpect scene MainScene\n' |
  env -u PETNOOK_ASSETS -u DISPLAY HOME="$home" XDG_DATA_HOME="$home/.local/share" \
    "$prefix/bin/petnook" --headless --script - --log "$home/game.log" || fail "the installed game did not reach the house"
grep -q "^Game data from $prefix/share/petnook/assets\$" "$home/game.log" ||
  fail "the installed game did not take its data from $prefix/share/petnook/assets: $(grep 'Game data' "$home/game.log")"
echo "install test: installed into $prefix and started"
