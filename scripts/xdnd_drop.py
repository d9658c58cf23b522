#!/usr/bin/env python3
"""Drops files on a window of an X display the way a file manager does
(the XDND protocol, version 5, "text/uri-list"), to check the program's
handling of dropped files in a real window (under Xvfb).

  scripts/xdnd_drop.py [--window ID] X Y FILE...

X, Y: the drop point in root coordinates. Without --window the target is
the first window of the display that accepts drops (XdndAware) and holds
the point. Exits 0 when the target finished the drop, 1 otherwise.
"""
import ctypes
import ctypes.util
import os
import sys
import time
import urllib.parse

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))

Window = Atom = Time = ctypes.c_ulong
c_long, c_int = ctypes.c_long, ctypes.c_int


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", c_int), ("serial", ctypes.c_ulong), ("send_event", c_int), ("display", ctypes.c_void_p),
                ("window", Window), ("message_type", Atom), ("format", c_int), ("l", c_long * 5)]


class SelectionRequest(ctypes.Structure):
    _fields_ = [("type", c_int), ("serial", ctypes.c_ulong), ("send_event", c_int), ("display", ctypes.c_void_p),
                ("owner", Window), ("requestor", Window), ("selection", Atom), ("target", Atom),
                ("property", Atom), ("time", Time)]


class SelectionNotify(ctypes.Structure):
    _fields_ = [("type", c_int), ("serial", ctypes.c_ulong), ("send_event", c_int), ("display", ctypes.c_void_p),
                ("requestor", Window), ("selection", Atom), ("target", Atom), ("property", Atom), ("time", Time)]


class XEvent(ctypes.Union):
    _fields_ = [("type", c_int), ("xclient", ClientMessage), ("xselectionrequest", SelectionRequest),
                ("xselection", SelectionNotify), ("pad", c_long * 24)]


SELECTION_REQUEST, CLIENT_MESSAGE = 30, 33

x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = Window
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = Atom
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, c_int]
x11.XCreateSimpleWindow.restype = Window
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, Window, c_int, c_int, ctypes.c_uint, ctypes.c_uint,
                                    ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
x11.XSendEvent.argtypes = [ctypes.c_void_p, Window, c_int, c_long, ctypes.POINTER(XEvent)]
x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, Atom, Window, Time]
x11.XChangeProperty.argtypes = [ctypes.c_void_p, Window, Atom, Atom, c_int, c_int, ctypes.c_char_p, c_int]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                           ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, Window, Atom, c_long, c_long, c_int, Atom,
                                   ctypes.POINTER(Atom), ctypes.POINTER(c_int), ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, Window, Window, c_int, c_int, ctypes.POINTER(c_int),
                                      ctypes.POINTER(c_int), ctypes.POINTER(Window)]


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", c_int), ("y", c_int), ("width", c_int), ("height", c_int), ("border_width", c_int),
                ("depth", c_int), ("visual", ctypes.c_void_p), ("root", Window), ("class_", c_int),
                ("bit_gravity", c_int), ("win_gravity", c_int), ("backing_store", c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong), ("save_under", c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", c_int), ("map_state", c_int),
                ("all_event_masks", c_long), ("your_event_mask", c_long), ("do_not_propagate_mask", c_long),
                ("override_redirect", c_int), ("screen", ctypes.c_void_p)]


x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(WindowAttributes)]


def main():
    args = sys.argv[1:]
    cible = None
    if args[:1] == ["--window"]:
        cible, args = int(args[1], 0), args[2:]
    x, y, fichiers = int(args[0]), int(args[1]), args[2:]
    d = x11.XOpenDisplay(None)
    if not d:
        print("no display", file=sys.stderr)
        return 1
    atome = lambda n: x11.XInternAtom(d, n.encode(), 0)
    aware, selection, uri_list = atome("XdndAware"), atome("XdndSelection"), atome("text/uri-list")
    racine = x11.XDefaultRootWindow(d)

    def accepte(w):
        t, f, n, reste, p = Atom(), c_int(), ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        x11.XGetWindowProperty(d, w, aware, 0, 1, 0, 4, ctypes.byref(t), ctypes.byref(f), ctypes.byref(n),
                               ctypes.byref(reste), ctypes.byref(p))
        return n.value > 0

    def contient(w):
        a = WindowAttributes()
        x11.XGetWindowAttributes(d, w, ctypes.byref(a))
        lx, ly, enfant = c_int(), c_int(), Window()
        x11.XTranslateCoordinates(d, racine, w, x, y, ctypes.byref(lx), ctypes.byref(ly), ctypes.byref(enfant))
        return a.map_state == 2 and 0 <= lx.value < a.width and 0 <= ly.value < a.height

    def chercher(w):
        r, p, enfants, n = Window(), Window(), ctypes.POINTER(Window)(), ctypes.c_uint()
        x11.XQueryTree(d, w, ctypes.byref(r), ctypes.byref(p), ctypes.byref(enfants), ctypes.byref(n))
        for i in reversed(range(n.value)):  # the topmost first
            c = enfants[i]
            if accepte(c) and contient(c):
                return c
            t = chercher(c)
            if t:
                return t
        return None

    if cible is None:
        cible = chercher(racine)
    if not cible:
        print("no window accepts drops at that point", file=sys.stderr)
        return 1
    source = x11.XCreateSimpleWindow(d, racine, 0, 0, 1, 1, 0, 0, 0)
    x11.XSetSelectionOwner(d, selection, source, 0)
    uris = "".join("file://" + urllib.parse.quote(os.path.abspath(f)) + "\r\n" for f in fichiers).encode()

    def envoyer(nom, l):
        e = XEvent()
        e.xclient.type = CLIENT_MESSAGE
        e.xclient.window = cible
        e.xclient.message_type = atome(nom)
        e.xclient.format = 32
        for i, v in enumerate(l):
            e.xclient.l[i] = v
        x11.XSendEvent(d, cible, 0, 0, ctypes.byref(e))
        x11.XFlush(d)

    envoyer("XdndEnter", [source, 5 << 24, uri_list, 0, 0])
    envoyer("XdndPosition", [source, 0, (x << 16) | y, 0, atome("XdndActionCopy")])
    fin = time.time() + 10
    deposer_envoye = False
    while time.time() < fin:
        if not x11.XPending(d):
            time.sleep(0.01)
            continue
        e = XEvent()
        x11.XNextEvent(d, ctypes.byref(e))
        if e.type == CLIENT_MESSAGE:
            if e.xclient.message_type == atome("XdndStatus") and not deposer_envoye:
                if not e.xclient.l[1] & 1:
                    print("the target refuses the drop", file=sys.stderr)
                    return 1
                envoyer("XdndDrop", [source, 0, 0, 0, 0])
                deposer_envoye = True
            elif e.xclient.message_type == atome("XdndFinished"):
                return 0
        elif e.type == SELECTION_REQUEST:
            r = e.xselectionrequest
            reponse = XEvent()
            reponse.xselection.type = 31
            reponse.xselection.requestor = r.requestor
            reponse.xselection.selection = r.selection
            reponse.xselection.target = r.target
            reponse.xselection.time = r.time
            reponse.xselection.property = 0
            if r.target == uri_list:
                x11.XChangeProperty(d, r.requestor, r.property, uri_list, 8, 0, uris, len(uris))
                reponse.xselection.property = r.property
            x11.XSendEvent(d, r.requestor, 0, 0, ctypes.byref(reponse))
            x11.XFlush(d)
    print("the drop did not finish", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
