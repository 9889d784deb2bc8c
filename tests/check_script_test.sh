#!/usr/bin/env bash
# Tests ./check and .ci/run, with stand-ins for every tool.
source "$(dirname "$0")/support/script_test.sh"

mkdir -p tree/{services,textscreen,recorddb,datecalc,tests,bench}
touch tree/services/some.cpp
cp -R "$1/check" "$1/.ci" "$1/scripts" tree
for tool in cmake ctest; do stand_in tools/$tool "echo $tool \"\$@\" >>'$work/log'"; done
stand_in tools/pkg-config true
stand_in tools/apt-get false
stand_in tools/sudo false
version=$(sed -n 's/^llvm_version=//p' tree/check)
unset CI

# llvm_tools SUFFIX VERSION STATUS
llvm_tools() {
  for tool in clang-format clang-tidy; do
    stand_in "tools/$tool$1" "if [ \$1 = --version ]; then echo version $2.1; else exit $3; fi"
  done
}
# ends_with STATUS COMMAND: the command runs the tests, and has that exit status.
ends_with() {
  local status=0
  : >log
  "$2" >output 2>&1 || status=$?
  ((status == $1)) && grep -q '^ctest' log
}

# Only the one version counts, under either name. What it finds is a failure.
llvm_tools "" 99 1 && llvm_tools "-$version" "$version" 0
ends_with 0 tree/.ci/run
grep -q WERROR=true log
llvm_tools "" "$version" 1 && llvm_tools "-$version" 99 0
ends_with 1 tree/check
test "$(grep Failed output | xargs)" = "== Failed: formatting == Failed: clang-tidy"

# Without it the two steps are skipped, which is a failure only in CI.
llvm_tools "" 99 1
ends_with 0 tree/check
grep -q skipped output
grep -q WERROR=false log
ends_with 1 tree/.ci/run
