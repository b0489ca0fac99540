#!/usr/bin/env python3
"""Fails, listing them, on the label keys ("LAB_...") the application translates in a context where
English has no finished text: such a label shows its raw key on screen in every language.

  check_label_texts.py --lupdate <lupdate> --english <brevant_en.ts> --sources <dir>
                       [--include <dir>] [--expect CONTEXT/KEY ...]

lupdate reads the tr() and QCoreApplication::translate() calls of the sources and their .ui forms
(QUiLoader translates a form in the context of its <class>). Folders named "tests" are left out.
With --expect the check passes only when exactly the given (context, key) pairs lack English: that
is how the check's own test plants missing keys.
"""
import argparse
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

LABEL_PREFIX = "LAB_"
SOURCE_SUFFIXES = {".cpp", ".h", ".ui"}
LUPDATE_TIMEOUT_S = 300

# Classes whose translation context is handed to them at run time, with the contexts they get.
RUNTIME_CONTEXTS = {
    # The status bar's figures are translated in the context of the widget that draws them.
    "StatusbarFields": ("WidgetStatusbarInfo", "WidgetStatusbarInfo_macOS1013"),
}


def source_files(root):
    files = []
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root).parts
        if "tests" in relative[:-1] or any(part.startswith(".") for part in relative):
            continue
        if path.suffix in SOURCE_SUFFIXES and path.is_file():
            files.append(path)
    return files


def run_lupdate(lupdate, files, include, work):
    """The (context, key) pairs the sources translate, each with where it is used."""
    listing = work / "sources.txt"
    listing.write_text("\n".join(str(f) for f in files) + "\n", encoding="utf-8")
    used_ts = work / "used.ts"
    command = [lupdate, "-silent", "-locations", "absolute", "-I", str(include), f"@{listing}", "-ts", str(used_ts)]
    result = subprocess.run(command, capture_output=True, text=True, timeout=LUPDATE_TIMEOUT_S)
    if result.stderr.strip():
        print(result.stderr.strip())
    if result.returncode != 0 or not used_ts.exists():
        sys.exit(f"lupdate failed with exit code {result.returncode}")
    used = {}
    for context in ET.parse(used_ts).getroot().findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            places = [f"{Path(l.get('filename')).name}:{l.get('line')}" for l in message.findall("location")]
            used[(name, message.findtext("source"))] = places
    return used


def english_texts(path):
    """The (context, key) pairs English gives a finished, non-empty text."""
    finished = set()
    for context in ET.parse(path).getroot().findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            translation = message.find("translation")
            if translation is None or not (translation.text or "").strip() or translation.get("type"):
                continue
            finished.add((name, message.findtext("source")))
    return finished


def missing_labels(used, english):
    missing = {}
    for (context, key), places in used.items():
        if not key.startswith(LABEL_PREFIX):
            continue
        contexts = RUNTIME_CONTEXTS.get(context, (context,))
        for runtime_context in contexts:
            if (runtime_context, key) not in english:
                missing[(runtime_context, key)] = places
    return missing


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--english", required=True, type=Path)
    parser.add_argument("--sources", required=True, type=Path)
    parser.add_argument("--include", type=Path, help="include root of the sources (default: --sources)")
    parser.add_argument("--expect", action="append", default=[], metavar="CONTEXT/KEY")
    args = parser.parse_args()

    files = source_files(args.sources)
    if not files:
        sys.exit(f"no sources under {args.sources}")
    with tempfile.TemporaryDirectory(prefix="label-texts-") as work:
        used = run_lupdate(args.lupdate, files, args.include or args.sources, Path(work))
    labels = [pair for pair in used if pair[1].startswith(LABEL_PREFIX)]
    if not labels:
        sys.exit(f"lupdate found no label keys in {len(files)} files: the check would prove nothing")
    missing = missing_labels(used, english_texts(args.english))
    print(f"{len(labels)} label keys used in {len(files)} files; {len(missing)} without English")
    for (context, key), places in sorted(missing.items()):
        print(f"  {context} {key}  ({', '.join(places)})")

    if args.expect:
        expected = {tuple(item.split("/", 1)) for item in args.expect}
        if set(missing) != expected:
            print(f"expected exactly: {sorted(expected)}")
            return 1
        return 0
    if missing:
        print(f"Add these to {args.english.name} (and their texts to every language's table).")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
