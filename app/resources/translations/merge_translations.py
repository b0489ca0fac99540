#!/usr/bin/env python3
"""Writes brevant_<lang>.ts from English's contexts and the language's table of texts.

The table texts/<lang>.tsv holds one text a line: "KEY<TAB>text" applies in every context,
"Context/KEY<TAB>text" in that context only (it wins over the plain key). In a text, "\\n" is
a line break and "\\\\" a backslash. The table wins over the .ts file; a finished translation the
table lacks is kept as it is.

  merge_translations.py <lang>            write brevant_<lang>.ts
  merge_translations.py <lang> --adopt    first add the .ts file's finished translations that the
                                          table would change to the table, under their context
  merge_translations.py <lang> --pending  list the English texts the table still lacks
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path
from xml.sax.saxutils import escape

HERE = Path(__file__).resolve().parent
LOCALES = {"cs": "cs_CZ", "de": "de_DE", "es": "es_ES", "fr": "fr_FR", "hu": "hu_HU", "it": "it_IT",
           "ja": "ja_JP", "ko": "ko_KR", "nl": "nl_NL", "pl": "pl_PL", "pt": "pt_BR", "ru": "ru_RU",
           "zh_cn": "zh_CN", "zh_tw": "zh_TW"}
PLACEHOLDER = re.compile(r"%L?\d+|<[^>]+>|\{[^}]*\}|\n")


def read_contexts(path):
    """[(context, [(key, text, finished)])] in the file's order."""
    contexts = []
    for context in ET.parse(path).getroot().findall("context"):
        messages = []
        for message in context.findall("message"):
            if len(message.findall("source")) != 1 or len(message.findall("translation")) != 1:
                sys.exit(f"{path}: a message in {context.findtext('name')} holds other than one source and translation")
            translation = message.find("translation")
            text = translation.text or ""
            messages.append((message.findtext("source"), text, translation.get("type") is None and text != ""))
        contexts.append((context.findtext("name"), messages))
    return contexts


def unescape_cell(cell):
    return re.sub(r"\\(.)", lambda m: "\n" if m.group(1) == "n" else m.group(1), cell)


def read_table(path):
    table = {}
    if not path.exists():
        return table
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        if "\t" not in line:
            sys.exit(f"{path}:{number}: no tab between key and text")
        key, cell = line.split("\t", 1)
        table[key] = unescape_cell(cell)
    return table


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def english_text(key, text):
    # A message English leaves untranslated shows its key, which is then the English text.
    return text or key


def choose(context, key, table):
    """The translation for one message, or None where the table lacks it."""
    return table.get(f"{context}/{key}", table.get(key))


def escape_cell(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n")


def adopt(existing, table, path):
    """Adds the finished translations the table does not give to the table, under their context."""
    adopted = [(f"{context}/{key}", text) for (context, key), text in existing.items()
               if choose(context, key, table) != text]
    if not adopted:
        return
    path.parent.mkdir(exist_ok=True)
    with path.open("a", encoding="utf-8") as out:
        for key, text in adopted:
            out.write(f"{key}\t{escape_cell(text)}\n")
            table[key] = text


def merge(lang, pending_only, adopt_existing):
    english = read_contexts(HERE / "brevant_en.ts")
    target = HERE / f"brevant_{lang}.ts"
    existing = {}
    if target.exists():
        for context, messages in read_contexts(target):
            existing.update({(context, key): text for key, text, finished in messages if finished})
    table_path = HERE / "texts" / f"{lang}.tsv"
    table = read_table(table_path)
    if adopt_existing:
        adopt(existing, table, table_path)
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           f'<TS version="2.1" language="{LOCALES[lang]}" sourcelanguage="en_US">']
    missing, mismatched = [], []
    for context, messages in english:
        out += ["<context>", f"    <name>{escape(context)}</name>"]
        for key, text, _ in messages:
            source = english_text(key, text)
            translation = choose(context, key, table)
            if translation is None:
                translation = existing.get((context, key))
            if translation is None:
                missing.append((context, key, source))
                continue
            if placeholders(translation) != placeholders(source):
                mismatched.append((context, key, source, translation))
            out += ["    <message>", f"        <source>{escape(key)}</source>",
                    f"        <translation>{escape(translation)}</translation>", "    </message>"]
        out.append("</context>")
    out.append("</TS>")
    for context, key, source in missing:
        print(f"{key}\t{source}".replace("\n", "\\n") if pending_only else f"missing: {context}/{key}")
    for context, key, source, translation in mismatched:
        print(f"placeholders differ: {context}/{key}: {source!r} -> {translation!r}", file=sys.stderr)
    if pending_only:
        return 0
    if missing or mismatched:
        print(f"{lang}: {len(missing)} missing, {len(mismatched)} with other placeholders; file not written",
              file=sys.stderr)
        return 1
    target.write_text("\n".join(out) + "\n", encoding="utf-8")
    return 0


def main(argv):
    if len(argv) < 2 or argv[1] not in LOCALES:
        sys.exit(f"usage: {argv[0]} <{'|'.join(LOCALES)}> [--adopt | --pending]")
    return merge(argv[1], "--pending" in argv[2:], "--adopt" in argv[2:])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
