"""Reads the scores and noise recipes of Assets/Sound. The notation is described in docs/sound.md."""

import re
from dataclasses import dataclass, field
from pathlib import Path
from string import Template


class RecipeError(Exception):
    """A fault in a source file; the message starts with the file and line."""


@dataclass
class Layer:
    """An ingredient (or, with none, what the effects synthesise) mixed in at each of the times."""

    ingredient: "Recipe | None"
    gain: float
    times: list[float]
    effects: list[str]


@dataclass
class Recipe:
    """All that decides how a clip sounds, so that its repr() can serve as the cache key."""

    name: str
    origin: str = field(repr=False)
    score: str = ""
    layers: list[Layer] = field(default_factory=list)
    effects: list[str] = field(default_factory=list)
    level: float = -19.0
    length: float | None = None
    loop: float | None = None


def read_clips(folder: Path) -> list[Recipe]:
    """Every clip of the folder. Lower-case names are ingredients and get no file of their own."""
    orchestra = _read_orchestra(folder / "Orchestra.txt")
    recipes = {}
    for path in sorted(folder.glob("*.sox")) + sorted(folder.glob("*.abc")):
        header, *blocks = _paragraphs(path)
        for origin, text in blocks:
            try:
                for variant in _variants(text):
                    recipe = _parse(variant, origin, header[1], orchestra, recipes)
                    if recipes.setdefault(recipe.name, recipe) is not recipe:
                        raise ValueError(f"{recipe.name} is defined twice")
            except KeyError as error:
                raise RecipeError(f"{origin}: unknown name {error}") from None
            except ValueError as error:
                raise RecipeError(f"{origin}: {error}") from None
    return [recipe for recipe in recipes.values() if recipe.name[0].isupper()]


def _paragraphs(path):
    text = path.read_text(encoding="utf-8")
    for match in re.finditer(r"(?:^.+\n?)+", text, re.M):
        line = text.count("\n", 0, match.start()) + 1
        yield f"{path}:{line}", re.sub(r"^(#|% ).*\n?", "", match[0], flags=re.M)


def _read_orchestra(path):
    """Instrument name -> (the options of its V: field, its MIDI settings)."""
    orchestra = {}
    for line in path.read_text(encoding="utf-8").replace("\\\n", "").splitlines():
        if line and not line.startswith("#"):
            name, octave, volume, pan, reverb, settings = line.split(maxsplit=5)
            commands = settings.split(";") + [f"control 7 {volume}", f"control 10 {pan}", f"control 91 {reverb}"]
            orchestra[name] = f"octave={octave}", "".join(f"%%MIDI {command.strip()}\n" for command in commands)
    return orchestra


def _variants(text):
    """One text for each column of the paragraph's `each` lines."""
    each = re.compile(r"^(?:%%bake )?each (\w+) +(.*)\n", re.M)
    rows = {name: values.split() for name, values in each.findall(text)}
    template = Template(each.sub("", text))
    columns = list(zip(*rows.values(), strict=True)) or [()]
    return [template.substitute(dict(zip(rows, column))) for column in columns]


def _parse(text, origin, header, orchestra, known):
    if title := re.search(r"^T:(\w+)$", text, re.M):
        recipe = Recipe(title[1], origin, _orchestrate(text, header, orchestra))
        directives = re.findall(r"^%%bake (.*)$", text, re.M)
    else:
        name, *directives = text.splitlines()
        recipe = Recipe(name.strip("[]"), origin)
    if not re.fullmatch(r"[A-Za-z]\w*", recipe.name):
        raise ValueError("a recipe starts with [Name], a tune needs T:Name")
    for directive in directives:
        _apply(recipe, known, *directive.split())
    return recipe


def _orchestrate(tune, header, orchestra):
    """A complete ABC tune: the file's defaults first, and a numbered voice for each instrument."""
    tune = re.sub(r"^(X:|T:|%%bake ).*\n", "", tune, flags=re.M)
    head, key, body = re.split(r"^(K:.*\n)", tune, maxsplit=1, flags=re.M)
    voices = ""
    for number, name in enumerate(dict.fromkeys(re.findall(r"\[V:(\w+)\]", body)), 1):
        options, settings = orchestra[name]
        voices += f"V:{number} {options}\n{settings}"
        body = body.replace(f"[V:{name}]", f"[V:{number}]")
    return f"X:1\nT:clip\n%%propagate-accidentals not\n{header}{head}{key}{voices}{body}\n"


def _apply(recipe, known, *words):
    match words:
        case ["level" | "length" | "loop" as setting, value]:
            setattr(recipe, setting, float(value))
        case ["effects", *effects]:
            recipe.effects += effects
        case ["at", times, gain, "synth", *effects]:
            recipe.layers.append(Layer(None, float(gain), _times(times), ["synth", *effects]))
        case ["at", times, gain, name, *effects]:
            recipe.layers.append(Layer(known[name], float(gain), _times(times), effects))
        case _:
            raise ValueError(f"cannot read '{' '.join(words)}'")


def _times(text):
    """'0,0.25' lists times; 'even:START:SECONDS:COUNT' and 'slowing:...' spread them."""
    if ":" not in text:
        return [float(time) for time in text.split(",")]
    kind, start, seconds, count = text.split(":")
    moment = {
        "even": lambda index: index / int(count),
        # When a wheel that eases out cubically passes each of its pegs.
        "slowing": lambda index: 1 - (1 - (index + 0.5) / int(count)) ** (1 / 3),
    }[kind]
    return [float(start) + float(seconds) * moment(index) for index in range(int(count))]
