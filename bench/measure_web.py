#!/usr/bin/python3
"""Measures the web page in headless Chromium, served from 127.0.0.1:
  - sizes: the compiled program (tunex.wasm) and its loader (tunex.js), plain
    and gzipped;
  - start-up: from the start of the page's loading to its first frame;
  - key to frame: from a real key event to the frame that shows its effect
    on the canvas, for F1 (a help page) and Esc (the main screen again);
  - idle: processor use of the browser's processes over 10 s while the
    program sits in its key loop.
Usage: bench/measure_web.py [build/web]   (build it first with ./web.sh)
Targets: program under 400 KB (150 KB gzipped), first frame under 300 ms,
key to frame under one frame (17 ms), idle next to nothing.
"""

import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import test_web_page as page  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

IDLE_SECONDS = 10
LOADS = 5
KEY_ROUNDS = 10


def sizes(folder):
    for name in ("tunex.wasm", "tunex.js"):
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        print("%-11s %7.1f KB, %6.1f KB gzipped" % (name, len(data) / 1024,
                                                   len(gzip.compress(data, 9)) / 1024))


def processor_seconds(pid):
    """User and system time of a process and all its descendants."""
    total = 0.0
    ticks = os.sysconf("SC_CLK_TCK")
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if belongs_to(int(entry), pid):
            total += (int(fields[11]) + int(fields[12])) / ticks
    return total


def belongs_to(pid, root):
    while pid > 1:
        if pid == root:
            return True
        try:
            with open("/proc/%d/stat" % pid) as f:
                pid = int(f.read().rsplit(")", 1)[1].split()[1])
        except OSError:
            return False
    return False


def main():
    folder = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/web")
    page.PAGE_DIR = folder
    sizes(folder)
    with page.PageServer() as server:
        browser = page.Browser()
        try:
            first = []
            for _ in range(LOADS):
                browser.open(server.url)
                first.append(browser.script("return window.tunexFirstFrameMs"))
            print("first frame: %s ms" % ", ".join("%.0f" % t for t in first))

            browser.script("""
                window.keyTimes = [];
                const canvas = document.getElementById('screen');
                canvas.addEventListener('keydown', () => { window.keyAt = performance.now(); }, true);
                const show = Module.tunexPage.showFrame;
                Module.tunexPage.showFrame = rgba => {
                  show(rgba);
                  if (window.keyAt !== undefined) {
                    window.keyTimes.push(performance.now() - window.keyAt);
                    window.keyAt = undefined;
                  }
                };""")
            for _ in range(KEY_ROUNDS):
                for key in (Keys.F1, Keys.ESCAPE):
                    ActionChains(browser.driver).send_keys(key).perform()
                    browser.settle()
                    time.sleep(0.05)
            times = browser.script("return window.keyTimes")
            print("key to frame: median %.1f ms, max %.1f ms (%d keys: %s)"
                  % (statistics.median(times), max(times), len(times),
                     " ".join("%.0f" % t for t in times)))

            pid = browser.driver.service.process.pid
            time.sleep(1)  # the keys' last work done
            before = processor_seconds(pid)
            time.sleep(IDLE_SECONDS)
            used = processor_seconds(pid) - before
            print("idle: %.1f %% of one core over %d s (the whole browser)"
                  % (100 * used / IDLE_SECONDS, IDLE_SECONDS))
        finally:
            browser.close()


if __name__ == "__main__":
    main()
