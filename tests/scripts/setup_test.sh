#!/usr/bin/env bash
# setup_test.sh COMMON: the set-up of ./run and ./check (COMMON is scripts/common.sh) for a user who lacks packages,
# with sudo and without it. Root installs without asking, so as root the cases run as nobody.
set -euo pipefail
common=$(realpath "$1")

if ((EUID == 0)); then
    staged=$(mktemp -d)
    trap 'rm -rf "$staged"' EXIT
    cp "$0" "$staged/setup_test.sh"
    cp "$common" "$staged/common.sh"
    chmod -R a+rX "$staged"
    setpriv --reuid=nobody --regid=nogroup --clear-groups bash "$staged/setup_test.sh" "$staged/common.sh"
    exit
fi

failures=0
fail() {
    echo "FAILED: $case_name: $*" >&2
    failures=$((failures + 1))
}

# run_case NAME SUDO PACKAGE...: runs install_missing_packages in a folder whose packages.txt lists the packages, with
# a PATH of the few tools that it needs, and a sudo when SUDO is "sudo". Leaves its status, output and calls behind.
run_case() {
    case_name=$1
    local with_sudo=${2/none/} tool
    shift 2
    folder=$(mktemp -d)
    mkdir "$folder/bin"
    for tool in bash sed dpkg-query; do
        ln -s "$(command -v "$tool")" "$folder/bin/$tool"
    done
    for tool in apt-get $with_sudo; do
        printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$folder" >"$folder/bin/$tool"
        chmod +x "$folder/bin/$tool"
    done
    printf '# Building\n%s\n' "$@" >"$folder/packages.txt"
    touch "$folder/calls"

    status=0
    (cd "$folder" && PATH="$folder/bin" bash -c 'set -euo pipefail; source "$1"; install_missing_packages' _ "$common") \
        >"$folder/out" 2>&1 || status=$?
    output=$(<"$folder/out")
    calls=$(<"$folder/calls")
    rm -rf "$folder"
}

absent=zento-test-package-that-does-not-exist

run_case "nothing missing" none bash
((status == 0)) || fail "status $status"
[[ -z $output && -z $calls ]] || fail "said '$output', called '$calls'"

run_case "no sudo" none bash "$absent" sed
((status == 1)) || fail "status $status"
[[ $output == *"missing: $absent"* ]] || fail "does not name the missing package: $output"
[[ $output == *"su -c 'apt-get update && apt-get install --no-install-recommends $absent'"* ]] ||
    fail "does not give the command that installs it: $output"
[[ $output != *"not found"* ]] || fail "runs a command that is not there: $output"
[[ -z $calls ]] || fail "called '$calls'"

run_case "sudo" sudo bash "$absent"
((status == 0)) || fail "status $status"
installed="sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $absent"
[[ $calls == "sudo apt-get update -qq"$'\n'"$installed" ]] || fail "called '$calls'"

((failures == 0)) && echo "3 cases passed" || exit 1
