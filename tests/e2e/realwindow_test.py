#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the real program in a real X server.

Starts a private Xvfb display, runs the real `trassola` binary on it, and acts only
through real X input (xdotool). After every step it reads the count from the window's
accessibility interface (AT-SPI) and checks pixels of a screenshot (ImageMagick `import`)
at positions computed from the drawing geometry.

Run it inside its own D-Bus session:
    dbus-run-session -- /usr/bin/python3 realwindow_test.py PATH/TO/trassola \
        PATH/TO/at-spi-bus-launcher
Within that session it starts an accessibility bus of its own, with a runtime folder of
its own, so that other programs of the same user and their accessibility buses (which
share the user's runtime folder, and with it the bus's socket) neither see nor disturb it.
"""

import contextlib
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi
from gi.repository import Gio, GLib

PROGRAM = None
BUS_LAUNCHER = None
PRIVATE_BUS = {}  # what private_accessibility() started

BLACK = (0, 0, 0)
GREY = (224, 224, 224)
WHITE = (255, 255, 255)
RED = (255, 0, 0)
GREEN = (0, 255, 0)
YELLOW = (255, 255, 0)
BLUE = (0, 0, 255)

AREA_LEFT = 184  # the drawing area's left edge inside the window
AREA_SIZE = 600


def delannoy(m, n):
    from math import comb
    return sum(comb(m, k) * comb(n, k) * 2**k for k in range(min(m, n) + 1))


def session_bus_call(name, path, interface, method, args, reply):
    """One call on the test's own session bus, never starting a service for it."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    return bus.call_sync(name, path, interface, method, args, GLib.VariantType(reply),
                         Gio.DBusCallFlags.NO_AUTO_START, 2000, None).unpack()


@contextlib.contextmanager
def private_accessibility():
    """A fresh runtime folder (mode 0700) and AT-SPI's bus launcher started with it inside
    the test's D-Bus session, where this process and the program ask for the accessibility
    bus (the private X servers carry no address of one). Stopped and removed after."""
    runtime = tempfile.mkdtemp(prefix="trassola-e2e-run-")
    launcher = None
    try:
        os.environ["XDG_RUNTIME_DIR"] = runtime
        # An address from outside would take both to a bus that others use.
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        # Without DISPLAY the launcher marks no X server's root window with its address;
        # settings from memory keep it from starting dconf.
        env = dict(os.environ, GSETTINGS_BACKEND="memory")
        env.pop("DISPLAY", None)
        launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=env,
                                    stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 20
        while True:
            try:
                owner = session_bus_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                         "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                         GLib.Variant("(s)", ("org.a11y.Bus",)), "(u)")[0]
                address = session_bus_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                           "GetAddress", None, "(s)")[0]
                break
            except GLib.Error:
                if launcher.poll() is not None or time.monotonic() > deadline:
                    raise AssertionError("the accessibility bus did not come up")
                time.sleep(0.1)
        PRIVATE_BUS.update(runtime=runtime, address=address, owner=owner,
                           launcher=launcher.pid)
        yield
    finally:
        if launcher is not None and launcher.poll() is None:
            launcher.terminate()  # it stops its bus, and the registry goes with the bus
            try:
                launcher.wait(timeout=10)
            except subprocess.TimeoutExpired:
                launcher.kill()
        shutil.rmtree(runtime, ignore_errors=True)


class PrivateBusTest(unittest.TestCase):
    """The accessibility bus that the real-window tests use is their own."""

    def test_bus_is_the_tests_own(self):
        runtime = PRIVATE_BUS["runtime"]
        self.assertEqual(os.environ["XDG_RUNTIME_DIR"], runtime)
        self.assertEqual(os.stat(runtime).st_mode & 0o777, 0o700)
        self.assertNotIn("AT_SPI_BUS_ADDRESS", os.environ)
        # The session's accessibility bus is the one that the launcher started here gave,
        # with its socket in the test's runtime folder.
        self.assertEqual(PRIVATE_BUS["owner"], PRIVATE_BUS["launcher"])
        address = session_bus_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                   "GetAddress", None, "(s)")[0]
        self.assertEqual(address, PRIVATE_BUS["address"])
        self.assertTrue(address.startswith(f"unix:path={runtime}/at-spi/"), address)


class Screen:
    """A screenshot of the whole display as raw RGB."""

    def __init__(self, display=None, ppm=None):
        if ppm is None:
            ppm = subprocess.run(["import", "-display", display, "-window", "root", "-depth", "8",
                                  "ppm:-"], check=True, capture_output=True).stdout
        # P6\n<w> <h>\n<max>\n<data>
        fields = []
        pos = 0
        while len(fields) < 4:
            while ppm[pos:pos + 1].isspace():
                pos += 1
            end = pos
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[pos:end])
            pos = end
        self.width, self.height = int(fields[1]), int(fields[2])
        assert fields[3] == b"255", "expected 8 bits a sample"
        self.data = ppm[pos + 1:]

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    @classmethod
    def from_file(cls, path):
        """An image file read back by ImageMagick."""
        return cls(ppm=subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                                      capture_output=True).stdout)


class RealWindowTest(unittest.TestCase):
    SCREEN = "1024x768x24"
    EXTRA_ENV = {}
    ARGS = []
    # A grid file's contents to start the program with, as the desktop opens one (named
    # aufgabe.trassola, in a folder of its own); none without.
    GRID = None
    # The drawing area's size; a tool panel docked beside it may narrow it (follow_area).
    area_width = area_height = AREA_SIZE

    @classmethod
    def setUpClass(cls):
        if cls.GRID is not None:
            cls.FILE = os.path.join(tempfile.mkdtemp(), "aufgabe.trassola")
            with open(cls.FILE, "w", encoding="utf-8") as f:
                json.dump(cls.GRID, f)
            cls.ARGS = [cls.FILE]
        cls.xvfb = None
        cls.app = None
        # A server just stopped by the class before may still hold its display number for
        # a moment, and on a loaded machine a start has been seen to find no display twice
        # in a row; a failed start is tried again on a fresh server, up to three times.
        for attempt in (1, 2, 3):
            try:
                cls._start()
                return
            except BaseException:
                cls._stop()
                if attempt == 3:
                    raise
                time.sleep(2)

    # A window manager to start on the display before the program, or none.
    WINDOW_MANAGER = None

    @classmethod
    def _start(cls):
        cls.window_manager = None
        read_fd, write_fd = os.pipe()
        # -noreset: the server does not reset when its last client (the readiness check
        # below) leaves, so the program never connects to a server in mid-reset.
        cls.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", cls.SCREEN,
             "-nolisten", "tcp", "-noreset"], pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            cls.display = ":" + pipe.readline().strip()
        # The server answers before the program is started.
        deadline = time.monotonic() + 20
        while subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True,
                             env=dict(os.environ, DISPLAY=cls.display)).returncode != 0:
            if time.monotonic() > deadline:
                raise AssertionError(f"the X server on {cls.display} does not answer")
            time.sleep(0.1)
        if cls.WINDOW_MANAGER:
            # Its own folders, apart from the program's.
            wm_home = tempfile.mkdtemp()
            cls.window_manager = subprocess.Popen(
                cls.WINDOW_MANAGER, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                env=dict(os.environ, DISPLAY=cls.display, XDG_CONFIG_HOME=wm_home,
                         XDG_CACHE_HOME=wm_home, HOME=wm_home))
            deadline = time.monotonic() + 20
            while "_NET_SUPPORTING_WM_CHECK(WINDOW)" not in subprocess.run(
                    ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                    text=True, env=dict(os.environ, DISPLAY=cls.display)).stdout:
                if cls.window_manager.poll() is not None or time.monotonic() > deadline:
                    raise AssertionError("the window manager did not come up")
                time.sleep(0.1)
        # A configuration folder and a temporary area of its own, to see that the program
        # keeps nothing in the one and leaves nothing in the other.
        cls.config_home = tempfile.mkdtemp()
        cls.temp_home = tempfile.mkdtemp()
        # QT_DEBUG_PLUGINS: should the program not come up, its log holds Qt's own reasons.
        env = dict(os.environ, DISPLAY=cls.display, QT_QPA_PLATFORM="xcb", QT_DEBUG_PLUGINS="1",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=cls.config_home,
                   TMPDIR=cls.temp_home,
                   **cls.EXTRA_ENV)
        cls.env = env
        os.environ["DISPLAY"] = cls.display
        # Bring up the registry on the test's accessibility bus before the program comes.
        pyatspi.Registry.getDesktop(0)
        cls.app_log = tempfile.TemporaryFile()
        cls.app = subprocess.Popen([PROGRAM, *cls.ARGS], env=env, stderr=cls.app_log)
        cls.window = cls.wait_for_window()
        geometry = dict(line.split("=") for line in
                        cls.xdotool("getwindowgeometry", "--shell", cls.window).split())
        cls.window_left, cls.window_top = int(geometry["X"]), int(geometry["Y"])
        cls.window_size = (int(geometry["WIDTH"]), int(geometry["HEIGHT"]))
        # The stored layout lies below the menu bar: its origin is the drawing area's
        # top-left corner, as the accessibility bus reports it, less the panel's width.
        area = cls.find_accessible(pyatspi.ROLE_CANVAS, "Gitter")
        x, y, width, height = area.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        cls.area_size = (width, height)
        # Qt reports logical pixels; screenshots and xdotool work in the screen's.
        scale = float(cls.EXTRA_ENV.get("QT_SCALE_FACTOR", "1"))
        cls.left, cls.top = round((x - AREA_LEFT) * scale), round(y * scale)
        cls.count_label = cls.find_count_label()

    @classmethod
    def wait_for_window(cls):
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            if cls.app.poll() is not None:
                cls.app_log.seek(0)
                raise AssertionError(f"the program ended with {cls.app.returncode}:\n"
                                     + cls.app_log.read().decode(errors="replace"))
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Trassola$"],
                                   capture_output=True, text=True,
                                   env=dict(os.environ, DISPLAY=cls.display)).stdout.split()
            if found:
                return found[0]
            time.sleep(0.1)
        raise AssertionError("the window did not appear")

    @classmethod
    def tearDownClass(cls):
        cls._stop()

    @classmethod
    def _stop(cls):
        for process in (cls.app, getattr(cls, "window_manager", None), cls.xvfb):
            if process and process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
        if getattr(cls, "app_log", None):
            cls.app_log.close()

    # ---- the real window --------------------------------------------------------------

    @classmethod
    def xdotool(cls, *args):
        return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True,
                              env=dict(os.environ, DISPLAY=cls.display), timeout=30).stdout

    @classmethod
    def find_accessible(cls, role, name_start):
        """The first node of the program with that role whose name starts so; of this
        test's program, not of another one that the bus may also carry."""
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is None or app.name != "Trassola" or app.get_process_id() != cls.app.pid:
                    continue
                found = pyatspi.findDescendant(
                    app, lambda node: node is not None and node.getRole() == role
                    and node.name.startswith(name_start))
                if found is not None:
                    return found
            time.sleep(0.1)
        raise AssertionError(f"no {role} named {name_start!r}... on the accessibility bus")

    @classmethod
    def find_count_label(cls):
        """The count, named for screen readers as "Mögliche Wege: <count>", its digits
        grouped by threes ("Mögliche Wege: 1.683")."""
        return cls.find_accessible(pyatspi.ROLE_LABEL, "Mögliche Wege: ")

    def shown_count(self):
        """The count named, in plain digits."""
        named = self.count_label.name.removeprefix("Mögliche Wege: ")
        self.assertRegex(named, r"^(\?|\d{1,3}(\.\d{3})*)$")
        return named.replace(".", "")

    def wait_for_count(self, expected):
        deadline = time.monotonic() + 10
        while self.shown_count() != expected and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(self.shown_count(), expected)
        # The count is answered from the program's event loop once the refresh, and so the
        # repaint, has run; a moment more lets the frame reach the X server's screen.
        time.sleep(0.25)

    def click_window(self, x, y, button=1):
        self.xdotool("mousemove", str(self.left + x), str(self.top + y), "click", str(button))

    def click_area(self, x, y, button=1):
        self.click_window(AREA_LEFT + x, y, button)

    def type_into_spinner(self, top, text):
        self.click_window(104 + 20, top + 13)
        self.xdotool("key", "ctrl+a")
        if text:
            self.xdotool("type", "--delay", "20", text)
        else:
            self.xdotool("key", "Delete")

    def screen(self):
        return Screen(self.display)

    # ---- geometry of the drawing area, for reading pixels back --------------------------

    def crossing(self, size, x, y):
        sx, sy = size
        cell_w, cell_h = self.area_width // (sx + 2), self.area_height // (sy + 2)
        return (x + 1) * cell_w, self.area_height - (y + 1) * cell_h

    def area_pixel(self, screen, point):
        return screen.pixel(self.left + AREA_LEFT + point[0], self.top + point[1])

    def midpoint(self, size, a, b):
        pa, pb = self.crossing(size, *a), self.crossing(size, *b)
        return (pa[0] + pb[0]) // 2, (pa[1] + pb[1]) // 2

    def assert_marker(self, screen, size, crossing, color):
        self.assertEqual(self.area_pixel(screen, self.crossing(size, *crossing)), color,
                         f"marker at {crossing}")

    def assert_segment(self, screen, size, a, b, color):
        self.assertEqual(self.area_pixel(screen, self.midpoint(size, a, b)), color,
                         f"segment {a}-{b}")

    def area_has(self, screen, color):
        for y in range(0, self.area_height):
            for x in range(0, self.area_width):
                if self.area_pixel(screen, (x, y)) == color:
                    return True
        return False

    def wait_for(self, condition, what, timeout=10):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                self.fail(what)
            time.sleep(0.05)

    def window_name(self):
        return self.xdotool("getwindowname", self.window).strip()

    def follow_area(self):
        """Where the drawing area lies now: a tool panel docked at the window's right
        narrows it where the screen has no room to widen the window to the right (unscaled
        screens only)."""
        area = self.find_accessible(pyatspi.ROLE_CANVAS, "Gitter")
        x, y, width, height = area.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.left, self.top = x - AREA_LEFT, y
        self.area_width, self.area_height = width, height

    def wait_for_panel(self, label_start):
        """A tool panel, docked in the window with the keyboard, known by a label of it."""
        self.find_accessible(pyatspi.ROLE_LABEL, label_start)
        time.sleep(0.3)
        self.follow_area()

    def wait_for_window_named(self, pattern):
        """A new top-level window of the program; without a window manager nobody gives
        it the keyboard, so the test does, as a window manager would."""
        found = []

        def search():
            found[:] = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", pattern],
                capture_output=True, text=True,
                env=dict(os.environ, DISPLAY=self.display)).stdout.split()
            return bool(found)

        self.wait_for(search, f"no window named {pattern}")
        self.xdotool("windowfocus", "--sync", found[-1])
        time.sleep(0.3)
        return found[-1]

    def back_to_main_window(self):
        time.sleep(0.3)
        self.xdotool("windowfocus", "--sync", self.window)

    def answer_file_dialog(self, title, path):
        """Types the path into the file dialog that opens, as a user would, and accepts."""
        self.wait_for_window_named(title)
        self.xdotool("key", "ctrl+a")
        self.xdotool("type", "--delay", "5", path)
        self.xdotool("key", "Return")
        self.back_to_main_window()

    def message_box_texts(self):
        texts = []
        for node in pyatspi.findAllDescendants(
                self.count_label.getApplication(),
                lambda node: node is not None and node.getRole() == pyatspi.ROLE_LABEL):
            texts.append(node.name)
        return texts

    def spinner_text(self, name):
        spinner = self.find_accessible(pyatspi.ROLE_SPIN_BUTTON, name)
        return spinner.queryText().getText(0, -1)

    # ---- the scenario -----------------------------------------------------------------

    def test_scenario(self):
        four = (4, 4)

        with self.subTest("start"):
            self.wait_for_count("321")
            s = self.screen()
            self.assertEqual(self.area_pixel(s, (100, 500)), YELLOW)
            self.assertEqual(self.area_pixel(s, (500, 100)), GREEN)
            self.assert_segment(s, four, (1, 1), (2, 2), BLACK)
            self.assert_segment(s, four, (3, 0), (3, 1), BLACK)

        with self.subTest("block (2, 2) and free it"):
            self.click_area(300, 300)
            self.wait_for_count("152")
            s = self.screen()
            self.assertEqual(self.area_pixel(s, (300, 300)), RED)
            self.assert_segment(s, four, (2, 2), (3, 2), GREY)
            self.assert_segment(s, four, (1, 1), (2, 2), GREY)
            self.assert_segment(s, four, (1, 1), (2, 1), BLACK)
            self.click_area(300, 300, button=3)
            self.wait_for_count("321")
            s = self.screen()
            self.assert_segment(s, four, (2, 2), (3, 2), BLACK)
            self.assertFalse(self.area_has(s, RED))

        with self.subTest("close a street by Shift+click, mark a waypoint by Ctrl+click"):
            street = ((1, 1), (2, 1))
            x, y = self.midpoint(four, *street)
            self.xdotool("mousemove", str(self.left + AREA_LEFT + x), str(self.top + y),
                         "keydown", "shift", "click", "1", "keyup", "shift")
            self.wait_for_count(str(self._count_with_streets(4, 4, [street], [])))
            s = self.screen()
            self.assert_segment(s, four, *street, RED)
            x, y = self.crossing(four, 3, 2)
            self.xdotool("mousemove", str(self.left + AREA_LEFT + x), str(self.top + y),
                         "keydown", "ctrl", "click", "1", "keyup", "ctrl")
            self.wait_for_count(str(self._count_with_streets(4, 4, [street], [(3, 2)])))
            self.find_accessible(pyatspi.ROLE_LABEL, "Wege = W(S→A) · W(A→Z) = 16 · 5 = 80")
            self.xdotool("key", "ctrl+z", "ctrl+z")
            self.wait_for_count("321")
            self.assert_segment(self.screen(), four, *street, BLACK)

        with self.subTest("Schröder mode"):
            self.click_window(24 + 7, 344 + 8)
            self.wait_for_count("90")
            s = self.screen()
            self.assert_segment(s, four, (0, 0), (0, 1), WHITE)
            self.assert_segment(s, four, (0, 0), (1, 1), BLACK)
            self.click_window(24 + 7, 320 + 8)
            self.wait_for_count("321")

        with self.subTest("size by arrow"):
            self.click_window(104 + 57 - 6, 24 + 6)  # SpinEdit1's up arrow
            self.wait_for_count("681")
            s = self.screen()
            self.assert_marker(s, (5, 4), (5, 4), GREEN)
            self.assertEqual(self.crossing((5, 4), 5, 4), (510, 100))

        with self.subTest("size by typing"):
            self.type_into_spinner(56, "7")
            self.xdotool("key", "Tab")
            self.wait_for_count(str(delannoy(5, 7)))
            s = self.screen()
            self.assert_marker(s, (5, 7), (5, 7), GREEN)
            self.assert_segment(s, (5, 7), (4, 6), (5, 7), BLACK)

        with self.subTest("typed size out of range"):
            self.type_into_spinner(24, "30")
            self.wait_for_count(str(delannoy(25, 7)))
            self.xdotool("key", "Tab")
            self.wait_for_count(str(delannoy(25, 7)))
            spin_x = pyatspi.findDescendant(
                self.count_label.parent,
                lambda node: node is not None and node.getRole() == pyatspi.ROLE_SPIN_BUTTON)
            self.assertEqual(spin_x.queryText().getText(0, -1), "25")
            s = self.screen()
            self.assert_marker(s, (25, 7), (25, 7), GREEN)
            self.assertEqual(self.crossing((25, 7), 25, 7), (572, 72))

        with self.subTest("reset"):
            size = (25, 7)
            target = self.crossing(size, 10, 3)
            self.click_area(*target)
            self.wait_for_count(str(self._count_with_block(25, 7, (10, 3))))
            self.assertEqual(self.area_pixel(self.screen(), target), RED)
            self.click_window(24 + 68, 280 + 12)  # "Zurücksetzen"
            self.wait_for_count(str(delannoy(25, 7)))
            s = self.screen()
            self.assertFalse(self.area_has(s, RED))
            self.assert_segment(s, size, (10, 3), (11, 3), BLACK)

        with self.subTest("named for screen readers"):
            self.assertEqual(self.spinner_text("Größe X ="), "25")
            self.assertEqual(self.spinner_text("Größe Y ="), "7")
            area = self.find_accessible(pyatspi.ROLE_CANVAS, "Gitter")
            self.assertIn("25 × 7", area.description)

        with self.subTest("Enter commits a typed size"):
            self.type_into_spinner(56, "0")
            self.xdotool("key", "Return")
            self.wait_for_count(str(delannoy(25, 1)))
            self.assertEqual(self.spinner_text("Größe Y ="), "1")

        with self.subTest("a click a few pixels below a crossing selects it"):
            self.type_into_spinner(24, "4")
            self.type_into_spinner(56, "19")
            self.xdotool("key", "Tab")
            self.wait_for_count(str(delannoy(4, 19)))
            size = (4, 19)
            px, py = self.crossing(size, 2, 2)
            self.assertEqual((px, py), (300, 516))
            self.click_area(px, py + 3)
            self.wait_for_count(str(self._count_with_block(4, 19, (2, 2))))
            s = self.screen()
            self.assertEqual(self.area_pixel(s, (px, py)), RED)
            self.click_area(px, py + 3)
            self.wait_for_count(str(delannoy(4, 19)))

        with self.subTest("a click commits the spinner and takes the keyboard"):
            self.type_into_spinner(24, "30")  # still in the spinner
            self.click_area(22, 572)          # the start at 25 × 19: nothing visible changes
            self.wait_for_count(str(delannoy(25, 19)))
            self.assertEqual(self.spinner_text("Größe X ="), "25")
            s = self.screen()
            self.assertFalse(self.area_has(s, BLUE))
            self.xdotool("key", "Up")         # moves the ring to (0, 1), not the size
            time.sleep(0.3)
            self.assertEqual(self.spinner_text("Größe Y ="), "19")
            self.assertEqual(self.area_pixel(self.screen(), (22 + 12, 572 - 28)), BLUE)
            self.xdotool("key", "space")
            self.wait_for_count(str(self._count_with_block(25, 19, (0, 1))))

        blocked = str(self._count_with_block(25, 19, (0, 1)))
        with self.subTest("undo and redo"):
            self.xdotool("key", "ctrl+z")
            self.wait_for_count(str(delannoy(25, 19)))
            self.assertEqual(self.area_pixel(self.screen(), (22, 572 - 28)), BLACK)
            self.xdotool("key", "ctrl+y")
            self.wait_for_count(blocked)
            self.assertEqual(self.area_pixel(self.screen(), (22, 572 - 28)), RED)

        folder = tempfile.mkdtemp()
        path = os.path.join(folder, "aufgabe.trassola")
        with self.subTest("save, reset, open"):
            self.xdotool("key", "ctrl+s")  # no file yet: the dialog asks for a name
            self.answer_file_dialog("Gitter speichern unter", path)
            self.wait_for(lambda: os.path.exists(path), "the file was not written")
            with open(path, encoding="utf-8") as f:
                saved = json.load(f)
            self.assertEqual(saved["size"], [25, 19])
            self.assertEqual(saved["family"], "delannoy")
            self.assertIn([0, 1], saved["blocked"])
            self.wait_for(lambda: self.window_name() == "aufgabe.trassola – Trassola",
                          "title after saving")
            self.click_window(24 + 68, 280 + 12)  # "Zurücksetzen"
            self.wait_for_count(str(delannoy(25, 19)))
            self.wait_for(lambda: self.window_name() == "aufgabe.trassola* – Trassola",
                          "modified mark")
            self.xdotool("key", "ctrl+o")
            self.wait_for_window_named("^Trassola$")  # unsaved changes: discard them
            self.assertTrue(any("Änderungen speichern?" in t for t in self.message_box_texts()))
            self.xdotool("key", "alt+v")
            self.answer_file_dialog("Gitter öffnen", path)
            self.wait_for_count(blocked)
            self.assertEqual(self.area_pixel(self.screen(), (22, 572 - 28)), RED)

        with self.subTest("a broken file is refused and nothing changes"):
            broken = os.path.join(folder, "kaputt.trassola")
            with open(path, "rb") as f, open(broken, "wb") as out:
                out.write(f.read()[:40])
            self.xdotool("key", "ctrl+o")
            self.answer_file_dialog("Gitter öffnen", broken)
            self.wait_for_window_named("^Öffnen$")
            texts = self.message_box_texts()
            self.assertTrue(any("kaputt.trassola" in t and "beschädigt" in t for t in texts), texts)
            self.xdotool("key", "Return")
            self.back_to_main_window()
            self.assertEqual(self.shown_count(), blocked)
            self.assertEqual(self.window_name(), "aufgabe.trassola – Trassola")

        with self.subTest("English and back"):
            self.xdotool("key", "alt+a", "s", "Down", "Return")  # Ansicht, Sprache, English
            # Named with the language's grouping: 1,234,567 in English, 1.234.567 in German.
            self.wait_for(lambda: self.count_label.name == f"Possible paths: {int(blocked):,}",
                          "the count in English")
            self.find_accessible(pyatspi.ROLE_SPIN_BUTTON, "Size X =")
            self.find_accessible(pyatspi.ROLE_PUSH_BUTTON, "Reset")
            self.xdotool("key", "alt+v", "l", "Return")  # View, Language, Deutsch
            self.wait_for(lambda: self.count_label.name ==
                          f"Mögliche Wege: {int(blocked):,}".replace(",", "."),
                          "the count in German")
            self.find_accessible(pyatspi.ROLE_PUSH_BUTTON, "Zurücksetzen")

        with self.subTest("export a PNG through the menu"):
            png = os.path.join(folder, "bild.png")
            self.xdotool("key", "alt+d", "e")  # Datei, Bild exportieren …
            self.answer_file_dialog("Bild exportieren", png)
            self.wait_for_window_named("^Bild exportieren$")  # the size in pixels
            self.xdotool("key", "ctrl+a")
            self.xdotool("type", "900")
            self.xdotool("key", "Return")
            self.back_to_main_window()
            self.wait_for(lambda: os.path.exists(png), "the picture was not written")
            shot = Screen.from_file(png)
            self.assertEqual((shot.width, shot.height), (900, 900))
            # The start, the goal and the block at (0, 1), where a 25 × 19 grid puts them.
            cell_x, cell_y = 900 / 27, 900 / 21
            self.assertEqual(shot.pixel(round(cell_x), round(900 - cell_y)), YELLOW)
            self.assertEqual(shot.pixel(round(26 * cell_x), round(900 - 20 * cell_y)), GREEN)
            self.assertEqual(shot.pixel(round(cell_x), round(900 - 2 * cell_y)), RED)

        with self.subTest("the teaching views: remainders and a step-by-step run"):
            # Paths to every crossing of the 25 × 19 grid with (0, 1) blocked, by the sums.
            paths = {}
            for x in range(26):
                for y in range(20):
                    paths[x, y] = 1 if (x, y) == (0, 0) else 0 if (x, y) == (0, 1) else (
                        paths.get((x - 1, y), 0) + paths.get((x, y - 1), 0)
                        + paths.get((x - 1, y - 1), 0))
            self.xdotool("key", "ctrl+m")  # remainders, mod 2 at first
            time.sleep(0.5)
            shot = self.screen()
            orange = (0xe6, 0x9f, 0x00)
            for x, y in ((1, 1), (2, 1), (5, 7), (24, 18), (0, 2)):
                px, py = self.crossing((25, 19), x, y)
                self.assertEqual(self.area_pixel(shot, (px + 4, py + 2)),
                                 orange if paths[x, y] % 2 else WHITE, f"tile at {(x, y)}")
            self.xdotool("key", "ctrl+m")
            time.sleep(0.3)
            self.assertFalse(self.area_has(self.screen(), orange))

            self.xdotool("key", "F5")
            self.wait_for_panel("(0, 0): Start = 1")
            self.xdotool("key", "Right", "space", "Right")
            self.find_accessible(pyatspi.ROLE_LABEL, "(3, 0): 1 = 1")
            self.xdotool("key", "End")
            goal = self.find_accessible(pyatspi.ROLE_LABEL, "(25, 19): ")
            self.assertTrue(goal.name.endswith(f" = {int(blocked):,}".replace(",", ".")), goal.name)
            # The crossing being filled is ringed orange on the grid.
            time.sleep(0.3)
            px, py = self.crossing((25, 19), 25, 19)
            ring = self.area_pixel(self.screen(), (px, py + 11))
            self.assertTrue(all(abs(a - b) <= 24 for a, b in zip(ring, orange)), ring)
            self.xdotool("key", "Escape")
            self.back_to_main_window()
            time.sleep(0.3)
            # The panel gone, the area is as wide as before, where it was.
            self.follow_area()
            self.assertEqual((self.area_width, self.area_height), self.area_size)
            self.assertFalse(self.area_has(self.screen(), orange))
            self.assertEqual(self.shown_count(), blocked)

        with self.subTest("without diagonal steps, a path by its number, the bottleneck"):
            lattice = {}
            for x in range(26):
                for y in range(20):
                    lattice[x, y] = 1 if (x, y) == (0, 0) else 0 if (x, y) == (0, 1) else (
                        lattice.get((x - 1, y), 0) + lattice.get((x, y - 1), 0))
            self.xdotool("key", "ctrl+d")  # Bearbeiten → Diagonalschritte off
            self.wait_for_count(str(lattice[25, 19]))
            self.find_accessible(pyatspi.ROLE_RADIO_BUTTON, "Gitterwege")
            self.xdotool("key", "ctrl+b")  # Ansicht → Engpass zeigen
            self.find_accessible(pyatspi.ROLE_LABEL, "Engpass: mindestens 1 Sperre nötig")
            self.xdotool("key", "ctrl+shift+b")  # Bearbeiten → Engpass sperren
            self.wait_for_count("0")
            self.xdotool("key", "ctrl+z")
            self.wait_for_count(str(lattice[25, 19]))
            self.xdotool("key", "ctrl+b")
            self.xdotool("key", "ctrl+g")  # Ansicht → Weg Nr. …
            self.wait_for_panel("von ")
            self.xdotool("type", "1")
            self.xdotool("key", "Return")
            self.back_to_main_window()
            time.sleep(0.3)
            # Path 1 goes east along the bottom row first: drawn blue there.
            self.assert_segment(self.screen(), (25, 19), (3, 0), (4, 0), BLUE)
            self.xdotool("key", "ctrl+d")
            self.wait_for_count(blocked)

        def files(folder):
            return [os.path.join(root, name) for root, _, names in os.walk(folder)
                    for name in names]

        with self.subTest("no settings written"):
            self.assertEqual(files(self.config_home), [])
            # The file dialogs' own settings live in a folder of this run while it lasts.
            self.assertEqual([os.path.basename(f) for f in files(self.temp_home)],
                             ["QtProject.conf"])

        with self.subTest("nothing left behind by quitting"):
            self.xdotool("key", "ctrl+q")
            try:
                self.app.wait(timeout=2)
            except subprocess.TimeoutExpired:
                self.xdotool("key", "alt+v")  # the grid has unsaved changes: Verwerfen
                self.app.wait(timeout=10)
            self.assertEqual(self.app.returncode, 0)
            self.assertEqual(os.listdir(self.temp_home), [])

    @staticmethod
    def _count_with_streets(m, n, closed, waypoints):
        """Delannoy paths of an m × n grid walked one by one: none along a closed street
        (given by its two ends), each through every waypoint."""
        def walk(path):
            x, y = path[-1]
            if (x, y) == (m, n):
                return int(all(w in path for w in waypoints))
            total = 0
            for to in ((x + 1, y), (x, y + 1), (x + 1, y + 1)):
                if to[0] <= m and to[1] <= n and ((x, y), to) not in closed:
                    total += walk(path + [to])
            return total
        return walk([(0, 0)])

    @staticmethod
    def _count_with_block(m, n, blocked, schroeder=False):
        paths = {}
        for x in range(m + 1):
            for y in range(n + 1):
                if (x, y) == (0, 0):
                    paths[x, y] = 1
                elif (x, y) == blocked or (schroeder and x < y):
                    paths[x, y] = 0
                else:
                    paths[x, y] = (paths.get((x - 1, y), 0) + paths.get((x, y - 1), 0)
                                   + paths.get((x - 1, y - 1), 0))
        return paths[m, n]


class SmallScaledScreenTest(RealWindowTest):
    """A 1366 × 768 screen at a scale factor of 1.5: 911 × 512 logical pixels, less than
    the window's stored size, so the window shrinks onto it and its panel scrolls."""
    SCREEN = "1366x768x24"
    EXTRA_ENV = {"QT_SCALE_FACTOR": "1.5"}

    def test_scenario(self):
        self.wait_for_count("321")
        width, height = self.area_size
        with self.subTest("the whole window stays on the screen"):
            self.assertGreaterEqual(self.window_left, 0)
            self.assertGreaterEqual(self.window_top, 0)
            self.assertLessEqual(self.window_left + self.window_size[0], 1366)
            self.assertLessEqual(self.window_top + self.window_size[1], 768)
            self.assertLess(height, AREA_SIZE)
        # The grid's crossings in the area's logical pixels, as the program places them.
        cell_w, cell_h = width // 6, height // 6
        origin_x = round(self.left + AREA_LEFT * 1.5)
        origin_y = self.top
        with self.subTest("the start and the goal are on the screen, where they are drawn"):
            s = self.screen()
            for (x, y), colour in (((0, 0), YELLOW), ((4, 4), GREEN)):
                px = origin_x + round((x + 1) * cell_w * 1.5)
                py = origin_y + round((height - (y + 1) * cell_h) * 1.5)
                self.assertLess(py, 768)
                self.assertEqual(s.pixel(px, py), colour, f"marker at ({x}, {y})")
        with self.subTest("crisp lines of one width"):
            s = self.screen()
            # Every horizontal and vertical side of the 4 × 4 grid is 2 device pixels wide
            # along a stretch between two crossings.
            for k in range(5):
                line_y = origin_y + round((height - (k + 1) * cell_h) * 1.5)
                for x in range(round((1.3 * cell_w) * 1.5), round((1.7 * cell_w) * 1.5)):
                    run = sum(s.pixel(origin_x + x, line_y + d) == BLACK for d in range(-4, 5))
                    self.assertEqual(run, 2, f"row {k}, x {x}")
                line_x = origin_x + round((k + 1) * cell_w * 1.5)
                top_row = height - 2 * cell_h
                for y in range(round((top_row - 0.7 * cell_h) * 1.5),
                               round((top_row - 0.3 * cell_h) * 1.5)):
                    run = sum(s.pixel(line_x + d, origin_y + y) == BLACK for d in range(-4, 5))
                    self.assertEqual(run, 2, f"column {k}, y {y}")


class WindowManagerTest(RealWindowTest):
    """Under a window manager (openbox), on a 1366 × 768 screen: the window's frame stays
    where it is when a panel docks (the screen has no room for the whole panel right of
    it), the window keeps its least size, and the presentation stays in front, with the
    keyboard, whatever view's shortcut is pressed in it."""
    SCREEN = "1366x768x24"
    WINDOW_MANAGER = ["openbox", "--sm-disable"]

    @classmethod
    def setUpClass(cls):
        if shutil.which("openbox") is None or shutil.which("xprop") is None:
            raise unittest.SkipTest("openbox or xprop is not installed "
                                    "(scripts/install-deps.sh installs them)")
        super().setUpClass()

    def geometry(self, window):
        shell = dict(line.split("=") for line in
                     self.xdotool("getwindowgeometry", "--shell", window).split())
        return int(shell["X"]), int(shell["Y"]), int(shell["WIDTH"]), int(shell["HEIGHT"])

    def stacking(self):
        """The program's windows as the window manager stacks them, bottom first."""
        line = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], check=True,
                              capture_output=True, text=True,
                              env=dict(os.environ, DISPLAY=self.display)).stdout
        return [int(w, 16) for w in line.split("#", 1)[1].replace(",", " ").split()]

    def active(self):
        return int(self.xdotool("getactivewindow").strip())

    def test_scenario(self):
        self.wait_for_count("321")
        main = int(self.window)
        self.xdotool("windowactivate", "--sync", self.window)
        start = self.geometry(self.window)

        with self.subTest("a panel docks, the frame stays"):
            self.xdotool("key", "ctrl+j")
            self.find_accessible(pyatspi.ROLE_LABEL, "Zusammen: 321 Wege")
            time.sleep(0.5)
            x, y, width, height = self.geometry(self.window)
            self.assertEqual((x, y), start[:2])
            self.assertGreater(width, start[2])
            self.assertLessEqual(x + width, 1366)
            self.xdotool("key", "ctrl+j")
            self.wait_for(lambda: self.geometry(self.window) == start, "the width given back")

        with self.subTest("the least size keeps every control in view"):
            self.xdotool("windowsize", "--sync", self.window, "760", "280")
            time.sleep(0.5)
            _, _, width, height = self.geometry(self.window)
            self.assertGreater(height, 280)
            # The lowest control, Random path, inside the window.
            lowest = self.find_accessible(pyatspi.ROLE_PUSH_BUTTON, "Zufälliger Weg")
            _, top, _, tall = lowest.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            self.assertLessEqual(top + tall, start[1] + height)
            self.xdotool("windowsize", "--sync", self.window, str(start[2]), str(start[3]))
            self.wait_for(lambda: self.geometry(self.window)[2:] == start[2:], "the size back")

        self.xdotool("key", "F11")
        self.wait_for(lambda: self.active() != main, "the presentation")
        presentation = self.active()
        time.sleep(0.5)
        keys = ["ctrl+n", "F5", "ctrl+m", "ctrl+h", "ctrl+i", "ctrl+g", "ctrl+j", "ctrl+b",
                "ctrl+l", "ctrl+l", "ctrl+d", "ctrl+d"]
        def in_front():
            order = self.stacking()
            return (self.active() == presentation
                    and order.index(presentation) > order.index(main))

        for key in keys:
            with self.subTest(f"{key} in the presentation"):
                self.xdotool("key", key)
                time.sleep(0.3)
                self.wait_for(in_front, f"the presentation in front after {key}", timeout=5)
        with self.subTest("the panels float over the presentation"):
            for title in ("^Ein- und Ausschluss$", "^Weg Nr\\.$", "^Verteilung$"):
                found = [int(w) for w in self.xdotool(
                    "search", "--onlyvisible", "--name", title).split()]
                order = self.stacking()
                self.assertTrue(any(w in order and order.index(w) > order.index(presentation)
                                    for w in found), title)
        with self.subTest("the presentation's keys go on working, Esc ends it"):
            # Esc ends the stepping, then the arrows and Space block a crossing there.
            self.xdotool("key", "Escape")
            time.sleep(0.3)
            self.xdotool("key", "Right", "space")
            self.wait_for(lambda: self.shown_count() != "321", "a block from the presentation")
            self.xdotool("key", "Escape")
            try:
                self.wait_for(lambda: self.active() == main, "the window back")
            except AssertionError:
                self.fail("the window back, not "
                          + self.xdotool("getactivewindow", "getwindowname").strip())
            self.assertEqual(self.geometry(self.window)[:2], start[:2])


class OpenedByTheDesktopTest(RealWindowTest):
    """The desktop starts the program with a grid file, as its MIME type says."""
    GRID = {"format": "trassola-grid", "version": 1, "size": [6, 3], "family": "schroeder",
            "blocked": [[2, 1], [20, 20]]}

    def test_scenario(self):
        self.wait_for_count(str(self._count_with_block(6, 3, (2, 1), schroeder=True)))
        self.assertEqual(self.window_name(), "aufgabe.trassola – Trassola")
        self.assertEqual(self.spinner_text("Größe X ="), "6")
        self.assertEqual(self.area_pixel(self.screen(), self.crossing((6, 3), 2, 1)), RED)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    BUS_LAUNCHER = sys.argv.pop(1)
    with private_accessibility():
        result = unittest.main(verbosity=2, exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
