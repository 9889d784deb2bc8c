# Sourced by the scripts that build. They set $root to the top of the source tree.

source "$root/scripts/packages.sh"

processor_count() { getconf _NPROCESSORS_ONLN; }

# build_quietly PRESET: brings build/PRESET up to date, and shows the output only of a failure.
build_quietly() (
  need_build_tools
  install_missing_packages

  cd "$root" || exit
  local output
  if [[ ! -f build/$1/Makefile && ! -f build/$1/build.ninja ]]; then
    echo "Building Deskbase..." >&2
    output=$(cmake --preset "$1" 2>&1) || { echo "$output" >&2; exit 1; }
  fi
  output=$(cmake --build --preset "$1" --parallel "$(processor_count)" 2>&1) ||
    { echo "$output" >&2; exit 1; }
)
