#!/usr/bin/env bash
# Compiles the configured Windows version record with MinGW's windres, reads it back, and compares it with what the
# record must hold, so that a slip in the template or the version fails here rather than on a user's Windows.
#   tests/TestVersionRecord.sh build/app/version.rc <project version> ui/resources/calculator.ico
# windres comes with binutils-mingw-w64-x86-64; its preprocessor and winver.h with gcc-mingw-w64-x86-64-win32.
set -euo pipefail
record=$1
version=$2
icon=$3
windres=x86_64-w64-mingw32-windres
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The main icon: the record must hold exactly what a MAINICON of the calculator's icon file compiles to.
printf 'MAINICON ICON "%s"\n' "$icon" >"$scratch/icon.rc"
"$windres" --input "$scratch/icon.rc" --output "$scratch/icon.res"
"$windres" --input "$scratch/icon.res" --output-format rc >"$scratch/expected.rc"

# The version record as windres writes it back. The numeric versions are the four parts of the project version;
# the product version's text stays "1.0.0.0". FILEFLAGS 0x2 is VS_FF_PRERELEASE, FILEOS 0x4 VOS__WINDOWS32,
# FILETYPE 0x1 VFT_APP; block 040904E4 and the translation are U.S. English in code page 1252.
cat >>"$scratch/expected.rc" <<RECORD

/* Type: version

   Name: 1.  */

1 VERSIONINFO
 FILEVERSION ${version//./, }
 PRODUCTVERSION ${version//./, }
 FILEFLAGSMASK 0x3f
 FILEFLAGS 0x2
 FILEOS 0x4
 FILETYPE 0x1
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "040904E4"
    BEGIN
      VALUE "Comments", ""
      VALUE "FileDescription", "Korvath Calculator executable"
      VALUE "FileVersion", "${version}"
      VALUE "InternalName", ""
      VALUE "ProductName", "Korvath Calculator"
      VALUE "ProductVersion", "1.0.0.0"
    END
  END
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x409, 1252
  END
END
RECORD

"$windres" --input "$record" --output "$scratch/record.res"
"$windres" --input "$scratch/record.res" --output-format rc >"$scratch/record.rc"
if ! diff -u "$scratch/expected.rc" "$scratch/record.rc"; then
    echo "FAIL: the version record differs from what it must hold (- expected, + compiled from $record)"
    exit 1
fi
echo "PASS: the version record holds version $version, its texts, flags, language and main icon"
