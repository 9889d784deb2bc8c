# Sourced by the tests of scripts. It leaves them in an empty folder, $work, whose tools/ comes first
# on the path.
set -euo pipefail
trap 'echo "failed at line $LINENO: $BASH_COMMAND" >&2' ERR
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir tools
export PATH=$work/tools:$PATH

# stand_in FILE COMMANDS
stand_in() { printf '#!/bin/sh\n%s\n' "$2" >"$1" && chmod +x "$1"; }
