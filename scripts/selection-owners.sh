# Programs that own the X clipboard or primary selection for a test, each
# started so that its process id is known and ended by end_owners. Source it;
# the sourcing script calls end_owners from its exit trap.
owners=()

# Has xclip own selection $1 (clipboard or primary) with the data its further
# options give, or its standard input, until another program takes the
# selection or it is ended. Call it with its input redirected, never in a
# pipeline, whose subshell would keep the owner's id to itself.
own() {
    local selection=$1
    shift
    # Named, the input stays: a background command otherwise reads nothing.
    xclip -quiet -selection "$selection" "$@" <&0 >/dev/null 2>&1 &
    owners+=($!)
}

# Whether selection $1 offers target $2 (TARGETS lists it).
offers() { xclip -o -selection "$1" -target TARGETS 2>/dev/null | grep -qx "$2"; }

# Whether every owner started has gone of its own accord.
owners_gone() {
    for pid in "${owners[@]}"; do
        ! kill -0 "$pid" 2>/dev/null || return 1
    done
}

end_owners() {
    for pid in "${owners[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${owners[@]}"; do wait "$pid" 2>/dev/null || true; done
    owners=()
}
