# Installs the Debian packages given as arguments that are not installed yet:
# one `apt-get update` (once for a whole run of scripts: the scripts it
# starts inherit NADELHOLZ_APT_UPDATED), then one `apt-get install` of just
# the missing ones.
# A first argument --no-recommends leaves out the packages they only recommend.
# Sourced by run.sh, test.sh and scripts/windows.sh.
ensure_packages() {
  local options=()
  if [ "${1:-}" = --no-recommends ]; then
    options+=(--no-install-recommends)
    shift
  fi
  local missing=()
  local package
  for package in "$@"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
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
test_packages=(libgtest-dev libvterm-dev man-db groff-base clang libclang-rt-dev locales dpkg-dev lintian clang-format)
# The cross compiler for Windows and Wine to run its programs; without their
# recommends, Wine would bring some 80 more packages (graphics drivers,
# sound, fonts) that console programs never touch.
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64 googletest man2html-base zip unzip)
