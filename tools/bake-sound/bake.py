#!/usr/bin/env python3
"""Bakes the scores and noise recipes of a folder into one OGG file per clip."""

import argparse
import filecmp
import hashlib
import os
import shutil
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import studio
from recipes import RecipeError, read_clips


def cache_folder(fallback: Path) -> Path:
    """The user's cache, which all checkouts share; the fallback where that cannot be written."""
    folder = Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "glimmerpot", "sound")
    try:
        folder.mkdir(parents=True, exist_ok=True)
    except OSError:
        return fallback
    return folder if os.access(folder, os.W_OK) else fallback


def bake_into_cache(recipe, sound_font, target):
    """The file appears whole or not at all, so that bakes may run side by side or be interrupted."""
    with tempfile.TemporaryDirectory(dir=target.parent) as folder:
        draft = Path(folder, target.name)
        studio.Studio(sound_font).bake(recipe, draft)
        draft.replace(target)


def publish(files: dict[str, Path], output: Path):
    """Makes the output folder hold exactly these files, touching only those that differ."""
    output.mkdir(parents=True, exist_ok=True)
    for stale in output.glob("*.ogg"):
        if stale.stem not in files:
            stale.unlink()
    for name, source in files.items():
        target = output / f"{name}.ogg"
        if not target.exists() or not filecmp.cmp(source, target, shallow=False):
            shutil.copyfile(source, target)


def bake(sources: Path, output: Path, sound_font: Path, cache: Path):
    method = Path(studio.__file__).read_bytes() + f"{sound_font.name} {sound_font.stat().st_size}".encode()
    clips = read_clips(sources)
    files = {clip.name: cache / f"{hashlib.sha256(method + repr(clip).encode()).hexdigest()}.ogg" for clip in clips}
    # The music takes longest, so it starts first.
    missing = sorted((clip for clip in clips if not files[clip.name].exists()), key=lambda clip: -len(clip.score))
    with ProcessPoolExecutor() as pool:
        jobs = [pool.submit(bake_into_cache, clip, sound_font, files[clip.name]) for clip in missing]
    if failures := [str(job.exception()) for job in jobs if job.exception()]:
        raise RecipeError("\n".join(failures))
    publish(files, output)
    print(f"{len(clips)} clips, {len(missing)} newly baked")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", type=Path, help="the folder of scores and recipes")
    parser.add_argument("output", type=Path, help="the folder that receives the clips")
    parser.add_argument("--sound-font", type=Path, required=True, help="a General MIDI sound font")
    arguments = parser.parse_args()
    try:
        with tempfile.TemporaryDirectory() as scratch:
            bake(arguments.sources, arguments.output, arguments.sound_font, cache_folder(Path(scratch)))
    except (RecipeError, OSError) as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
