"""Orca's customizations for the test: a debug log written line by line,
and no speech server at all.

The test reads the log while Orca runs, and Orca writes it through a
buffer that fills only now and then: the file is opened again, line
buffered.

Orca logs every utterance as "SPEECH OUTPUT" before it hands it to a speech
server; with none, Say All logs each of its utterances too. Speech
Dispatcher is not started: a test machine has no sound device, and its
spawn under a fresh home can block Orca's start. The factory that Orca
imports by name is replaced by one that has no server to offer.
"""

import sys
import types

from orca import debug

if debug.debugFile is not None:
    debug.debugFile.flush()
    debug.debugFile = open(debug.debugFile.name, "a", buffering=1, encoding="utf-8")


class SpeechServer:
    @staticmethod
    def getFactoryName():
        return "none"

    @staticmethod
    def getSpeechServers():
        return []

    @staticmethod
    def getSpeechServer(info=None):
        return None

    @staticmethod
    def shutdownActiveServers():
        pass


_silent = types.ModuleType("orca.speechdispatcherfactory")
_silent.SpeechServer = SpeechServer
sys.modules["orca.speechdispatcherfactory"] = _silent
