# Starting the parts of a session so that each can be ended with everything
# it started in turn: every part runs in a process group of its own, and
# end_groups ends each group, the last started first, and then whatever
# carries the session's mark in its environment: a process that left its
# group (a daemon, or a child a manager started in a session of its own).
# Source it: . scripts/process-groups.sh

. "$(dirname "${BASH_SOURCE[0]}")/wait-until.sh"

groups_started=()
session_mark=""

# Marks everything started from here on as this session's, with $1, which
# must be unique to the session (its directory's name, say).
mark_session() {
    session_mark="VELDRIM_SESSION=$1"
    export VELDRIM_SESSION=$1
}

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
group_ended() { ! group_runs "$1"; }

# Ends group $1: asks politely, then after 5 seconds kills.
end_group() {
    kill -TERM -- "-$1" 2>/dev/null || return 0
    wait_until 5 group_ended "$1" || kill -KILL -- "-$1" 2>/dev/null || true
}

# The ids of the processes that carry the session's mark, this one aside.
# (A zombie's environment reads empty.)
marked_processes() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" = $$ ] && continue
        grep -qzx -- "$session_mark" "$environ" 2>/dev/null && echo "$pid"
    done
    return 0
}
none_marked() { [ -z "$(marked_processes)" ]; }

# Ends every group started, the last first, then any marked process left,
# and collects them.
end_groups() {
    local i
    for ((i = ${#groups_started[@]} - 1; i >= 0; i--)); do
        end_group "${groups_started[i]}"
    done
    groups_started=()
    if [ -n "$session_mark" ] && ! none_marked; then
        kill -TERM $(marked_processes) 2>/dev/null || true
        wait_until 5 none_marked || kill -KILL $(marked_processes) 2>/dev/null || true
    fi
    wait 2>/dev/null || true
}
