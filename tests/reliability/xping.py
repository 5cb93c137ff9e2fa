# Asks a window's program whether its event loop still runs: sends the window a _NET_WM_PING
# and waits for the program to send it back to the root window, as a window manager does to
# tell a hung program from a busy one. Xlib through ctypes, so the test needs nothing beyond
# the libX11 that the X tools already pull in.

import ctypes
import ctypes.util
import select
import time

_CLIENT_MESSAGE = 33
# The program sends the answer to the root window for those that listen for its structure
# events (and for a window manager's redirect).
_STRUCTURE_NOTIFY_MASK = 1 << 17


class _ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("l", ctypes.c_long * 5),
    ]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", _ClientMessage), ("pad", ctypes.c_long * 24)]


class Pinger:
    def __init__(self, display_name):
        lib = ctypes.util.find_library("X11") or "libX11.so.6"
        x = ctypes.CDLL(lib)
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                 ctypes.POINTER(_Event)]
        x.XSendEvent.restype = ctypes.c_int
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Event)]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._x = x
        self._display = x.XOpenDisplay(display_name.encode())
        if not self._display:
            raise RuntimeError(f"cannot open display {display_name}")
        self._protocols = x.XInternAtom(self._display, b"WM_PROTOCOLS", 0)
        self._ping = x.XInternAtom(self._display, b"_NET_WM_PING", 0)
        self._root = x.XDefaultRootWindow(self._display)
        x.XSelectInput(self._display, self._root, _STRUCTURE_NOTIFY_MASK)
        x.XFlush(self._display)
        self._token = 1000

    def ping(self, window, timeout):
        """True when the program owning `window` answers within `timeout` seconds."""
        x = self._x
        self._token += 1
        token = self._token
        event = _Event()
        event.client.type = _CLIENT_MESSAGE
        event.client.window = window
        event.client.message_type = self._protocols
        event.client.format = 32
        event.client.l[0] = self._ping
        event.client.l[1] = token
        event.client.l[2] = window
        # An event mask of 0 delivers the message to the client that made the window.
        x.XSendEvent(self._display, window, 0, 0, ctypes.byref(event))
        x.XFlush(self._display)
        deadline = time.monotonic() + timeout
        fd = x.XConnectionNumber(self._display)
        while True:
            while x.XPending(self._display):
                x.XNextEvent(self._display, ctypes.byref(event))
                if (event.type == _CLIENT_MESSAGE and event.client.message_type == self._protocols
                        and event.client.l[0] == self._ping and event.client.l[1] == token):
                    return True
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            select.select([fd], [], [], min(left, 0.2))

    def close(self):
        if self._display:
            self._x.XCloseDisplay(self._display)
            self._display = None
