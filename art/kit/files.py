"""Where things are, and how they get written."""

import importlib
import pkgutil
import subprocess
from pathlib import Path

ART = Path(__file__).resolve().parent.parent
ASSETS = ART.parent / "assets"
CONTENT = ART.parent / "content"


def write_if_changed(path, data):
    """Leaves an unchanged file alone, so that its date still says when it last changed."""
    path = Path(path)
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def load_scripts(group):
    """Imports every script of a folder in art/, so that each registers what it makes."""
    for script in pkgutil.iter_modules([str(ART / group)]):
        importlib.import_module(f"{group}.{script.name}")


def run_blender(script, *arguments, threads=1):
    """Runs a script inside Blender, with art/ on its path. It finds its arguments after `--` in sys.argv."""
    subprocess.run(
        ["blender", "--background", "--factory-startup", "--threads", str(threads), "--python-exit-code", "1",
         "--python-expr", f"import sys; sys.path.insert(0, {str(ART)!r})",
         "--python", str(script), "--", *map(str, arguments)],
        check=True)
