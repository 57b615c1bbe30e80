# Waiting for a condition instead of for a fixed time.
# Source it: . scripts/wait-until.sh

# Runs COMMAND [ARGS...] every 50 ms until it succeeds, for at most $1
# seconds; fails if it never does.
wait_until() {
    local seconds=$1
    shift
    local tries=$((seconds * 20))
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.05
    done
}
