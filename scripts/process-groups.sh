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

# Opens a session in a new private directory, $session, which marks what is
# started from here on; at the exit, by whatever way, everything started goes
# and the directory with it. The session's runtime, configuration, cache and
# data folders are its own, so that nothing of the machine's own settings or
# runtime files is seen and nothing (a manager's log or caches, say) is left
# in the home.
open_session() {
    session=$(mktemp -d)
    chmod 700 "$session"
    mark_session "$session"
    trap close_session EXIT
    trap 'exit 143' TERM
    trap 'exit 130' INT
    trap 'exit 129' HUP
    export XDG_RUNTIME_DIR=$session/runtime XDG_CONFIG_HOME=$session/config \
        XDG_CACHE_HOME=$session/cache XDG_DATA_HOME=$session/data
    mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
}
close_session() {
    end_groups
    rm -rf "$session"
}

# Runs the session's command, COMMAND [ARGS...], in a group of its own, so
# that whatever it leaves behind, when it fails, ends with it; then exits
# with its status, closing the session.
run_session_command() {
    start_group "$@"
    local status=0
    wait "$group_pid" || status=$?
    exit "$status"
}

# Runs COMMAND [ARGS...] in the background in a new process group and sets
# group_pid to its leader's id.
start_group() {
    setsid "$@" &
    group_pid=$!
    groups_started+=("$group_pid")
}

# Waits as wait_until does, for at most $1 seconds, for COMMAND [ARGS...]
# after $2 to succeed, but no longer than process $2 (a part that is
# starting) runs; fails unless the command succeeded.
wait_for_part() {
    local seconds=$1 part=$2
    shift 2
    wait_until "$seconds" succeeds_or_ended "$part" "$@" || true
    "$@"
}
succeeds_or_ended() {
    local part=$1
    shift
    "$@" || ! kill -0 "$part" 2>/dev/null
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

# The ids of the processes that carry $1 (NAME=VALUE) in their environment,
# this shell and any further ids given aside. A zombie's environment reads
# empty: it has ended, only its parent has yet to collect it.
processes_marked() {
    local mark=$1 environ pid
    shift
    # One grep reads them all, without the mark in its own environment.
    for environ in $(env -u "${mark%%=*}" grep -lzx -- "$mark" /proc/[0-9]*/environ 2>/dev/null); do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" = $$ ] && continue
        [[ " $* " == *" $pid "* ]] && continue
        echo "$pid"
    done
    return 0
}
marked_processes() { processes_marked "$session_mark"; }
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
