#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A failing step of a test script ends the log with the step's title, the
# command that failed, its exit status and the line of the script that ran
# it. Run with the project's root as argument.
set -uo pipefail
steps=$1/scripts/steps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# run_script LINES...: runs a script of these lines, after the steps, and
# sets status and last_line.
run_script() {
    printf '%s\n' "set -euo pipefail" "source '$steps'" "$@" >script.sh
    log=$(bash script.sh 2>&1)
    status=$?
    last_line=$(tail -n 1 <<<"$log")
}

# expect_failure STATUS LAST-LINE LINES...
expect_failure() {
    local expected_status=$1 expected_line=$2
    shift 2
    run_script "$@"
    [[ $status -eq $expected_status ]] || fail "exit status $status, not $expected_status, for: $*"$'\n'"$log"
    [[ $last_line == "$expected_line" ]] || fail "the log of '$*' ends with"$'\n'"$last_line"$'\n'"not"$'\n'"$expected_line"
}

# A step's own command.
expect_failure 7 "== FAILED in step \"Packages\": 'bash -c exit 7' exited with status 7 (script.sh:3) ==" \
    'step "Packages" bash -c "exit 7"'
# A command inside a function that a step runs, here inside a subshell: the
# subshell is named whole, and only once.
expect_failure 3 "== FAILED in step \"Build\": '( cd / && bash -c \"exit 3\" )' exited with status 3 (script.sh:4) ==" \
    'build() {' '    (cd / && bash -c "exit 3")' '}' 'step "Build" build'
# A function of the step's that returns a failure itself.
expect_failure 4 "== FAILED in step \"Check\": 'check' exited with status 4 (script.sh:4) ==" \
    'check() { true || return 1; false || return 4; }' 'step "Check" check'
# A pipeline under pipefail, in a command substitution outside any step.
expect_failure 2 "== FAILED: 'listing=\$(ls /no-such-folder | sort)' exited with status 2 (script.sh:4) ==" \
    'step "First" true' 'listing=$(ls /no-such-folder | sort)'
# A passing step says so and leaves no failure behind.
run_script 'step "Quick" true'
[[ $status -eq 0 && $last_line == "== Quick: done in 0 s ==" ]] || fail "a passing step ends with: $log"
echo "steps: every failure names its step, command, status and line"
