# Starting the parts of a session so that each can be ended with everything
# it started in turn: every part runs in a process group of its own, and
# end_groups ends each group, the last started first. A part that leaves its
# group on purpose (a daemon) is not caught here; the check at the end of
# `make test` names any such process.
# Source it: . scripts/process-groups.sh

groups_started=()

# Runs COMMAND [ARGS...] in the background in a new process group and sets
# group_pid to its leader's id.
start_group() {
    setsid "$@" &
    group_pid=$!
    groups_started+=("$group_pid")
}

# Whether any process of group $1 still runs (zombies aside: they have
# ended, only not yet been collected).
group_runs() {
    local group=$1 stat fields
    for stat in /proc/[0-9]*/stat; do
        { read -r fields <"$stat"; } 2>/dev/null || continue
        # After the command's closing parenthesis: state, parent, group.
        fields=(${fields##*) })
        [ "${fields[2]}" = "$group" ] && [ "${fields[0]}" != Z ] && return 0
    done
    return 1
}

# Ends group $1: asks politely, then after $2 seconds (5 by default) kills.
end_group() {
    local group=$1 patience=${2:-5}
    kill -TERM -- "-$group" 2>/dev/null || return 0
    local tries=$((patience * 20))
    while group_runs "$group" && [ "$tries" -gt 0 ]; do
        sleep 0.05
        tries=$((tries - 1))
    done
    kill -KILL -- "-$group" 2>/dev/null || true
}

# Ends every group started, the last first, and collects them.
end_groups() {
    local i
    for ((i = ${#groups_started[@]} - 1; i >= 0; i--)); do
        end_group "${groups_started[i]}"
    done
    groups_started=()
    wait 2>/dev/null || true
}
