# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the build and test scripts. `step TITLE COMMAND...` prints a
# heading, runs the command and prints how long it took, so that a CI log
# shows where the minutes go. A failing command ends the script (set -e), and
# the log's last line says where: the step, the command, its exit status and
# the line of the script that ran it.
set -eE -o pipefail

current_step=""
step_words=""
step() {
    local title=$1
    shift
    current_step=$title
    step_words="$*"
    echo "== $title =="
    local start=$SECONDS
    "$@"
    echo "== $title: done in $((SECONDS - start)) s =="
    current_step=""
    step_words=""
}

# Reported once, by the script itself: a command that fails inside a
# subshell or a command substitution is reported as the whole command that
# started it. Where the shell names only "$@" (a step's own command) or the
# `return` of a function the step ran, the step's words stand in for it.
report_failure() {
    local status=$1 command=$2 where=$3 caller=$4
    ((BASH_SUBSHELL == 0)) || return 0
    if [[ ($command == '"$@"' || $command == return*) && -n $step_words ]]; then
        command=$step_words
        where=$caller
    fi
    echo "== FAILED${current_step:+ in step \"$current_step\"}: '$command' exited with status $status ($where) ==" >&2
}
trap 'report_failure $? "$BASH_COMMAND" "${BASH_SOURCE[0]}:$LINENO" "${BASH_SOURCE[1]:-}:${BASH_LINENO[0]:-}"' ERR

# `require COMMAND WHAT` fails the run, loudly, when COMMAND is missing: a
# stage that cannot run is never skipped with a green result.
require() {
    if ! command -v "$1" >/dev/null; then
        echo "error: $1 is missing, so $2 cannot run" >&2
        exit 1
    fi
}
