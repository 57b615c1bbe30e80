# A private session bus for a session's parts, as a desktop session has one.
# Source it after process-groups.sh: . scripts/session-bus.sh

# Starts a session bus in a group of its own and exports its address. The
# bus starts the services it activates (xfconfd, for one) inside that group.
start_session_bus() {
    local address_file=$1
    start_group dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$address_file" \
        >"$address_file.log" 2>&1
    wait_for_part 20 "$group_pid" test -s "$address_file" ||
        { echo "the session bus did not start" >&2; return 1; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$address_file")
    export DBUS_SESSION_BUS_ADDRESS
}
