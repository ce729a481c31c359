"""Turns a recipe into sound. Sound travels as an array of interleaved stereo floats."""

import re
import subprocess
import tempfile
from array import array
from pathlib import Path

from recipes import Recipe, RecipeError

RATE = 44100
CHANNELS = 2
RAW = ["-t", "f32", "-r", str(RATE), "-c", str(CHANNELS), "-"]
# Vorbis overshoots the peaks it is given, so they stay this far below full scale (dB).
CEILING = -2.5
# What sox is handed peaks here (dB), which leaves its effects room to add gain.
WORKING_PEAK = -12.0
TRIM_SILENT_TAIL = "reverse silence 1 0.002 -64d fade t 0.004 reverse".split()


class Studio:
    def __init__(self, sound_font: Path):
        self._sound_font = sound_font

    def bake(self, recipe: Recipe, target: Path):
        """Writes the clip as OGG, as loud as its level asks and the ceiling allows."""
        sound = self._render(recipe)
        # Padded, because the meter ignores its first half second.
        report = _run(recipe, ["sox", *RAW, "-n", "pad", "0.6", "0.2", "stats", "-w", "0.1"], sound).stderr.decode()
        peak, loudness = (float(re.search(rf"^{row} dB +(\S+)", report, re.M)[1]) for row in ("Pk lev", "RMS Pk"))
        gain = min(recipe.level - loudness, CEILING - peak)
        _run(recipe, ["sox", "-R", *RAW, "-t", "ogg", "-C", "4", "--comment", "", target, "gain", str(gain)], sound)

    def _render(self, recipe):
        mix = _with_peak(recipe, self._perform(recipe), 0) if recipe.score else array("f")
        for layer in recipe.layers:
            source = self._render(layer.ingredient) if layer.ingredient else None
            sound = _with_peak(recipe, _process(recipe, source, layer.effects), layer.gain)
            for time in layer.times:
                _add(mix, sound, _samples(time))
        sound = _process(recipe, _with_peak(recipe, mix, WORKING_PEAK), recipe.effects + TRIM_SILENT_TAIL)
        if recipe.loop:
            return _with_peak(recipe, _wrap(sound, _samples(recipe.loop)), WORKING_PEAK)
        if recipe.length and len(sound) > _samples(recipe.length):
            return _process(recipe, sound, ["fade", "h", "0", str(recipe.length), str(recipe.length * 0.35)])
        return sound

    def _perform(self, recipe):
        with tempfile.TemporaryDirectory() as folder:
            score, midi, raw = (Path(folder, name) for name in ("tune.abc", "tune.mid", "tune.raw"))
            score.write_text(recipe.score, encoding="utf-8")
            report = _run(recipe, ["abc2midi", score, "-o", midi]).stdout.decode()
            complaints = re.findall(r"^(?:Error|Warning).*", report, re.M)
            # The voices of a jingle may ring out unevenly; those of a loop must end together.
            if complaints := [line for line in complaints if recipe.loop or "quarter notes long" not in line]:
                raise RecipeError(f"{recipe.origin}: {recipe.name}: " + "\n".join(complaints))
            settings = ["dynamic-sample-loading=1", "reverb.room-size=0.6", "reverb.damp=0.35", "reverb.width=0.9"]
            options = [word for setting in settings for word in ("-o", f"synth.{setting}")]
            output = ["-r", str(RATE), "-O", "float", "-T", "raw", "-F", raw]
            _run(recipe, ["fluidsynth", "-niq", "-f", "/dev/null", *options, *output, self._sound_font, midi])
            return array("f", raw.read_bytes())


def _run(recipe, command, sound=b""):
    result = subprocess.run(command, input=bytes(sound), capture_output=True, check=False)
    if result.returncode != 0:
        raise RecipeError(f"{recipe.origin}: {recipe.name}: {result.stderr.decode().strip()}")
    return result


def _process(recipe, sound, effects):
    source = RAW if sound else ["-r", str(RATE), "-c", str(CHANNELS), "-n"]
    return array("f", _run(recipe, ["sox", "-R", *source, *RAW, *effects], sound or b"").stdout)


def _samples(seconds):
    return round(seconds * RATE) * CHANNELS


def _with_peak(recipe, sound, decibels):
    peak = max(map(abs, sound), default=0)
    if peak < 1e-5:
        raise RecipeError(f"{recipe.origin}: {recipe.name} has a silent layer")
    return array("f", map((10 ** (decibels / 20) / peak).__mul__, sound))


def _add(mix, sound, offset):
    end = offset + len(sound)
    mix.frombytes(bytes(mix.itemsize * max(0, end - len(mix))))
    mix[offset:end] = array("f", map(float.__add__, mix[offset:end], sound))


def _wrap(sound, length):
    """Exactly one period: what rings on past the end is heard at the start, so there is no seam."""
    period = array("f", bytes(sound.itemsize * length))
    for start in range(0, len(sound), length):
        _add(period, sound[start : start + length], 0)
    return period
