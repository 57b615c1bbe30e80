# Prints the text of the accessible object named argv[2] in the application
# of process argv[1], as the accessibility bus presents it to a screen reader;
# fails where there is none such.
# Usage: python3 accessible_text.py PID NAME
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def named(node, name):
    if node is None:
        return None
    if node.get_name() == name:
        return node
    for i in range(node.get_child_count()):
        found = named(node.get_child_at_index(i), name)
        if found is not None:
            return found
    return None


def main():
    pid, name = int(sys.argv[1]), sys.argv[2]
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            node = named(app, name)
            if node is not None:
                print(Atspi.Text.get_text(node, 0, -1))
                return 0
    return 1


sys.exit(main())
