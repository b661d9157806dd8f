#!/usr/bin/env python3
"""Plays the real game in a real window, by the X server's own key and mouse events. Takes the build folder.

Free drive burns fuel only while the throttle is down, so the saved fuel tells what the game has received.
"""
import re
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from contextlib import closing
from pathlib import Path

BUILD = Path(sys.argv[1])
START = "pref FristTime_Set 1\npref FreeModeIsUnLock 1\n"
PATIENCE = 180


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], capture_output=True, text=True).stdout.strip()


def playtest(script, *options):
    command = [BUILD / "playtest", *options, "run", "-"]
    return subprocess.run(command, input=script, capture_output=True, text=True, check=True).stdout


def place_of(button, scene, width, height):
    """Where the button is in a window of that size, from its top left corner."""
    listing = playtest(START + "pref IsFreeMode 1\nwait 2\nlist", "--scene", scene, "--size", f"{width}x{height}")
    x, y = re.search(rf"/{button} at (\d+),(\d+)", listing).groups()
    return int(x), height - int(y)


def until(what, condition, retry=lambda: None):
    for _ in range(PATIENCE * 2):
        if result := condition():
            return result
        retry()
        time.sleep(0.5)
    sys.exit(f"waited in vain for {what}")


def play(data, game):
    def saved(key, absent=None):
        with closing(sqlite3.connect(data / "preferences.db", timeout=30)) as store:
            row = store.execute("SELECT value FROM preferences WHERE key = ?", [key]).fetchone()
        return row[0] if row else absent

    def fuel():
        return saved("UserData_gameOil", 100)

    def burns(what, retry=lambda: None):
        before = fuel()
        until(what, lambda: fuel() < before, retry)

    def stays():
        before = fuel()
        time.sleep(3)
        return fuel() == before

    window = until("the window", lambda: xdotool("search", "--onlyvisible", "--name", "Haulpark"))
    xdotool("windowmove", window, 0, 0, "windowfocus", "--sync", window)

    xdotool("mousemove", "--window", window, *place_of("FreeDrive", "Cover", 640, 360))
    until("a click on the title", lambda: saved("IsFreeMode") == 1, lambda: xdotool("mousedown", 1, "sleep", 0.2, "mouseup", 1))
    burns("the keys to drive", lambda: xdotool("keyup", "Up", "key", "Return", "keydown", "Up"))

    root = re.search(r"\d+", xdotool("search", "--maxdepth", 0, "--name", "")).group()
    xdotool("windowfocus", root, "sleep", 1, "keyup", "Up", "sleep", 1, "windowfocus", window)
    until("the key to be let go with the focus", stays)

    xdotool("windowsize", "--sync", window, 800, 600)
    xdotool("mousemove", "--window", window, *place_of("Gas", "ingame", 800, 600))
    burns("the pedal in the resized window", lambda: xdotool("mouseup", 1, "mousedown", 1))

    left = fuel()
    game.send_signal(signal.SIGTERM)  # SDL makes of it the same event as of the close button
    errors = game.communicate(timeout=PATIENCE)[1]
    if game.returncode != 0 or "Fault" in errors or not 0 < fuel() <= left:
        sys.exit(f"closing gave {game.returncode} and fuel {fuel()}:\n{errors}")


with tempfile.TemporaryDirectory() as folder:
    playtest(START, "--data-dir", folder)
    program = subprocess.Popen([BUILD / "haulpark", "--data-dir", folder, "--size", "640x360"], stderr=subprocess.PIPE, text=True)
    try:
        play(Path(folder), program)
    finally:
        program.kill()
