# Installs the Debian packages given as arguments that are not installed yet:
# one `apt-get update` (once for a whole run of scripts: the scripts it
# starts inherit NADELHOLZ_APT_UPDATED), then one `apt-get install` of just
# the missing ones.
# A package counts as installed only in dpkg's status "install ok installed":
# one removed without purging ("deinstall ok config-files") is still known
# to dpkg, and `dpkg -s` succeeds for it, yet its files are gone.
# A first argument --no-recommends leaves out the packages they only recommend.
# Sourced by run.sh, test.sh and scripts/windows.sh.
# A package of several architectures has a line for each; one installed is enough.
package_installed() {
  local status
  status=$(dpkg-query -W -f='${Status}\n' "$1" 2>/dev/null) || return 1
  grep -qx 'install ok installed' <<<"$status"
}

ensure_packages() {
  local options=()
  if [ "${1:-}" = --no-recommends ]; then
    options+=(--no-install-recommends)
    shift
  fi
  local missing=()
  local package
  for package in "$@"; do
    package_installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing ${missing[*]}" >&2
  if [ -z "${NADELHOLZ_APT_UPDATED:-}" ]; then
    "${sudo[@]}" apt-get update
    export NADELHOLZ_APT_UPDATED=1
  fi
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${options[@]}" "${missing[@]}"
}

build_packages=(g++ cmake make)
test_packages=(libgtest-dev libvterm-dev man-db groff-base clang libclang-rt-dev locales dpkg-dev lintian clang-format python3 chromium poppler-utils)
# The cross compiler for Windows and Wine to run its programs; without their
# recommends, Wine would bring some 80 more packages (graphics drivers,
# sound, fonts) that console programs never touch.
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64 googletest man2html-base zip unzip)
