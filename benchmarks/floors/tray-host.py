#!/usr/bin/env python3
"""A bare X11 system tray for measuring tray programs under Xvfb, which has none.

It owns the tray selection of the default screen, announces itself, and takes in every icon that asks to
dock (reparented into its own window and mapped, so the icon is really up and painted). Each docked icon
window is printed as "docked 0x...". Runs until killed. Only libX11 through ctypes: no package needed.
"""
import ctypes
import sys

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
x11.XRootWindow.restype = ctypes.c_ulong
x11.XRootWindow.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XReparentWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]

CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17
REQUEST_DOCK = 0


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", ClientMessage), ("pad", ctypes.c_long * 24)]


display = x11.XOpenDisplay(None)
if not display:
    sys.exit("tray-host: no display")
screen = x11.XDefaultScreen(display)
root = x11.XRootWindow(display, screen)
tray = x11.XCreateSimpleWindow(display, root, 0, 0, 200, 24, 0, 0, 0)
selection = x11.XInternAtom(display, b"_NET_SYSTEM_TRAY_S%d" % screen, 0)
opcode = x11.XInternAtom(display, b"_NET_SYSTEM_TRAY_OPCODE", 0)
x11.XSetSelectionOwner(display, selection, tray, 0)
x11.XMapWindow(display, tray)

announce = Event()
announce.client.type = CLIENT_MESSAGE
announce.client.window = root
announce.client.message_type = x11.XInternAtom(display, b"MANAGER", 0)
announce.client.format = 32
announce.client.l[:] = [0, selection, tray, 0, 0]
x11.XSendEvent(display, root, 0, STRUCTURE_NOTIFY_MASK, ctypes.byref(announce))
x11.XFlush(display)
print("tray up", flush=True)

event = Event()
slot = 0
while True:
    x11.XNextEvent(display, ctypes.byref(event))
    if event.type == CLIENT_MESSAGE and event.client.message_type == opcode and event.client.l[1] == REQUEST_DOCK:
        icon = event.client.l[2] & 0xFFFFFFFF
        x11.XReparentWindow(display, icon, tray, 24 * slot, 0)
        x11.XMapWindow(display, icon)
        x11.XFlush(display)
        slot += 1
        print("docked 0x%x" % icon, flush=True)
