#!/usr/bin/python3
"""A stand-in for logind on a private system bus: it owns org.freedesktop.login1, names one session for
any process that asks, and once asked emits the signals of a working day, then writes DONE_FILE."""
import sys

from gi.repository import Gio, GLib

SESSION = "/org/freedesktop/login1/session/_31"
MANAGER_XML = """<node><interface name="org.freedesktop.login1.Manager">
<method name="GetSessionByPID"><arg type="u" direction="in"/><arg type="o" direction="out"/></method>
<signal name="PrepareForSleep"><arg type="b"/></signal>
<signal name="PrepareForShutdown"><arg type="b"/></signal>
</interface></node>"""

done_file = sys.argv[1]
loop = GLib.MainLoop()
bus = Gio.bus_get_sync(Gio.BusType.SYSTEM, None)


def emit(path, interface, name, parameters):
    bus.emit_signal(None, path, interface, name, parameters)


def session_properties(idle):
    return GLib.Variant("(sa{sv}as)", ("org.freedesktop.login1.Session", {"IdleHint": GLib.Variant("b", idle)}, []))


# The day, in order; each signal a moment after the one before, so the record shows their order.
DAY = [
    ("/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep", GLib.Variant("(b)", (True,))),
    ("/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep", GLib.Variant("(b)", (False,))),
    (SESSION, "org.freedesktop.login1.Session", "Lock", None),
    (SESSION, "org.freedesktop.login1.Session", "Unlock", None),
    (SESSION, "org.freedesktop.DBus.Properties", "PropertiesChanged", session_properties(True)),
    (SESSION, "org.freedesktop.DBus.Properties", "PropertiesChanged", session_properties(True)),  # no change
    (SESSION, "org.freedesktop.DBus.Properties", "PropertiesChanged", session_properties(False)),
    # Another session's lock is not this program's user's.
    ("/org/freedesktop/login1/session/_32", "org.freedesktop.login1.Session", "Lock", None),
    ("/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForShutdown", GLib.Variant("(b)", (True,))),
]


def play(step=[0]):
    if step[0] == len(DAY):
        with open(done_file, "w") as f:
            f.write("done\n")
        return False
    emit(*DAY[step[0]])
    step[0] += 1
    return True


def on_call(connection, sender, path, interface, method, parameters, invocation):
    invocation.return_value(GLib.Variant("(o)", (SESSION,)))
    # The program connects to the session's signals once it has the answer.
    GLib.timeout_add(500, lambda: GLib.timeout_add(100, play) and False)


node = Gio.DBusNodeInfo.new_for_xml(MANAGER_XML)
bus.register_object("/org/freedesktop/login1", node.interfaces[0], on_call, None, None)
bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
              GLib.Variant("(su)", ("org.freedesktop.login1", 0)), None, Gio.DBusCallFlags.NONE, -1, None)
GLib.timeout_add_seconds(60, loop.quit)
loop.run()
