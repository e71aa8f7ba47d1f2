"""Finds the models that the scripts declare, and builds those asked for."""

import importlib
import random
import re
import sys
import traceback
from pathlib import Path

import bpy

from .export import export

ART = Path(__file__).resolve().parent.parent
SCRIPT_FOLDERS = ("models", "characters")

_models = {}


def model(address, *arguments, **options):
    """Declares that a function, called with `arguments` in an empty scene, makes content/models/<address>.glb.

    Stack it for variants. `options` are those of `export`. `random` is seeded by the address.
    """

    def declare(function):
        if address in _models:
            raise ValueError(f"two models are called {address}")
        _models[address] = (function, arguments, options)
        return function

    return declare


def clear_scene():
    data = bpy.data
    kinds = (data.objects, data.meshes, data.materials, data.armatures, data.actions, data.metaballs, data.curves)
    data.batch_remove([block for kind in kinds for block in kind])


def _attempt(label, action):
    try:
        action()
        return True
    except Exception:
        print(f"{label} failed:\n{traceback.format_exc()}")
        return False


def _build(address):
    function, arguments, options = _models[address]
    clear_scene()
    random.seed(address)
    function(*arguments)
    export(address, **options)


def main(arguments):
    pattern = re.compile(arguments[0])
    scripts = [f"{folder}.{path.stem}" for folder in SCRIPT_FOLDERS for path in sorted((ART / folder).glob("*.py"))]
    results = [_attempt(script, lambda: importlib.import_module(script)) for script in scripts]
    chosen = [
        address
        for address, (function, *_) in _models.items()
        if pattern.search(address) or pattern.search(function.__module__.replace(".", "/"))
    ]
    if not chosen:
        print(f"No model matches {pattern.pattern}")
    results += [_attempt(address, lambda: _build(address)) for address in chosen]
    if not (chosen and all(results)):
        sys.exit(1)
