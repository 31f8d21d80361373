# Installs the Debian packages given as arguments that are not installed yet:
# one `apt-get update`, then one `apt-get install` of just the missing ones.
# Sourced by run.sh and test.sh.
ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
}

build_packages=(g++ cmake make)
test_packages=(libgtest-dev libvterm-dev man-db groff-base clang libclang-rt-dev locales dpkg-dev lintian)
