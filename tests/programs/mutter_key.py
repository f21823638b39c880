#!/usr/bin/env python3
# Types one key in a headless GNOME compositor, through its remote desktop service on the session bus
# (mutter offers no virtual keyboard protocol). The compositor adds the keyboard with its first key,
# which its clients do not hear, so Alt (which the show ignores) goes first; the session lives as long
# as this connection.
# Usage: mutter_key.py [EVDEV_KEYCODE]  (30, the A key, unless given)
import sys
import time

from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
service = "org.gnome.Mutter.RemoteDesktop"
left_alt = 56


def call(path, interface, method, arguments=None, reply=None):
    return bus.call_sync(service, path, interface, method, arguments,
                         GLib.VariantType.new(reply) if reply else None, Gio.DBusCallFlags.NONE, 5000, None)


def type_key(session, code):
    for pressed in (True, False):
        call(session, service + ".Session", "NotifyKeyboardKeycode", GLib.Variant("(ub)", (code, pressed)))


session = call("/org/gnome/Mutter/RemoteDesktop", service, "CreateSession", None, "(o)").unpack()[0]
call(session, service + ".Session", "Start")
type_key(session, left_alt)
time.sleep(1)
type_key(session, int(sys.argv[1]) if len(sys.argv) > 1 else 30)
time.sleep(0.5)
call(session, service + ".Session", "Stop")
