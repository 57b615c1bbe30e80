# What the accessibility bus presents to a screen reader of the application
# of process PID: the text of the object named NAME, or the name of the object
# that has the keyboard focus. Fails where there is none such.
# Usage: python3 accessible_objects.py PID text NAME
#        python3 accessible_objects.py PID focused
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def first(node, wanted):
    """The first object at or below node, in tree order, that is wanted."""
    if node is None:
        return None
    if wanted(node):
        return node
    for i in range(node.get_child_count()):
        found = first(node.get_child_at_index(i), wanted)
        if found is not None:
            return found
    return None


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def main():
    app = application(int(sys.argv[1]))
    if sys.argv[2] == "text":
        node = first(app, lambda node: node.get_name() == sys.argv[3])
        if node is None:
            return 1
        print(Atspi.Text.get_text(node, 0, -1))
    else:
        node = first(app, lambda node: node.get_state_set().contains(Atspi.StateType.FOCUSED))
        if node is None:
            return 1
        print(node.get_name())
    return 0


sys.exit(main())
