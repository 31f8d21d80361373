#!/usr/bin/env bash
# Packs the Windows build into BUILD/nadelholz-<version>-win64.zip: the
# fifteen .exe files, LIESMICH.txt with CR LF line ends, and the manual
# pages as HTML.
#   bash scripts/windows-zip.sh BUILD
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$1
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=nadelholz-$version-win64
stage=$build/zip/$name
rm -rf "$build/zip" "$build/$name.zip"
mkdir -p "$stage/handbuch"

cp "$build"/programs/*.exe "$stage/"
# Without their symbols, as the Debian package has them: a third of the size.
x86_64-w64-mingw32-strip "$stage"/*.exe
# The README for Windows users, in German like the programs; Notepad of
# older Windows wants CR LF, and a byte order mark to read it as UTF-8.
{ printf '\xEF\xBB\xBF'; sed 's/$/\r/' "$top/packaging/LIESMICH.txt"; } >"$stage/LIESMICH.txt"
# man2html puts a CGI header first and names the charset only there: the
# file says it itself instead.
for page in "$top"/man/*.1; do
  man2html -r "$page" | sed '1,2d; s|<HEAD>|<HEAD><META charset="UTF-8">|' \
    >"$stage/handbuch/$(basename "$page" .1).html"
done

(cd "$build/zip" && zip -qrX "../$name.zip" "$name")
count=$(unzip -l "$build/$name.zip" | grep -c '\.exe$')
[ "$count" -eq 15 ] || { echo "$name.zip holds $count programs, not 15" >&2; exit 1; }
echo "Wrote $build/$name.zip" >&2
