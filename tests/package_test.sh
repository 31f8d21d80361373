#!/usr/bin/env bash
# The Debian package made from a build: its name, its control fields, that
# it holds every program, every manual page (compressed), the copyright
# file and the changelog, and that lintian finds no error or warning in it.
#   package_test.sh <build dir> <source dir> <version> <program>...
set -euo pipefail
build=$1 source=$2 version=$3
shift 3
programs=("$@")

out="$build/package-check"
rm -rf "$out"
cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out.log" 2>&1 || { cat "$out.log"; exit 1; }
deb="$out/nadelholz_${version}_amd64.deb"
[ -f "$deb" ] || { echo "no $deb; cpack made: $(ls "$out")"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

info=$(dpkg-deb --info "$deb")
field() { sed -n "s/^ $1: //p" <<<"$info"; }
[ "$(field Package)" = nadelholz ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is '$(field Architecture)'"
# The programs are linked statically: a dependency would only be a wrong one.
[ -z "$(field Depends)" ] || fail "Depends is '$(field Depends)' for static programs"
# ...and what they link in is named instead.
grep -q '^glibc (= ' <<<"$(field Built-Using | tr ',' '\n' | sed 's/^ *//')" ||
  fail "Built-Using '$(field Built-Using)' does not name glibc"

# Paths only, without the leading "./".
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|')
has() { grep -qx -- "$1" <<<"$contents"; }
for program in "${programs[@]}"; do
  has "/usr/bin/$program" || fail "no /usr/bin/$program"
done
bin_count=$(grep -c '^/usr/bin/.' <<<"$contents" || true)
[ "$bin_count" -eq "${#programs[@]}" ] || fail "$bin_count files in /usr/bin, ${#programs[@]} programs"
has /usr/share/doc/nadelholz/copyright || fail "no /usr/share/doc/nadelholz/copyright"
has /usr/share/doc/nadelholz/changelog.gz || fail "no /usr/share/doc/nadelholz/changelog.gz"
shopt -s nullglob
for page in "$source"/man/*.1; do
  name=$(basename "$page")
  has "/usr/share/man/man1/$name.gz" || fail "no manual page $name.gz"
done

# Every error and warning fails. lintian says on stderr that it runs as
# root; that is no finding.
if ! findings=$(lintian --fail-on error,warning "$deb" 2>/dev/null); then
  fail "lintian: $(grep -E '^[EW]: ' <<<"$findings")"
fi

if [ "$failures" -ne 0 ]; then
  echo "$info"
  echo "$contents"
  exit 1
fi
echo "$(basename "$deb"): ${#programs[@]} programs, manual pages, copyright and changelog; lintian clean"
