# Runs Orca, the script at argv[1] with the arguments after it, as a test
# session's private screen reader. Orca refuses to start while any process of
# the user is named orca, and names itself so: that would set it against a
# user's own Orca or that of a parallel session, though its own buses and home
# keep it apart from them. Its debug log is written line by line, so that a
# test can follow what it speaks as it speaks.
import functools
import runpy
import signal
import sys

from gi.repository import GLib

launcher = runpy.run_path(sys.argv[1], run_name="private_orca")
scope = launcher["main"].__globals__
scope["otherOrcas"] = lambda: []
scope["setProcessName"] = lambda name: False
# The launcher opens no other file.
scope["open"] = functools.partial(open, buffering=1)


# Orca ends on SIGTERM in a Python handler, which Python runs on its main
# thread when that thread next looks; idling in GLib's loop, beside GLib's
# own threads, Orca at times did not end for as long as a test waited.
# GLib's watch for the signal wakes its loop from whichever thread takes the
# signal; it runs Orca's handler, once Orca has set it and runs that loop.
def hand_sigterm_to_glib():
    handler = signal.getsignal(signal.SIGTERM)
    GLib.unix_signal_add(GLib.PRIORITY_HIGH, signal.SIGTERM,
                         lambda: handler(signal.SIGTERM, None) or False)
    return False


GLib.idle_add(hand_sigterm_to_glib)
sys.argv = sys.argv[1:]
sys.exit(launcher["main"]())
