#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later

"""The main window as a screen reader meets it: over the AT-SPI bus, read with libatspi.

Starts a private D-Bus session, Xvfb, the accessibility bus and the program, then
- reads the result lines before any request: they have no name;
- reads the team names run of text attributes by run, as Orca reads a line:
  each reads whole, also a name of three words;
- presses Shift+Tab from the compute button into an empty numeric field, which
  must report its focus before any caret move, so that Orca speaks its name;
- presses Tab from the button onto team 2's name and on to its star row: the
  focus is heard, and no selection of the name's, neither taken nor dropped;
- presses Tab from team 1's name onto the star row and rates with its keys;
- clicks a star of team 2: its row tells its new rating, then takes the focus;
- enters the worked example over the bus and presses the button: the result is
  announced once, and a second request after renaming team 1 renames only what
  changed;
- presses both help menu items, which must answer while their dialogs are open;
- finds the window and its controls where AT-SPI says they are on the screen: the window
  where X has it, the button at its reported middle, a field's characters within the field.
With QT_SCALE_FACTOR set, the program is drawn at that scale on a screen as many times larger,
and every check above holds there as it does unscaled.
Every process started here is ended by its id. Exit 0 only when every check holds.
The window's controls, the worked example and its results come from DESCRIBE_WINDOW
(tests/atspi/describe_window.cpp), which reads them from the window's one description.
usage: window_over_the_bus.py [EMULATOR...] DESCRIBE_WINDOW KICKORA
(a cross build's programs start through its emulator, as CTest starts its tests)
"""
import ctypes
import json
import math
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings

try:
    import gi
except ImportError:
    sys.exit("FAIL: Python's gi is missing (scripts/deps.sh installs python3-gi and gir1.2-atspi-2.0)")

warnings.simplefilter("ignore", DeprecationWarning)  # libatspi's get_*_iface, as screen readers use them
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

FAILS = []
CONTEXT = GLib.MainContext.default()
# What describe_window prints: for each team the names of its name field, star row, stars and
# the rows below them, and the worked example's rating and values for those rows; the button's
# and the result area's names, the worked example's result lines and the help menu's name.
WINDOW = {}
NEW_NAME = "Спартак"


def check(ok, what):
    print(("ok:   " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        FAILS.append(what)
    return ok


def pump(seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while CONTEXT.iteration(False):
            pass
        time.sleep(0.01)


# The program's scale (QT_SCALE_FACTOR reaches it from the environment).
SCALE = float(os.environ.get("QT_SCALE_FACTOR") or 1)

# How much longer than natively everything may take: a program running under
# an emulator is some thirty times slower.
PATIENCE = 1.0


def until(condition, limit=120.0):
    """Waits until `condition` holds, as long as a busy machine takes: the limit only ends a run
    whose event never comes."""
    end = time.monotonic() + limit * PATIENCE
    while time.monotonic() < end:
        if condition():
            return True
        pump(0.02)
    return condition()


def kids(obj):
    return [c for c in (obj.get_child_at_index(i) for i in range(obj.get_child_count())) if c]


def walk(obj):
    yield obj
    for child in kids(obj):
        yield from walk(child)


def states(obj):
    return {s.value_nick for s in obj.get_state_set().get_states()}


class Desktop:
    """The private session: its processes, the program and what it says on the bus."""

    def __init__(self, program):
        self.program_command, self.processes = program, []
        self.folder = tempfile.mkdtemp(prefix="kickora-bus-test-")
        self.log = open(os.path.join(self.folder, "processes.log"), "w")
        self.events = []

    def start(self, argv, env=None, ready_line=False):
        """Starts a process; with ready_line, returns the line it writes to the fd named {fd}."""
        read_end, write_end = os.pipe()
        process = subprocess.Popen([a.replace("{fd}", str(write_end)) for a in argv], env=env,
                                   stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log,
                                   pass_fds=[write_end])
        self.processes.append(process)
        os.close(write_end)
        line = b""
        while ready_line and not line.endswith(b"\n"):
            chunk = os.read(read_end, 256)
            if not chunk:
                raise RuntimeError(f"{argv[0]} did not start")
            line += chunk
        os.close(read_end)
        return process, line.decode().strip()

    def up(self):
        # What the buses start for us is adopted by this process, so that it is ended too.
        ctypes.CDLL(None).prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER
        env = os.environ
        for name in ("AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SESSION_MANAGER"):
            env.pop(name, None)
        env["XDG_RUNTIME_DIR"] = os.path.join(self.folder, "run")
        os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)
        env["DBUS_SESSION_BUS_ADDRESS"] = self.start(
            ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"], ready_line=True)[1]
        screen = f"{math.ceil(1280 * SCALE)}x{math.ceil(1024 * SCALE)}x24"
        env["DISPLAY"] = ":" + self.start(["Xvfb", "-displayfd", "{fd}", "-screen", "0", screen,
                                           "-nolisten", "tcp", "-noreset"], ready_line=True)[1]
        launcher = shutil.which("at-spi-bus-launcher") or "/usr/libexec/at-spi-bus-launcher"
        self.start([launcher, "--launch-immediately"])
        session = Gio.bus_get_sync(Gio.BusType.SESSION)

        def bus_up():
            try:
                session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                  GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 1000, None)
                return True
            except GLib.Error:
                return False
        if not until(bus_up):
            raise RuntimeError("the accessibility bus did not come up")

        program_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           LC_ALL="C.UTF-8", LANG="C.UTF-8")
        self.program = self.start(self.program_command, env=program_env)[0]
        Atspi.init()
        desktop = Atspi.get_desktop(0)

        def window_found():
            for app in kids(desktop):
                if app.get_process_id() == self.program.pid:
                    frames = [w for w in kids(app) if w.get_name() == "Kickora"]
                    if frames and any(o.get_name() == WINDOW["button"] for o in walk(frames[0])):
                        self.app, self.frame = app, frames[0]
                        return True
            return self.program.poll() is not None
        if not until(window_found, 30) or self.program.poll() is not None:
            raise RuntimeError("the program's window did not appear on the bus")
        self.app.set_cache_mask(Atspi.Cache.NONE)  # what the program says now, not a cache
        self.bus = Gio.DBusConnection.new_for_address_sync(
            self._a11y_address(session),
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        window = self.xdotool("search", "--sync", "--onlyvisible", "--pid", str(self.program.pid),
                              "--name", "^Kickora$").split()
        if not window:
            raise RuntimeError("no visible X window of the program")
        self.window = window[0]
        self.xdotool("windowfocus", "--sync", self.window)
        self.named = {o.get_name(): o for o in walk(self.frame) if o.get_name()}
        self.listener = Atspi.EventListener.new(self.heard)
        for kind in ("object:state-changed:focused", "object:text-caret-moved", "object:text-selection-changed",
                     "object:state-changed:showing", "object:property-change:accessible-name",
                     "object:property-change:accessible-value"):
            self.listener.register(kind)

    @staticmethod
    def _a11y_address(session):
        return session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                 GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 1000, None)[0]

    def heard(self, event):
        try:
            name, role = event.source.get_name(), event.source.get_role_name()
        except GLib.Error:
            name, role = "?", "gone"
        self.events.append((event.type, role, name, event.detail1))

    def settle(self, quiet=0.3):
        """Waits until the program has said nothing for `quiet` seconds."""
        seen, last = -1, time.monotonic()
        while time.monotonic() - last < quiet * PATIENCE:
            pump(0.05)
            if len(self.events) != seen:
                seen, last = len(self.events), time.monotonic()

    def since(self, mark, *kinds):
        return [e for e in self.events[mark:] if not kinds or e[0] in kinds]

    def focus_on(self, obj):
        """Gives `obj` the focus, as a screen reader can, once the program has said all about it."""
        obj.get_component_iface().grab_focus()
        until(lambda: "focused" in states(obj))
        self.settle()

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True, timeout=30).stdout

    def key(self, *keys, heard=None):
        """Presses the keys; with `heard`, a test of the events since, waits for what it looks for
        before the program's quiet."""
        for k in keys:
            mark = len(self.events)
            self.xdotool("key", k)
            if heard:
                until(lambda: heard(self.since(mark)))
            self.settle()

    def act(self, obj, action):
        """Calls an action as a screen reader does; returns a record that gets its answer."""
        names = [obj.get_action_name(i) for i in range(obj.get_n_actions())]
        if action not in names:
            raise RuntimeError(f"{obj.get_role_name()} {obj.get_name()!r} offers no {action!r} action, only {names}")
        record = {}

        def answered(connection, result):
            try:
                record["answer"] = connection.call_finish(result).unpack()[0]
            except GLib.Error as error:
                record["answer"] = error.message
        self.bus.call(obj.app.bus_name, obj.path, "org.a11y.atspi.Action", "DoAction",
                      GLib.Variant("(i)", (names.index(action),)), GLib.VariantType("(b)"),
                      Gio.DBusCallFlags.NONE, 60000, None, answered)
        return record

    def down(self):
        pids = [self.program.pid] if getattr(self, "program", None) else []
        for rounds in (pids, _descendants(os.getpid())):
            for pid in rounds:
                _signal(pid, signal.SIGTERM)
            end = time.monotonic() + 3
            while time.monotonic() < end and any(_running(p) for p in rounds):
                _reap()
                time.sleep(0.05)
            for pid in filter(_running, rounds):
                _signal(pid, signal.SIGKILL)
            _reap()
        shutil.rmtree(self.folder, ignore_errors=True)


def _parent_and_state(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[1]), fields[0]
    except (OSError, IndexError, ValueError):
        return None


def _running(pid):
    found = _parent_and_state(pid)
    return found is not None and found[1] != "Z"


def _descendants(pid):
    children = {}
    for entry in filter(str.isdigit, os.listdir("/proc")):
        found = _parent_and_state(int(entry))
        if found:
            children.setdefault(found[0], []).append(int(entry))

    def below(p):
        return [q for c in children.get(p, []) for q in below(c) + [c]]
    return below(pid)


def _signal(pid, sig):
    try:
        os.kill(pid, sig)
    except ProcessLookupError:
        pass


def _reap():
    while True:
        try:
            if os.waitpid(-1, os.WNOHANG)[0] == 0:
                return
        except ChildProcessError:
            return


# The checks -----------------------------------------------------------------------------------

def announced(events):
    return any(e[0] == "object:state-changed:showing" and e[1] == "notification" and e[3] == 1 for e in events)


def focused_slider(events):
    return any(e[0] == "object:state-changed:focused" and e[1] == "slider" and e[3] == 1 for e in events)


def result_lines(d):
    area = next(o for o in walk(d.frame) if o.get_name() == WINDOW["result_area"])
    return [c for c in kids(area) if c.get_role_name() == "label"]


def empty_lines_have_no_name(d):
    names = [line.get_name() for line in result_lines(d)]
    check(names == ["", ""], f"before any request the result lines have no name: {names!r}")


def read_run_by_run(field):
    """A field's text as Orca reads a line: run of text attributes by run, each from its start to its end."""
    # get_text() and get_selection() are called through Atspi.Text, here and below: libatspi 2.56 gives
    # Atspi.Accessible methods of those names, which hide Atspi.Text's on what get_text_iface() returns.
    text, read, offset = field.get_text_iface(), "", 0
    while offset < text.get_character_count():
        _, start, end = text.get_attribute_run(offset, False)
        read += Atspi.Text.get_text(text, max(start, offset), end)
        offset = max(end, offset + 1)
    return read


def name_fields_read_whole(d):
    """Each team's name at start-up, and a name of three words typed in, read run by run."""
    names = [team["name_field"] for team in WINDOW["teams"]]
    for name, typed in ((names[0], None), (names[1], None), (names[1], "Динамо Брест 1960")):
        field = d.named[name]
        before = Atspi.Text.get_text(field.get_text_iface(), 0, -1)
        if typed:
            field.get_editable_text_iface().set_text_contents(typed)
            until(lambda: Atspi.Text.get_text(field.get_text_iface(), 0, -1) == typed)
            d.settle()
        whole = Atspi.Text.get_text(field.get_text_iface(), 0, -1)
        read = read_run_by_run(field)
        check(whole and read == whole and whole == (typed or before),
              f"«{name}» reads whole run by run: {read!r} of {whole!r}")
    field.get_editable_text_iface().set_text_contents(before)
    d.settle()


def tab_tells_focus_not_selection(d):
    """Tab from the button onto team 2's name, which selects its text, and on to the star row, which
    drops it: the focus is heard each time, and no selection change of the name's."""
    name = d.named[WINDOW["teams"][1]["name_field"]]
    d.focus_on(d.named[WINDOW["button"]])
    mark = len(d.events)
    d.key("Tab", heard=lambda events: any(e[0] == "object:state-changed:focused" and e[2] == name.get_name()
                                          for e in events))
    mine = [e[0] for e in d.since(mark) if e[2] == name.get_name()]
    text = name.get_text_iface()
    chosen = Atspi.Text.get_selection(text, 0)
    check("object:state-changed:focused" in mine and "object:text-selection-changed" not in mine
          and (chosen.start_offset, chosen.end_offset) == (0, text.get_character_count()),
          f"Tab onto team 2's name: its events {mine}, its selection {chosen.start_offset}-{chosen.end_offset}")
    mark = len(d.events)
    d.key("Tab", heard=lambda events: focused_slider(events))
    focused = [e for e in d.since(mark, "object:state-changed:focused") if e[3] == 1]
    left = [e[0] for e in d.since(mark) if e[2] == name.get_name()]
    check(focused and focused[-1][1] == "slider" and "object:text-selection-changed" not in left
          and text.get_n_selections() == 0,
          f"Tab off team 2's name to {focused[-1:]}: its events {left}, {text.get_n_selections()} selections left")


def star_click_focuses_its_row(d):
    """A click on team 2's fourth star: the row takes its new rating, then the focus, which reads it; nothing
    is announced besides."""
    team = WINDOW["teams"][1]
    box = d.named[team["stars"][3]].get_component_iface().get_extents(Atspi.CoordType.SCREEN)
    d.focus_on(d.named[team["name_field"]])
    mark = len(d.events)
    d.xdotool("mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")
    until(lambda: focused_slider(d.since(mark)))
    d.settle()
    row = next(o for o in walk(d.frame) if o.get_role_name() == "slider"
               and o.get_name().startswith(team["star_row"] + ", "))
    told = [e[0] for e in d.since(mark, "object:property-change:accessible-name", "object:state-changed:focused")
            if e[1] == "slider" and e[2].startswith(team["star_row"]) and (e[3] == 1 or "name" in e[0])]
    said = [e[2] for e in d.since(mark, "object:state-changed:showing") if e[1] == "notification"]
    focused = "focused" in states(row)
    check(focused and row.get_name() == f"{team['star_row']}, 4 из 5"
          and told == ["object:property-change:accessible-name", "object:state-changed:focused"] and not said,
          f"a click on team 2's fourth star: row {row.get_name()!r} {'focused' if focused else 'not focused'},"
          f" it told {told}, announced {said}")


def extents(obj, kind=Atspi.CoordType.SCREEN):
    box = obj.get_component_iface().get_extents(kind)
    return box.x, box.y, box.width, box.height


def places_match_the_screen(d):
    """Where AT-SPI puts the window, a control and a character, against the screen's own pixels."""
    geometry = dict(line.split("=") for line in d.xdotool("getwindowgeometry", "--shell", d.window).split())
    drawn = tuple(int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
    told = extents(d.frame)
    check(all(abs(a - b) <= 1 for a, b in zip(told, drawn)),
          f"at {SCALE:g}x the window is told at {told}, drawn at {drawn}")

    button = d.named[WINDOW["button"]]
    x, y, width, height = extents(button)
    in_window = extents(button, Atspi.CoordType.WINDOW)
    check(in_window == (x - told[0], y - told[1], width, height),
          f"the button in window coordinates {in_window}, on the screen {(x, y, width, height)}")
    found = d.frame.get_component_iface().get_accessible_at_point(x + width // 2, y + height // 2,
                                                                   Atspi.CoordType.SCREEN)
    check(found is not None and found.get_name() == button.get_name(),
          f"at the button's middle is {found.get_role_name() + ' ' + repr(found.get_name()) if found else None}")

    field = d.named[WINDOW["teams"][0]["name_field"]]
    text = field.get_text_iface()
    fx, fy, fwidth, fheight = extents(field)
    second = text.get_character_extents(1, Atspi.CoordType.SCREEN)
    inside = fx <= second.x and second.x + second.width <= fx + fwidth and fy <= second.y \
        and second.y + second.height <= fy + fheight and second.width > 0
    at_it = text.get_offset_at_point(second.x + second.width // 2, second.y + second.height // 2,
                                     Atspi.CoordType.SCREEN)
    check(inside and at_it == 1, f"the name's second character at {(second.x, second.y, second.width, second.height)}"
          f" in its field at {(fx, fy, fwidth, fheight)}, and the offset at its middle is {at_it}")


def empty_field_reports_focus_first(d):
    """Shift+Tab from the button into team 1's empty rest days, visited for the first time."""
    field = d.named[WINDOW["teams"][0]["rows"][-1]]
    d.focus_on(d.named[WINDOW["button"]])
    mark = len(d.events)
    d.key("shift+Tab", heard=lambda events: any(e[0] == "object:state-changed:focused" and e[2] == field.get_name()
                                                for e in events))
    mine = [e[0] for e in d.since(mark) if e[2] == field.get_name()]
    focus = "object:state-changed:focused"
    check(focus in mine and "object:text-caret-moved" not in mine[:mine.index(focus)],
          f"an empty field reports its focus before any caret move: {mine}")


def star_row_by_keys(d):
    """Tab from team 1's name lands on the star row, whose keys rate like clicks."""
    team = WINDOW["teams"][0]
    d.focus_on(d.named[team["name_field"]])
    mark = len(d.events)
    d.key("Tab", heard=focused_slider)
    focused = [e for e in d.since(mark, "object:state-changed:focused") if e[3] == 1]
    row_name = focused[-1][2] if focused else ""
    check(focused and focused[-1][1] == "slider" and row_name.startswith(team["star_row"] + ", "),
          f"Tab from team 1's name lands on its star row: {focused[-1:] if focused else 'no focus event'}")
    stars = [d.named[star] for star in team["stars"]]
    for key, rating in (("3", 3), ("End", 5), ("Left", 4), ("Home", 1), ("Right", 2), ("4", 4)):
        mark = len(d.events)
        d.key(key, heard=announced)
        checked = [j for j, star in enumerate(stars, 1) if "checked" in states(star)]
        row = next(o for o in walk(d.frame) if o.get_role_name() == "slider"
                   and o.get_name().startswith(team["star_row"] + ", "))
        said = [e[2] for e in d.since(mark, "object:state-changed:showing") if e[1] == "notification" and e[3] == 1]
        check(checked == list(range(1, rating + 1)) and row.get_name() == f"{team['star_row']}, {rating} из 5"
              and said == [f"{rating} из 5"] and row.get_value_iface() is None,
              f"{key} on the star row: stars {checked} checked, row read as {row.get_name()!r}, announced {said}")


def enter(d, team):
    """Enters the worked example's values for one team over the bus."""
    d.act(d.named[team["stars"][team["rating"] - 1]], "Press")
    for row, value in zip(team["rows"], team["values"]):
        obj = d.named[row]
        target = obj if obj.get_editable_text_iface() else next(c for c in kids(obj) if c.get_editable_text_iface())
        target.set_text_contents(value)


def result_is_announced(d):
    for team in WINDOW["teams"]:
        enter(d, team)
    d.settle()
    result = "\n".join(WINDOW["results"])
    renamed = "\n".join([WINDOW["results"][0].replace(WINDOW["teams"][0]["name"], NEW_NAME, 1)]
                        + WINDOW["results"][1:])
    button = d.named[WINDOW["button"]]
    mark = len(d.events)
    d.act(button, "Press")
    # The result is waited for as an event, whatever it says, so that a wrong
    # figure fails as soon as it is shown.
    until(lambda: announced(d.since(mark)))
    d.settle()
    shown = [e for e in d.since(mark, "object:state-changed:showing") if e[1] == "notification" and e[3] == 1]
    check([e[2] for e in shown] == [result],
          f"the accepted request is announced once, in order: {shown}; expected {[result]}")
    lines, expected = [line.get_name() for line in result_lines(d)], WINDOW["results"]
    check(lines == expected, f"the result lines read {lines}; expected {expected}")

    d.named[WINDOW["teams"][0]["name_field"]].set_text_contents(NEW_NAME)
    d.settle()
    mark = len(d.events)
    d.act(button, "Press")
    until(lambda: announced(d.since(mark)))
    d.settle()
    shown = [e[2] for e in d.since(mark, "object:state-changed:showing") if e[1] == "notification" and e[3] == 1]
    changed = sorted({e[2] for e in d.since(mark, "object:property-change:accessible-name")
                      if e[1] in ("label", "panel")})
    check(shown == [renamed] and changed == sorted([f" {NEW_NAME} ", renamed.split("\n")[0]]),
          f"after renaming team 1 the request is announced ({shown}; expected {[renamed]}) and renames only what"
          f" changed: {changed}")


def menu_items_answer_first(d):
    menubar = next(o for o in kids(d.frame) if o.get_role_name() == "menu bar")
    help_menu = next(m for m in kids(menubar) if m.get_name() == WINDOW["help_menu"])
    items = [c for c in list(walk(help_menu))[1:] if c.get_role_name() == "menu item"]
    for item in items:
        name = item.get_name()
        record = d.act(item, "Press")

        def dialogs():
            return [w for w in kids(d.app) if w.get_role_name() == "dialog" and "showing" in states(w)]
        # Answered while the dialog is still open: an action whose answer waits
        # for the dialog's modal loop would answer only once it is closed.
        opened = until(dialogs)
        answered = until(lambda: "answer" in record)
        check(opened and answered and record["answer"] is True and dialogs(),
              f"«{WINDOW['help_menu']} → {name}» answers while its dialog is open: answered {record.get('answer', 'not yet')}")
        for dialog in dialogs():
            buttons = [o for o in walk(dialog) if o.get_role_name() == "push button"]
            if buttons:
                d.act(buttons[0], "Press")
            else:  # the help dialog has none: Esc closes it
                d.xdotool("key", "Escape")
            until(lambda: "showing" not in states(dialog))
        until(lambda: "answer" in record)


def describe(emulator, describer):
    """Reads what describe_window prints, made offscreen (under the emulator, if any)."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8", LANG="C.UTF-8")
    printed = subprocess.run(emulator + [describer], env=env, check=True, capture_output=True, text=True,
                             timeout=300).stdout
    WINDOW.update(json.loads(printed))


def main():
    if len(sys.argv) < 3 or not all(os.access(p, os.X_OK) for p in sys.argv[-2:]):
        sys.exit(__doc__)
    global PATIENCE
    emulator = sys.argv[1:-2]
    if emulator:
        PATIENCE = 10.0
    describe(emulator, os.path.abspath(sys.argv[-2]))
    for tool in ("dbus-daemon", "Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"FAIL: {tool} is missing (scripts/deps.sh installs it)")
    d = Desktop(emulator + [os.path.abspath(sys.argv[-1])])
    try:
        d.up()
        places_match_the_screen(d)
        empty_lines_have_no_name(d)
        name_fields_read_whole(d)
        empty_field_reports_focus_first(d)
        tab_tells_focus_not_selection(d)
        star_row_by_keys(d)
        star_click_focuses_its_row(d)
        result_is_announced(d)
        menu_items_answer_first(d)
    except Exception as error:  # a step that broke is a failure, and every process still ends
        check(False, f"{type(error).__name__}: {error}")
    finally:
        d.log.flush()
        if FAILS:
            with open(d.log.name, errors="replace") as f:
                print("The output of the processes started here, last part:\n" + f.read()[-3000:])
        d.down()
    print(f"{len(FAILS)} failed" if FAILS else "every check holds")
    sys.exit(1 if FAILS else 0)


if __name__ == "__main__":
    main()
