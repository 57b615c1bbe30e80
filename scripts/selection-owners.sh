# Programs that own the X clipboard or primary selection for a test, each
# started so that its process id is known and ended by end_owners. Source it;
# the sourcing script calls end_owners from its exit trap.
owners=()

# Has xclip own selection $1 (clipboard or primary) with the data its further
# options give, until another program takes the selection or it is ended.
own() {
    local selection=$1
    shift
    xclip -quiet -selection "$selection" "$@" >/dev/null 2>&1 &
    owners+=($!)
}

# Waits until selection $1 offers target $2 (TARGETS lists it).
wait_for_offer() {
    for _ in $(seq 100); do
        xclip -o -selection "$1" -target TARGETS 2>/dev/null | grep -qx "$2" && return
        sleep 0.05
    done
    echo "FAIL: the $1 selection never offered $2"
    exit 1
}

end_owners() {
    for pid in "${owners[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${owners[@]}"; do wait "$pid" 2>/dev/null || true; done
    owners=()
}
