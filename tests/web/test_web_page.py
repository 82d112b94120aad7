#!/usr/bin/python3
"""The web page in a real browser.

Headless Chromium, driven through chromedriver, loads the page's folder (web/ in the build tree) from a server
on 127.0.0.1 that the test starts and stops. Keys are real key events; the
canvas is read back and compared pixel for pixel with the PNG that the native
program writes for the same key script with --headless. Each case has a fresh
browser profile unless it says otherwise, in which the page starts on the
first example resonator (data/examples). What the tests read of the page
besides its screen (frames, waiting, the ended status, beeps) comes from
page_hooks.js, which each browser puts in before the page's scripts run.

Besides, the web build's digit scanner (run by node) must turn every digit
string into the same single and double as the native build's.

Usage: test_web_page.py PAGE_DIR NATIVE_TUNEX NATIVE_DIGIT_CHECK WEB_DIGIT_CHECK_JS
Exit status 77 (skipped) in the sanitizer and fuzz builds (TUNEX_SKIP_WEB_TESTS=1).
"""

import base64
import functools
import http.server
import json
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.request
import zlib

if os.environ.get("TUNEX_SKIP_WEB_TESTS") == "1":
    print("skipped in the sanitizer and fuzz builds: the page is the same")
    sys.exit(77)

# ./test.sh installs the browser; a hand-made build may lack it.
for tool in ("/usr/bin/chromium", "/usr/bin/chromedriver"):
    if not os.path.exists(tool):
        print("skipped: %s is missing (./test.sh installs it)" % tool)
        sys.exit(77)

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support import expected_conditions  # noqa: E402
from selenium.webdriver.support.ui import Select, WebDriverWait  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(HERE, "page_hooks.js")) as hooks_file:
    PAGE_HOOKS = hooks_file.read()
ICON = os.path.join(HERE, "..", "..", "data", "tunex.svg")
EXAMPLES_DIR = os.path.join(HERE, "..", "..", "data", "examples")
with open(os.path.join(EXAMPLES_DIR, "index.json")) as index_file:
    EXAMPLES = json.load(index_file)["examples"]


def example_file(name):
    """The bytes of an example's data file, as the package installs it."""
    with open(os.path.join(EXAMPLES_DIR, name + ".dat"), "rb") as f:
        return f.read()


# What a page whose browser stores no data file starts on.
FIRST_EXAMPLE = example_file(EXAMPLES[0]["name"])

PAGE_DIR = ""
TUNEX = ""
NATIVE_DIGIT_CHECK = ""
WEB_DIGIT_CHECK = ""
WIDTH, HEIGHT = 640, 480
WAIT_SECONDS = 20

# The circuit of the README's picture: every value set, a calculation that
# converges.
README_CIRCUIT = b"4.5,1.6,30,1,0,144,0,50,10,10,20,1000000,30,15,8,1000,0,0,0,100,1,0\r\n"
DEFAULT_LINE = b"4.5,1.6,30,1,0,144,.25,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"


# --- PNG pixels, read here without the program's code -----------------------

def png_rgb(data):
    """The RGB bytes of an 8-bit, non-interlaced RGB or RGBA PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat, header = 8, b"", None
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and interlace == 0, header
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + pred) & 0xFF
        rows.append(bytes(line))
        previous = line
    pixels = b"".join(rows)
    if channels == 4:
        pixels = bytes(b for i, b in enumerate(pixels) if i % 4 != 3)
    return width, height, pixels


def first_difference(a, b):
    for i in range(0, min(len(a), len(b)), 3):
        if a[i:i + 3] != b[i:i + 3]:
            return "pixel (%d, %d): page %s, native %s" % (
                (i // 3) % WIDTH, (i // 3) // WIDTH, a[i:i + 3].hex(), b[i:i + 3].hex())
    return "sizes %d and %d" % (len(a), len(b))


# --- The native program, for the expected pictures and files -----------------

def native_run(keys, data=None, printer=False):
    """Runs the native program headless with keys, then a screenshot.

    Returns the screenshot's RGB bytes, the data file after the run (or None)
    and the printer file's bytes (or None)."""
    work = tempfile.mkdtemp(prefix="tunex-native-")
    try:
        if data is not None:
            with open(os.path.join(work, "tunex1.dat"), "wb") as f:
                f.write(data)
        subprocess.run([TUNEX, "--headless", "--keys", keys + "{shot:shot.png}"], cwd=work,
                       check=False, timeout=60, stdout=subprocess.DEVNULL)
        shot = read_if_there(os.path.join(work, "shot.png"))  # none after F7
        rgb = png_rgb(shot)[2] if shot else None
        saved = read_if_there(os.path.join(work, "tunex1.dat"))
        printed = read_if_there(os.path.join(work, "tunex1.prn")) if printer else None
        return rgb, saved, printed
    finally:
        shutil.rmtree(work, ignore_errors=True)


def read_if_there(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


# --- The page -------------------------------------------------------------------

class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves quietly, and notes each request it could not answer."""
    missing = []

    def log_message(self, *args):
        pass

    def log_request(self, code="-", size="-"):
        if str(code) == "404":
            QuietHandler.missing.append(self.path)


class PageServer:
    """The page's folder served on 127.0.0.1 on a free port, for one test run."""

    def __enter__(self):
        handler = functools.partial(QuietHandler, directory=PAGE_DIR)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.url = "http://127.0.0.1:%d/index.html" % self.server.server_address[1]
        return self

    def __exit__(self, *exc):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()


NAMED_KEYS = {
    "enter": Keys.ENTER, "esc": Keys.ESCAPE, "tab": Keys.TAB, "backspace": Keys.BACKSPACE,
    "space": " ", "del": Keys.DELETE, "ins": Keys.INSERT, "home": Keys.HOME, "end": Keys.END,
    "pgup": Keys.PAGE_UP, "pgdn": Keys.PAGE_DOWN, "up": Keys.UP, "down": Keys.DOWN,
    "left": Keys.LEFT, "right": Keys.RIGHT,
    **{"f%d" % n: getattr(Keys, "F%d" % n) for n in range(1, 13)},
}
CTRL_KEYS = {"ctrl+left": Keys.LEFT, "ctrl+right": Keys.RIGHT, "ctrl+end": Keys.END,
             **{"ctrl+" + c: c for c in "abcdefghijklmnopqrstuvwxyz"}}


class Browser:
    """One headless Chromium with a fresh profile of its own."""

    def __init__(self, profile=None, extra_args=()):
        self.profile = profile or tempfile.mkdtemp(prefix="tunex-profile-")
        self.own_profile = profile is None
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        args = ["--headless", "--disable-gpu", "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--user-data-dir=" + self.profile, "--window-size=1500,1100"]
        if os.geteuid() == 0:
            args.append("--no-sandbox")
        args += extra_args
        for arg in args:
            options.add_argument(arg)
        # The page asks before it is left while the program runs.
        options.set_capability("unhandledPromptBehavior", "accept")
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": PAGE_HOOKS})

    def close(self):
        self.driver.quit()
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)

    def script(self, code, *args):
        return self.driver.execute_script(code, *args)

    def wait_for(self, condition, what):
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            value = self.script("return " + condition)
            if value:
                return value
            time.sleep(0.02)
        raise AssertionError("the page did not get to: " + what)

    def open(self, url):
        self.driver.get(url)
        self.wait_for("window.tunexFrames > 0 && window.tunexIdle()", "its first frame")
        self.canvas = self.driver.find_element(By.ID, "screen")
        ActionChains(self.driver).click(self.canvas).perform()

    def reload(self):
        self.driver.refresh()
        self.wait_for("window.tunexFrames > 0 && window.tunexIdle()", "its first frame")
        self.canvas = self.driver.find_element(By.ID, "screen")
        ActionChains(self.driver).click(self.canvas).perform()

    def type(self, keys):
        """Types a key script as real key events, then waits until the program waits."""
        actions = ActionChains(self.driver)
        for token in re.findall(r"\{[^}]*\}|.", keys):
            if token.startswith("{"):
                name = token[1:-1].lower()
                if name in CTRL_KEYS:
                    actions.key_down(Keys.CONTROL).send_keys(CTRL_KEYS[name]).key_up(Keys.CONTROL)
                else:
                    actions.send_keys(NAMED_KEYS[name])
            else:
                actions.send_keys(token)
        actions.perform()
        self.settle()

    def settle(self):
        self.wait_for("window.tunexIdle() || window.tunexStatus !== undefined",
                      "waiting for a key")

    def canvas_rgb(self):
        url = self.script("return document.getElementById('screen').toDataURL('image/png')")
        width, height, rgb = png_rgb(base64.b64decode(url.split(",", 1)[1]))
        assert (width, height) == (WIDTH, HEIGHT)
        return rgb

    def stored_data_file(self):
        data = self.script("try { return Array.from(Module.FS.readFile('/data/tunex1.dat')); }"
                           " catch (e) { return null; }")
        return None if data is None else bytes(data)

    def choose_data_file(self, data):
        """Chooses a data file in the page's "Open a data file" dialog."""
        folder = tempfile.mkdtemp(prefix="tunex-upload-")
        path = os.path.join(folder, "circuit.dat")
        with open(path, "wb") as f:
            f.write(data)
        self.script("document.getElementById('open-file').hidden = false")
        self.driver.find_element(By.ID, "open-file").send_keys(path)
        return folder

    def open_data_file(self, data):
        """Replaces the stored data file through the page's "Open a data file" button."""
        folder = self.choose_data_file(data)
        self.wait_for("document.getElementById('notice').textContent.includes('is now')",
                      "the opened file stored")
        shutil.rmtree(folder, ignore_errors=True)

    def restart(self):
        self.driver.find_element(By.ID, "restart").click()
        self.wait_for("window.tunexStatus === undefined && window.tunexIdle()",
                      "the program started again")

    def notice(self):
        return self.script("return document.getElementById('notice').textContent")

    def choose_example(self, name):
        """Chooses an example in the page's "Load an example" list."""
        Select(self.driver.find_element(By.ID, "load-example")).select_by_value(name)

    def confirmation(self):
        """The dialog the page has opened to ask the user."""
        return WebDriverWait(self.driver, WAIT_SECONDS).until(
            expected_conditions.alert_is_present())

    def hold_storage_syncs(self):
        """From now on each write into the browser's storage waits in
        window.heldSyncs until the test calls it, with an error to refuse it."""
        self.script("""
            const sync = Module.FS.syncfs;
            window.heldSyncs = [];
            Module.FS.syncfs = (populate, done) => window.heldSyncs.push(
                error => error ? done(error) : sync.call(Module.FS, populate, done));""")


class WebPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = PageServer().__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.server.__exit__(None, None, None)

    def setUp(self):
        self.browser = Browser()
        self.browser.open(self.server.url)

    def tearDown(self):
        self.browser.close()

    def assertShowsAsNative(self, keys, data):
        expected, _, _ = native_run(keys, data)
        actual = self.browser.canvas_rgb()
        if actual != expected:
            self.fail("the canvas after %r differs from the native screen: %s"
                      % (keys, first_difference(actual, expected)))

    def end_with_ctrl_c(self):
        self.browser.type("c1{Ctrl+C}")
        self.assertEqual(self.browser.script("return window.tunexStatus"), 130)
        self.assertIn("stopped with Ctrl+C", self.browser.script(
            "return document.getElementById('ended-text').textContent"))

    def load_circuit(self, data):
        """Ends the program, opens the data file in the page, starts again."""
        self.end_with_ctrl_c()
        self.browser.open_data_file(data)
        self.browser.restart()

    def test_screens_match_the_native_program_key_for_key(self):
        steps = [
            ("", "the start screen of the first example"),
            ("{F1}", "the first help page"),
            ("{Space}", "the second help page"),
            ("{Esc}", "back from help"),
            ("m", "the microstrip panel"),
            ("w2{Enter}", "a width typed into the panel"),
            ("{Esc}", "the panel's calculation"),
            ("c1{Backspace}47{Left}{Left}{Del}5{Ctrl+Left}{End}.5{Enter}{Esc}", "an edited entry"),
            ("{Enter}", "a calculation"),
            ("c1{Ctrl+U}0{Enter}3{Ctrl+U}0{Enter}{Esc}", "the coupling capacitors cleared"),
            ("{Enter}", "a failed calculation"),
            ("{F9}", "the screen-dump form"),
        ]
        script = ""
        for keys, what in steps:
            with self.subTest(what):
                self.browser.type(keys)
                script += keys
                self.assertShowsAsNative(script, FIRST_EXAMPLE)

    def test_a_menu_entry_and_a_calculation_match_the_native_program(self):
        self.load_circuit(README_CIRCUIT)
        self.assertShowsAsNative("", README_CIRCUIT)
        self.browser.type("c147{Enter}{Esc}{Enter}")
        self.assertShowsAsNative("c147{Enter}{Esc}{Enter}", README_CIRCUIT)

    def test_f7_saves_into_the_browser_and_a_reload_reads_it_back(self):
        keys = "c147{Enter}2{Tab}3.3e-1{Enter}{Esc}l122{Enter}{Esc}"
        self.browser.type(keys + "{F7}")
        self.assertEqual(self.browser.script("return window.tunexStatus"), 0)
        self.assertFalse(self.browser.script("return document.getElementById('ended').hidden"))
        _, native_saved, _ = native_run(keys + "{F7}", FIRST_EXAMPLE)
        self.assertEqual(self.browser.stored_data_file(), native_saved)
        self.browser.reload()
        self.assertEqual(self.browser.stored_data_file(), native_saved)
        self.assertShowsAsNative("", native_saved)

        # A second profile has a storage of its own, which holds no file yet.
        other = Browser()
        try:
            other.open(self.server.url)
            self.assertIsNone(other.stored_data_file())
            expected, _, _ = native_run("", FIRST_EXAMPLE)
            self.assertEqual(other.canvas_rgb(), expected)
        finally:
            other.close()

    def test_the_page_starts_again_after_f7_with_the_saved_values(self):
        self.browser.type("c247{Enter}{Esc}{F7}")
        self.browser.restart()
        self.assertShowsAsNative("", self.browser.stored_data_file())
        self.browser.type("{Enter}")
        self.assertShowsAsNative("{Enter}", self.browser.stored_data_file())

    def test_a_refused_storage_is_a_failed_save(self):
        self.browser.type("c147{Enter}{Esc}{F7}")
        saved = self.browser.stored_data_file()
        self.browser.restart()
        # Every write into the browser's storage is refused from now on.
        self.browser.script("IDBFS.syncfs = (mount, populate, done) => done(new Error('refused'))")
        self.browser.type("c122{Enter}{Esc}{F7}")
        # The program keeps running on its main screen, as after any failed save,
        # and the file holds the data saved before.
        self.assertIsNone(self.browser.script("return window.tunexStatus"))
        self.assertEqual(self.browser.stored_data_file(), saved)
        self.assertShowsAsNative("c122{Enter}{Esc}{Esc}", saved)
        # A start without a reload reads the file the page holds.
        self.browser.type("c1{Ctrl+C}")
        self.browser.restart()
        self.assertShowsAsNative("", saved)
        self.browser.reload()
        self.assertEqual(self.browser.stored_data_file(), saved)

    def test_the_printer_pane_holds_the_native_printer_file(self):
        self.load_circuit(README_CIRCUIT)
        self.browser.type("{Enter}{F5}{F6}{F5}")
        _, _, printed = native_run("{Enter}{F5}{F6}{F5}", README_CIRCUIT, printer=True)
        sheets = printed.decode("cp437").replace("\r", "").split("\f")
        shown = self.browser.script(
            "return Array.from(document.querySelectorAll('#sheets .sheet'), s => s.textContent)")
        self.assertEqual(shown, sheets)
        self.assertIn("104.32 MHz", shown[0])

    def test_ctrl_c_at_a_prompt_ends_the_program_without_saving(self):
        self.end_with_ctrl_c()
        self.assertFalse(self.browser.script("return document.getElementById('ended').hidden"))
        self.assertIsNone(self.browser.stored_data_file())
        # Keys typed now reach no program.
        frames = self.browser.script("return window.tunexFrames")
        ActionChains(self.browser.driver).send_keys("c").perform()
        self.assertEqual(self.browser.script("return window.tunexFrames"), frames)

    def downloads(self):
        """A fresh folder for the page's downloads."""
        folder = tempfile.mkdtemp(prefix="tunex-downloads-")
        self.addCleanup(shutil.rmtree, folder, True)
        self.browser.driver.execute_cdp_cmd("Page.setDownloadBehavior",
                                            {"behavior": "allow", "downloadPath": folder})
        return folder

    def downloaded(self, folder, pattern):
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            names = [n for n in os.listdir(folder) if re.fullmatch(pattern, n)]
            if names:
                time.sleep(0.2)  # written whole
                with open(os.path.join(folder, names[0]), "rb") as f:
                    return names[0], f.read()
            time.sleep(0.05)
        self.fail("nothing named %s was downloaded" % pattern)

    def test_the_buttons_download_the_data_file_the_printout_and_a_picture(self):
        folder = self.downloads()
        self.load_circuit(README_CIRCUIT)
        keys = "c147{Enter}{Esc}{Enter}{F5}{F6}"
        self.browser.type(keys)
        expected_screen, _, printed = native_run(keys, README_CIRCUIT, printer=True)

        self.browser.driver.find_element(By.ID, "save-png").click()
        _, png = self.downloaded(folder, r"tunex-\d{8}-\d{6}\.png")
        self.assertEqual(png_rgb(png), (WIDTH, HEIGHT, expected_screen))
        for name in os.listdir(folder):
            os.remove(os.path.join(folder, name))
        # Print Screen, which pages see only as the key comes up on some systems.
        for kind in ("keyDown", "keyUp"):
            self.browser.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": "PrintScreen", "code": "PrintScreen",
                "windowsVirtualKeyCode": 44})
        _, png = self.downloaded(folder, r"tunex-\d{8}-\d{6}( \(\d+\))?\.png")
        self.assertEqual(png_rgb(png), (WIDTH, HEIGHT, expected_screen))
        self.assertEqual(len(os.listdir(folder)), 1)

        self.browser.driver.find_element(By.ID, "download-prn").click()
        self.assertEqual(self.downloaded(folder, r"tunex1\.prn")[1], printed)

        self.browser.type("{F7}")  # the buttons have left the keys with the program
        _, saved, _ = native_run(keys + "{F7}", README_CIRCUIT)
        self.browser.driver.find_element(By.ID, "download-dat").click()
        self.assertEqual(self.downloaded(folder, r"tunex1\.dat")[1], saved)

    def test_a_start_waits_for_the_data_file_being_opened(self):
        self.end_with_ctrl_c()
        # The opened file's bytes come only when the test lets them.
        self.browser.script("""
            const read = Blob.prototype.arrayBuffer;
            window.heldReads = [];
            Blob.prototype.arrayBuffer = function () {
              return new Promise(done => window.heldReads.push(() => done(read.call(this))));
            };""")
        folder = self.browser.choose_data_file(README_CIRCUIT)
        self.addCleanup(shutil.rmtree, folder, True)
        self.browser.wait_for("window.heldReads.length === 1", "the file being read")
        self.browser.driver.find_element(By.ID, "restart").click()
        time.sleep(0.3)
        # The program does not start on the file it is about to lose.
        self.assertEqual(self.browser.script("return window.tunexStatus"), 130)
        self.assertEqual(self.browser.stored_data_file(), None)
        self.browser.script("window.heldReads[0]()")
        self.browser.wait_for("window.tunexStatus === undefined && window.tunexIdle()",
                              "the program started after the file was in place")
        self.assertEqual(self.browser.stored_data_file(), README_CIRCUIT)
        self.assertShowsAsNative("", README_CIRCUIT)

    # --- The example resonators -------------------------------------------------

    def force_example_choice(self, name):
        """Chooses an example as a script can, whether the list is enabled or not."""
        self.browser.script("""
            const choice = document.getElementById('load-example');
            choice.value = arguments[0];
            choice.dispatchEvent(new Event('change'));""", name)

    def wait_for_notice(self, text):
        self.browser.wait_for("document.getElementById('notice').textContent.includes(%s)"
                              % json.dumps(text), "the notice " + text)

    def test_a_fresh_profile_starts_on_the_first_example_and_says_so(self):
        first = EXAMPLES[0]
        self.assertIsNone(self.browser.stored_data_file())
        self.assertShowsAsNative("", FIRST_EXAMPLE)
        notice = self.browser.notice()
        for told in ("No tunex1.dat is stored", first["name"], first["description"]):
            self.assertIn(told, notice)
        # The list offers the program's examples by name and description.
        choices = self.browser.script(
            "return Array.from(document.querySelectorAll('#load-example option'),"
            " o => [o.value, o.textContent])")
        self.assertEqual(choices[1:], [[e["name"], e["name"] + " \u2014 " + e["description"]]
                                       for e in EXAMPLES])
        # A working circuit: its calculation is the native program's.
        self.browser.type("{Enter}")
        self.assertShowsAsNative("{Enter}", FIRST_EXAMPLE)
        # F7 stores it as the user's file, and the notice goes.
        self.browser.type("{F7}")
        self.assertEqual(self.browser.stored_data_file(), FIRST_EXAMPLE)
        self.assertNotIn("No tunex1.dat", self.browser.notice())
        self.browser.restart()
        self.assertNotIn("No tunex1.dat", self.browser.notice())

    def test_a_stored_file_wins_over_the_first_example(self):
        # Even one that does not load: the load defaults then, as on the desktop.
        for what, data in (("a circuit", README_CIRCUIT), ("not a data file", b"4.5,1.6\r\n")):
            with self.subTest(what):
                self.load_circuit(data)
                self.assertShowsAsNative("", data)
                self.assertNotIn("No tunex1.dat", self.browser.notice())
                self.browser.reload()
                self.assertShowsAsNative("", data)
                self.assertNotIn("No tunex1.dat", self.browser.notice())

    def test_an_example_is_loaded_only_while_the_program_is_not_running(self):
        name = EXAMPLES[1]["name"]
        self.assertTrue(self.browser.script(
            "return document.getElementById('load-example').disabled"))
        # Chosen anyway, it changes nothing: F7 would overwrite it.
        self.force_example_choice(name)
        self.wait_for_notice("end it first")
        self.assertIsNone(self.browser.stored_data_file())
        self.browser.type("{Enter}")
        self.assertShowsAsNative("{Enter}", FIRST_EXAMPLE)
        # Once the program has ended it is stored, with no question while no
        # file was, and the program starts on it.
        self.end_with_ctrl_c()
        self.browser.choose_example(name)
        self.wait_for_notice("is now tunex1.dat")
        self.assertEqual(self.browser.stored_data_file(), example_file(name))
        self.assertEqual(self.browser.script("return window.tunexQuestions"), [])
        self.browser.restart()
        self.assertShowsAsNative("", example_file(name))
        self.assertTrue(self.browser.script(
            "return document.getElementById('load-example').disabled"))

    def test_an_example_replaces_a_stored_file_only_when_the_user_agrees(self):
        self.browser.type("c147{Enter}{Esc}{F7}")
        saved = self.browser.stored_data_file()
        name = EXAMPLES[2]["name"]
        self.browser.choose_example(name)
        question = self.browser.confirmation()
        self.assertIn("Replace the tunex1.dat stored in this browser with the example " + name,
                      question.text)
        question.dismiss()
        self.wait_for_notice("stays")
        self.assertEqual(self.browser.stored_data_file(), saved)
        # Agreed to, each example is stored as its data file.
        for example in EXAMPLES:
            with self.subTest(example["name"]):
                self.browser.choose_example(example["name"])
                self.browser.confirmation().accept()
                self.wait_for_notice("The example %s is now" % example["name"])
                self.assertEqual(self.browser.stored_data_file(), example_file(example["name"]))
        self.assertEqual(len(self.browser.script("return window.tunexQuestions")),
                         1 + len(EXAMPLES))
        self.browser.restart()
        self.assertShowsAsNative("", example_file(EXAMPLES[-1]["name"]))

    def test_a_start_waits_for_an_example_being_stored(self):
        name, other = EXAMPLES[3]["name"], EXAMPLES[4]["name"]
        self.end_with_ctrl_c()
        self.browser.hold_storage_syncs()
        for refused in (True, False):
            with self.subTest("refused by the browser" if refused else "stored"):
                self.browser.choose_example(name)
                self.browser.wait_for("window.heldSyncs.length === 1", "the example being stored")
                self.browser.driver.find_element(By.ID, "restart").click()
                time.sleep(0.3)
                # The program does not start on a file that may yet go back,
                # and no other replacement begins meanwhile.
                self.assertEqual(self.browser.script("return window.tunexStatus"), 130)
                self.force_example_choice(other)
                self.wait_for_notice("end it first")
                self.browser.script("window.heldSyncs.shift()(arguments[0] && new Error('no'))",
                                    refused)
                self.browser.wait_for("window.tunexStatus === undefined && window.tunexIdle()",
                                      "the program started after the example was in place")
                if refused:
                    self.assertIsNone(self.browser.stored_data_file())
                    self.assertShowsAsNative("", FIRST_EXAMPLE)
                else:
                    self.assertEqual(self.browser.stored_data_file(), example_file(name))
                    self.assertShowsAsNative("", example_file(name))
                self.assertEqual(self.browser.script("return window.heldSyncs.length"), 0)
                self.end_with_ctrl_c()

    def test_the_page_opened_from_the_disk_runs_the_same_program(self):
        self.browser.open("file://" + os.path.join(PAGE_DIR, "index.html"))
        self.assertShowsAsNative("", FIRST_EXAMPLE)
        self.browser.type("c147{Enter}{Esc}{Enter}")
        self.assertShowsAsNative("c147{Enter}{Esc}{Enter}", FIRST_EXAMPLE)

    def test_a_refused_key_at_a_prompt_beeps(self):
        self.browser.type("c1")
        time.sleep(0.5)  # the page opens its sound device a moment after the first key
        self.browser.type("{Ctrl+B}")
        self.browser.wait_for("window.tunexBeeps === 1", "one beep")
        self.browser.type("4{Enter}")
        self.assertEqual(self.browser.script("return window.tunexBeeps"), 1)

    def test_the_page_takes_only_the_keys_the_program_uses_from_the_browser(self):
        # Key presses on the canvas as the browser hands them to the page:
        # those whose browser action the page cancels.
        taken = self.browser.script("""
            const canvas = document.getElementById('screen');
            return arguments[0].map(([key, held]) => {
              const press = new KeyboardEvent('keydown', {
                  key, ctrlKey: held.includes('ctrl'), shiftKey: held.includes('shift'),
                  bubbles: true, cancelable: true});
              canvas.dispatchEvent(press);
              return press.defaultPrevented;
            });
        """, [["F1", ""], ["F5", ""], ["F6", ""], ["F9", ""], ["c", "ctrl"],
              ["Backspace", ""], ["Escape", ""], ["F7", ""], ["F11", ""], ["F12", ""],
              ["r", "ctrl"], ["t", "ctrl"], ["Shift", "shift"], ["Control", "ctrl"], ["a", ""]])
        self.assertEqual(taken, [True] * 8 + [False] * 7)

    def canvas_css_width(self, browser):
        return browser.script("return document.getElementById('screen').style.width")

    def test_the_canvas_is_the_largest_whole_multiple_that_fits(self):
        # Window sizes with the printer pane beside the canvas and the help
        # line under it.
        for size, scale in (((1500, 1100), 1), ((2400, 1500), 2), ((3000, 1800), 3)):
            with self.subTest(size=size):
                self.browser.driver.set_window_size(*size)
                self.browser.wait_for("window.innerWidth === %d" % size[0], "resized")
                time.sleep(0.2)
                self.assertEqual(self.canvas_css_width(self.browser), "%dpx" % (scale * WIDTH))
        self.assertEqual(self.browser.script("return document.title"), "TUNEX")
        self.assertEqual(self.browser.script(
            "return getComputedStyle(document.getElementById('screen')).imageRendering"),
            "pixelated")

    def pane_layout(self):
        return self.browser.script("""
            const box = id => document.getElementById(id).getBoundingClientRect();
            const pane = document.getElementById('printer');
            const sheet = document.querySelector('#sheets .sheet');
            return {frame: box('frame'), pane: box('printer'),
                    paneScrolls: pane.scrollWidth > pane.clientWidth,
                    sheetScrolls: sheet.scrollWidth > sheet.clientWidth,
                    pageScrolls: document.documentElement.scrollWidth > window.innerWidth};
        """)

    def test_the_printer_pane_shows_a_whole_line_beside_or_below_the_picture(self):
        self.browser.type("{F5}")
        # A line as long as the printer's, in the sheet the report began.
        self.browser.script("document.querySelector('#sheets .sheet').textContent += "
                            "'\\n' + '8'.repeat(TUNEX.printer.columns)")
        for size, beside in (((1600, 1000), True), ((1100, 900), False), ((700, 900), False)):
            with self.subTest(size=size):
                self.browser.driver.set_window_size(*size)
                self.browser.wait_for("window.innerWidth === %d" % size[0], "resized")
                time.sleep(0.2)
                layout = self.pane_layout()
                frame, pane = layout["frame"], layout["pane"]
                if beside:
                    self.assertGreaterEqual(pane["left"], frame["right"])
                    self.assertLess(pane["top"], frame["bottom"])
                else:
                    self.assertGreaterEqual(pane["top"], frame["bottom"])
                self.assertFalse(layout["sheetScrolls"])
                self.assertFalse(layout["paneScrolls"])
                self.assertFalse(layout["pageScrolls"])

    def test_the_page_shows_the_programs_icon_and_misses_no_file(self):
        href = self.browser.script(
            "return document.querySelector('link[rel~=\"icon\"]').href")
        with urllib.request.urlopen(href) as answer, open(ICON, "rb") as icon:
            self.assertEqual(answer.read(), icon.read())
        QuietHandler.missing.clear()
        self.browser.reload()
        time.sleep(0.5)  # any late request of the page's
        self.assertEqual(QuietHandler.missing, [])

    def test_on_a_hidpi_screen_the_multiple_counts_device_pixels(self):
        sharp = Browser(extra_args=["--force-device-scale-factor=2"])
        try:
            sharp.driver.set_window_size(1600, 1100)
            sharp.open(self.server.url)
            # Three device pixels a raster pixel: 960 CSS pixels at 2 a pixel.
            self.assertEqual(sharp.script("return devicePixelRatio"), 2)
            self.assertEqual(self.canvas_css_width(sharp), "%gpx" % (3 * WIDTH / 2))
        finally:
            sharp.close()

def digit_cases():
    """Hard cases (midpoints, range ends, subnormals, long strings) and a
    fixed spread of random decimal and hexadecimal digit strings."""
    zeros = "0" * 500
    cases = ["d 1.000000059604644775390625", "d 1.000000059604644775390625" + zeros + "1",
             "d 16777217", "d 16777219", "d 9007199254740993", "d 0.1", "d 433.92", "d .5",
             "d 5.", "d 1" + zeros + "e-500", "d 340282356779733661637539395458142568447",
             "d 340282356779733661637539395458142568448", "d 1e39", "d 1e-40", "d 1.4e-45",
             "d 7.0064923216240854e-46", "d 1e-46", "d 1e-99999999999", "d 0e99999999999",
             "d 1e99999999999999999999", "d 2.4703282292062328e-324", "d 1.8e308",
             "h 1000001", "h FFFFFF8" + "0" * 25, "h " + "F" * 40]
    rng = random.Random(12)
    for _ in range(3000):
        digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 30)))
        point = rng.randint(0, len(digits))
        mantissa = digits[:point] + "." + digits[point:] if rng.random() < 0.7 else digits
        exponent = "e%d" % rng.randint(-340, 320) if rng.random() < 0.8 else ""
        cases.append("d " + mantissa + exponent)
    for _ in range(300):
        cases.append("h " + "".join(rng.choice("0123456789abcdefABCDEF")
                                    for _ in range(rng.randint(1, 34))))
    return cases


class WebDigitScanner(unittest.TestCase):
    def test_the_web_build_reads_digits_as_the_native_build_does(self):
        cases = digit_cases()
        native = subprocess.run([NATIVE_DIGIT_CHECK] + cases, capture_output=True, text=True,
                                check=True, timeout=60).stdout.splitlines()
        web = subprocess.run(["node", WEB_DIGIT_CHECK] + cases, capture_output=True, text=True,
                             check=True, timeout=60).stdout.splitlines()
        self.assertEqual(len(native), len(cases))
        differing = [(c[:60], n, w) for c, n, w in zip(cases, native, web) if n != w]
        self.assertEqual(differing, [])
        self.assertEqual(len(web), len(cases))


if __name__ == "__main__":
    PAGE_DIR, TUNEX = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    NATIVE_DIGIT_CHECK, WEB_DIGIT_CHECK = os.path.abspath(sys.argv[3]), os.path.abspath(sys.argv[4])
    program = unittest.main(argv=[sys.argv[0], "-v"], exit=False)
    result = program.result
    print("%d passed, %d failed" % (result.testsRun - len(result.failures) - len(result.errors),
                                    len(result.failures) + len(result.errors)))
    sys.exit(0 if result.wasSuccessful() else 1)
