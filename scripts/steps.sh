# Sourced by the build and test scripts. `step TITLE COMMAND...` prints a
# heading, runs the command and prints how long it took, so that a CI log
# shows where the minutes go. A failing command ends the script (set -e).
step() {
    local title=$1
    shift
    echo "== $title =="
    local start=$SECONDS
    "$@"
    echo "== $title: done in $((SECONDS - start)) s =="
}

# `require COMMAND WHAT` fails the run, loudly, when COMMAND is missing: a
# stage that cannot run is never skipped with a green result.
require() {
    if ! command -v "$1" >/dev/null; then
        echo "error: $1 is missing, so $2 cannot run" >&2
        exit 1
    fi
}
