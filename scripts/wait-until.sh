# Waiting for a condition instead of for a fixed time.
# Source it: . scripts/wait-until.sh

# Runs COMMAND [ARGS...] every 50 ms until it succeeds, for at most $1
# seconds by the clock, however long each run takes; fails if it never does.
wait_until() {
    local deadline=$(($(microseconds_now) + $1 * 1000000))
    shift
    until "$@"; do
        [ "$(microseconds_now)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}
# (The locale may write the seconds' decimal point as a comma.)
microseconds_now() { echo "${EPOCHREALTIME/[.,]/}"; }
