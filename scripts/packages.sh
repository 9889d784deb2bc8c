# Sourced by the scripts that need Debian packages.

missing_packages=()

# need_command COMMAND PACKAGE: notes the package unless the command is there.
need_command() {
  command -v "$1" >/dev/null || missing_packages+=("$2")
}

# need_library MODULE PACKAGE: notes the package unless pkg-config knows the module.
need_library() {
  pkg-config --exists "$1" 2>/dev/null || missing_packages+=("$2")
}

need_build_tools() {
  need_command "${CXX:-c++}" g++
  need_command cmake cmake
  need_command make make
}

# try_to_install PACKAGE...: fails where that can't be done.
try_to_install() {
  local apt_get=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  if ((EUID != 0)); then
    # Without a terminal, nobody could type a password.
    if [[ -t 0 ]]; then apt_get=(sudo "${apt_get[@]}"); else apt_get=(sudo -n "${apt_get[@]}"); fi
  fi
  command -v apt-get >/dev/null && command -v "${apt_get[0]}" >/dev/null || return 1

  echo "Installing $*" >&2
  # One source that is out of reach need not keep the packages from the others.
  "${apt_get[@]}" update >&2 || true
  "${apt_get[@]}" install -y --no-install-recommends "$@" >&2
}

# Installs the noted packages, or says what to install and ends the script.
install_missing_packages() {
  ((${#missing_packages[@]})) || return 0
  try_to_install "${missing_packages[@]}" && return 0
  echo "Please install these Debian packages, or their like: ${missing_packages[*]}" >&2
  exit 1
}
