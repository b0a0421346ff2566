#!/usr/bin/env python3
"""Writes the menu entry and the AppStream metainfo in every language that the game speaks.

The name, summary and description come from the game's own texts in assets/lang, and each language of the metainfo
carries the share of the game's texts that it translates. Usage:
make_listing.py ASSETS DESKTOP_TEMPLATE METAINFO_TEMPLATE OUTPUT_FOLDER
"""

import json
import sys
from pathlib import Path
from xml.sax.saxutils import escape

NAME = "Corvantiske"  # the same word in every language
SUMMARY = "menu_tagline"
# The paragraphs of the description, in order.
DESCRIPTION = ["help_ladder", "onboarding_mode", "onboarding_lifelines", "onboarding_duel", "menu_tip"]


def languages(assets):
    """(code, texts) for each language, English first. A language's code is its language alone for the first record
    of that language, and with its region for the later ones: en, en_GB, es, es_419."""
    seen = set()
    for record in json.loads((assets / "languages.json").read_text(encoding="utf-8")):
        code = record["language_code"].split()[0]
        language = code.split("_")[0]
        if language not in seen:
            seen.add(language)
            code = language
        path = assets / "lang" / (record["language_localization_file_name"] + ".json")
        yield code, json.loads(path.read_text(encoding="utf-8"))


def share(texts, source):
    translated = sum(1 for key in source if isinstance(texts.get(key), str) and texts[key].strip())
    return 100 * translated // len(source)


def one_line(text):
    return " ".join(text.split())


def main(assets, desktop_template, metainfo_template, output):
    (source_code, source), *others = languages(Path(assets))
    if source_code != "en":
        sys.exit("make_listing.py: the first language must be English, the listing's own")

    translated = [f"Name[{code}]={NAME}" for code, _ in others]
    translated += [f"Comment[{code}]={one_line(texts[SUMMARY])}" for code, texts in others]
    desktop = Path(desktop_template).read_text(encoding="utf-8")
    desktop = desktop.replace("@name@", NAME).replace("@summary@", one_line(source[SUMMARY]))
    desktop = desktop.replace("@translations@", "\n".join(translated))

    def element(tag, key, indent):
        def text(texts):
            return escape(NAME if key is None else one_line(texts[key]))

        lines = [f"{indent}<{tag}>{text(source)}</{tag}>"]
        lines += [f'{indent}<{tag} xml:lang="{code}">{text(texts)}</{tag}>' for code, texts in others]
        return "\n".join(lines)

    langs = [f'    <lang percentage="100">{source_code}</lang>']
    langs += [f'    <lang percentage="{share(texts, source)}">{code}</lang>' for code, texts in others]
    metainfo = Path(metainfo_template).read_text(encoding="utf-8")
    metainfo = metainfo.replace("@name@", element("name", None, "  ").lstrip())
    metainfo = metainfo.replace("@summary@", element("summary", SUMMARY, "  ").lstrip())
    metainfo = metainfo.replace("@description@", "\n".join(element("p", key, "    ") for key in DESCRIPTION).lstrip())
    metainfo = metainfo.replace("@languages@", "\n".join(langs).lstrip())

    output = Path(output)
    (output / "corvantiske.desktop.in").write_text(desktop, encoding="utf-8")
    (output / Path(metainfo_template).with_suffix("").name).write_text(metainfo, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__.split("Usage:\n")[-1].strip())
    main(*sys.argv[1:])
