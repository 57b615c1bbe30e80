# Runs Orca, the script at argv[1] with the arguments after it, as a test
# session's private screen reader. Orca refuses to start while any process of
# the user is named orca, and names itself so: that would set it against a
# user's own Orca or that of a parallel session, though its own buses and home
# keep it apart from them. Its debug log is written line by line, so that a
# test can follow what it speaks as it speaks.
import functools
import runpy
import sys

from gi.repository import GLib

launcher = runpy.run_path(sys.argv[1], run_name="private_orca")
scope = launcher["main"].__globals__
scope["otherOrcas"] = lambda: []
scope["setProcessName"] = lambda name: False
# The launcher opens no other file.
scope["open"] = functools.partial(open, buffering=1)
# Python runs a signal's handler only once it runs again itself; Orca idles in
# GLib's loop, so a tick brings it back to end on SIGTERM when it is told to.
GLib.timeout_add(100, lambda: True)
sys.argv = sys.argv[1:]
sys.exit(launcher["main"]())
