#!/usr/bin/python3
"""Starts Orca with its debug log written line by line, in the laptop layout.

Orca opens its debug file with Python's default block buffering, so that a
test reading the log while Orca runs sees nothing for a long time. Its
desktop layout takes Insert as the Orca key, which then never reaches the
application; the laptop layout takes Caps Lock instead.

Usage: orca_linebuffered.py DEBUG_LOG
"""
import builtins
import runpy
import sys

log_path = sys.argv[1]
real_open = builtins.open


def line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log_path and "w" in mode:
        buffering = 1
    return real_open(file, mode, buffering, *args, **kwargs)


builtins.open = line_buffered_open

from orca import settings  # noqa: E402  (after the patch, before Orca runs)

settings.keyboardLayout = settings.GENERAL_KEYBOARD_LAYOUT_LAPTOP
settings.orcaModifierKeys = settings.LAPTOP_MODIFIER_KEYS
# No speech synthesizer: Orca logs what it would say all the same, and a
# speech server would only slow it down or hang it without a sound device.
settings.enableSpeech = True
settings.speechServerFactory = None
settings.speechFactoryModules = []
# No braille display either: Orca would retry connecting to one all along.
settings.enableBraille = False
settings.enableBrailleMonitor = False

sys.argv = ["orca", "--debug", "--debug-file", log_path]
runpy.run_path("/usr/bin/orca", run_name="__main__")
