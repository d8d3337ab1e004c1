#!/usr/bin/env bash
# Checks the Debian package from its file, installing nothing of it: its name and dependencies, its file list, the
# desktop entry and metainfo against their validators, the packaged program's --version from an unpacked copy, and
# lintian. Prints PASS or FAIL lines and exits non-zero on the first failure.
#   scripts/check-package.sh build/package/korvath-calculator_<version>_<architecture>.deb
set -euo pipefail
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "usage: scripts/check-package.sh path/to/package.deb (one package)" >&2
    exit 2
fi
deb=$(realpath "$1")
cd "$(dirname "$0")/.."
scripts/install-packages.sh desktop-file-utils appstream lintian imagemagick

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root

pass() { echo "PASS: $1"; }
fail() {
    echo "FAIL: $1" >&2
    exit 1
}

package=$(dpkg-deb --field "$deb" Package)
version=$(dpkg-deb --field "$deb" Version)
architecture=$(dpkg-deb --field "$deb" Architecture)
depends=$(dpkg-deb --field "$deb" Depends)
[ "$(basename "$deb")" = "${package}_${version}_${architecture}.deb" ] ||
    fail "the file $(basename "$deb") is not named ${package}_${version}_${architecture}.deb"
pass "file name $(basename "$deb")"
# The libraries come from dpkg-shlibdeps; the fonts and Qt's translations are the dependencies named by hand.
for needed in libqt6widgets6 libstdc++6 fonts-liberation fonts-wqy-microhei qt6-translations-l10n; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
pass "Depends: $depends"

dpkg-deb --extract "$deb" "$root"
# The desktop entry carries the application id; every other file of the desktop is named after it.
entries=("$root"/usr/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "not exactly one desktop entry in usr/share/applications"
id=$(basename "${entries[0]}" .desktop)
expected_files=(
    "usr/bin/$package"
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    "usr/share/man/man1/$package.1.gz"
    "usr/share/bash-completion/completions/$package"
    "usr/share/doc/$package/copyright"
    "usr/share/doc/$package/changelog.gz"
)
icon_sizes=(32 48 64 128 256)
for size in "${icon_sizes[@]}"; do
    expected_files+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
if ! diff -u <(printf '%s\n' "${expected_files[@]}" | sort) <(cd "$root" && find . ! -type d | sed 's|^\./||' | sort); then
    fail "the package's files differ from the list above (- expected, + packaged)"
fi
pass "the package holds the program, its manual, completion, desktop entry, metainfo, icons, copyright and changelog for $id"

for size in "${icon_sizes[@]}"; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is not that size"
done
pass "each PNG icon has the size of its folder"

desktop_report=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) &&
    [ -z "$desktop_report" ] || fail "desktop-file-validate: $desktop_report"
pass "desktop-file-validate: no error, warning or hint"
# --strict fails on anything above pedantic notes, which are printed and allowed.
appstreamcli validate --no-net --strict --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli validate"
# The tree check also finds the desktop entry that the metainfo names as its launchable.
appstreamcli validate-tree --no-net --strict --pedantic "$root" || fail "appstreamcli validate-tree"
pass "appstreamcli: no error, warning or info"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo's release is not version $version"
pass "the metainfo's release is version $version"

answer=$("$root/usr/bin/$package" --version)
[ "$answer" = "$package $version" ] || fail "the packaged program answers --version with '$answer'"
pass "the unpacked program answers --version with '$answer'"

# Its notes (I:) are printed and allowed. Run as root, it says so; that notice is not a finding.
lintian_status=0
lintian_report=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) || lintian_status=$?
grep -v '^running with root privileges' <<<"$lintian_report" || true
[ $lintian_status -eq 0 ] || fail "lintian reports errors or warnings"
pass "lintian: no error or warning"
