#!/usr/bin/env python3
"""Fails, listing them, on the label keys ("LAB_...") the application translates in a context where
English has no finished text: such a label shows its raw key on screen in every language.

  check_label_texts.py --lupdate <lupdate> --english <brevant_en.ts> --sources <dir>
                       [--include <dir>] [--helper FILE=CONTEXT,CONTEXT ...] [--expect CONTEXT/KEY ...]

lupdate reads the tr() and QCoreApplication::translate() calls of the sources and their .ui forms
(QUiLoader translates a form in the context of its <class>). Folders named "tests" are left out.
lupdate cannot see a key handed to a helper ("showMute(button, muted, kContext, "LAB_A", "LAB_B")")
or chosen by "cond ? "LAB_A" : "LAB_B"", so every other "LAB_..." literal of a source is checked too:
in each context its call or statement names (a literal, or a constant naming a context; tr() names
its class), else in each context the HELPER_FILE_CONTEXTS table (or --helper) gives its file, else
in one of the contexts its file translates in; a key whose file names no context at all fails under
the context "?".
A key handed on with its English text beside it ("LAB_OK", "OK") never shows raw and is left alone.
With --expect the check passes only when exactly the given (context, key) pairs lack English: that
is how the check's own test plants missing keys.
"""
import argparse
import re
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


# Files whose helpers are handed their context by the caller, with the contexts their callers give.
HELPER_FILE_CONTEXTS = {
    "VolumeStripLooks.cpp": ("WidgetAudioSourceVolumeControl", "WidgetVideoVolumeControl", "WidgetRD47VolumeControl"),
    "QualityDialogForm.cpp": ("DialogEditStreamingQuality", "DialogEditRecordQuality"),
    "VideoFormatLabels.cpp": ("DialogAddDevice", "DialogEditVideoDeviceSetting"),
    "DeviceSignalStatus.cpp": ("DialogAddDevice", "DialogEditVideoDeviceSetting"),
    "DeviceChoiceList.cpp": ("DialogAddDevice",),
    "LibraryDialogFrame.cpp": ("DialogFileRenameAndCategory", "DialogFileRemove"),
    # The built-in quality names, which the record panel translates.
    "RecordSettingPresets.cpp": ("MainPage",),
}

# Literals that look like keys but are never shown as one, and why.
NOT_SHOWN = {
    ("DialogAddChatRoom.cpp", "LAB_CHAT_ROOM_THEME"): "an object name",
    ("DialogListAddAudioInput.cpp", "LAB_ADD_AUDIO_INPUT_FAILED"): "shown with its kFailureText when English has none",
}

LABEL_LITERAL = re.compile(r'"(LAB_[A-Za-z0-9_]+)"')
# A key handed on with its English text beside it ("LAB_OK", "OK") shows that text when it has none.
WITH_FALLBACK = re.compile(r'\s*,\s*"(?!LAB_)[^"]*"')
NAME_LITERAL = re.compile(r'"([A-Za-z_][A-Za-z0-9_]*)"')
NAME_CONSTANT = re.compile(r'\b([A-Za-z_][A-Za-z0-9_]*)\s*(?:\[\s*\])?\s*=\s*"([A-Za-z_][A-Za-z0-9_]*)"')
IDENTIFIER = re.compile(r'\b[A-Za-z_][A-Za-z0-9_]*\b')
TRANSLATE_CONTEXT = re.compile(r'translate\(\s*"([A-Za-z_][A-Za-z0-9_]*)"')
CLASS_MARK = re.compile(r"\bclass\s+([A-Za-z_][A-Za-z0-9_]*)\b(?!\s*;)|\b([A-Za-z_][A-Za-z0-9_]*)::[A-Za-z_~][A-Za-z0-9_]*\s*\([^;{]*\)\s*(?:const\s*)?\{")
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)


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


def without_comments(text):
    """The text with its comments blanked, line ends kept so that offsets still give line numbers."""
    return COMMENT.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def statement_around(text, offset):
    """Where the statement (or table row) holding the offset begins and ends."""
    start = max(text.rfind(mark, 0, offset) for mark in ";{}") + 1
    ends = [end for end in (text.find(mark, offset) for mark in ";{}") if end >= 0]
    return start, min(ends) if ends else len(text)


def enclosing_call(text, offset):
    """(name, start, end) of the innermost call whose parentheses hold the offset, or None."""
    depth = 0
    for position in range(offset - 1, -1, -1):
        mark = text[position]
        if mark == ")":
            depth += 1
        elif mark == "(" and depth:
            depth -= 1
        elif mark == "(":
            name = re.search(r"([A-Za-z_][A-Za-z0-9_]*)\s*$", text[:position])
            close = text.find(")", offset)
            return (name.group(1) if name else "", position, close if close >= 0 else len(text))
        elif mark in ";{}" and depth == 0:
            return None
    return None


def class_at(text, offset):
    """The class whose tr() is called at the offset: of the member defined, else the class declared, last before it."""
    places = [(m.start(), m.group(1) or m.group(2)) for m in CLASS_MARK.finditer(text, 0, offset)]
    return places[-1][1] if places else None


def named_contexts(piece, before, constants, shared, known):
    """The contexts a piece of source names: as a literal, or through a constant last set to one before
    offset `before` of its file (else through a file-scope "kName" constant of any file)."""
    names = {name for name in NAME_LITERAL.findall(piece) if name in known}
    for word in set(IDENTIFIER.findall(piece)):
        earlier = [value for offset, value in constants.get(word, ()) if offset < before]
        value = earlier[-1] if earlier else shared.get(word)
        if value in known:
            names.add(value)
    return names


def name_constants(text):
    constants = {}
    for match in NAME_CONSTANT.finditer(text):
        constants.setdefault(match.group(1), []).append((match.start(), match.group(2)))
    return constants


def contexts_at(text, offset, constants, shared, known):
    """The contexts a key literal is shown in, as its call or else its statement names them."""
    call = enclosing_call(text, offset)
    if call and call[0] == "tr":
        owner = class_at(text, offset)
        return {owner} if owner else set()
    if call:
        contexts = named_contexts(text[call[1]:call[2]], call[1], constants, shared, known)
        if contexts:
            return contexts
    start, end = statement_around(text, offset)
    return named_contexts(text[start:end], start, constants, shared, known)


def hidden_labels(files, used, known, english, helper_contexts):
    """Every "LAB_" literal lupdate did not attribute and English lacks, with the contexts it is shown in.

    A key whose statement names no context is checked in each context its helper file's callers give,
    else passes when one context of its file has it; a key whose file names no context at all is given
    the context "?".
    """
    seen = {(Path(place.split(":")[0]).name, key) for (_, key), places in used.items() for place in places}
    file_contexts = {}
    for (context, _), places in used.items():
        for place in places:
            file_contexts.setdefault(place.split(":")[0], set()).add(context)
    texts = {path: without_comments(path.read_text(encoding="utf-8", errors="replace"))
             for path in files if path.suffix != ".ui"}
    shared = {name: places[-1][1] for text in texts.values() for name, places in name_constants(text).items()
              if re.fullmatch(r"k[A-Z]\w*", name)}
    hidden = {}
    for path, text in texts.items():
        constants = name_constants(text)
        file_known = known | set(TRANSLATE_CONTEXT.findall(text))
        whole_file = (file_contexts.get(path.name, set()) | named_contexts(text, len(text), constants, shared, file_known)
                      | {name for name in NAME_LITERAL.findall(text) if name in file_known}
                      | set(helper_contexts.get(path.name, ())))
        for match in LABEL_LITERAL.finditer(text):
            key = match.group(1)
            if (path.name, key) in seen or (path.name, key) in NOT_SHOWN or WITH_FALLBACK.match(text, match.end()):
                continue
            contexts = contexts_at(text, match.start(), constants, shared, file_known)
            if not contexts and path.name in helper_contexts:
                # Every caller shows the helper's own keys in its context.
                contexts = set(helper_contexts[path.name])
            if not contexts:
                if any((context, key) in english for context in whole_file):
                    continue
                contexts = whole_file or {"?"}
            place = f"{path.name}:{text.count(chr(10), 0, match.start()) + 1}"
            for context in contexts:
                hidden.setdefault((context, key), []).append(place)
    return hidden


def english_texts(path):
    """The (context, key) pairs English gives a finished, non-empty text, and every context it names."""
    finished = set()
    contexts = set()
    for context in ET.parse(path).getroot().findall("context"):
        name = context.findtext("name")
        contexts.add(name)
        for message in context.findall("message"):
            translation = message.find("translation")
            if translation is None or not (translation.text or "").strip() or translation.get("type"):
                continue
            finished.add((name, message.findtext("source")))
    return finished, contexts


def helper_files(items):
    """The --helper arguments as a table like HELPER_FILE_CONTEXTS."""
    table = {}
    for item in items:
        name, _, contexts = item.partition("=")
        table[name] = tuple(context for context in contexts.split(",") if context)
    return table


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
    parser.add_argument("--helper", action="append", default=[], metavar="FILE=CONTEXT,CONTEXT",
                        help="a helper file and the contexts its callers give, beside HELPER_FILE_CONTEXTS")
    args = parser.parse_args()

    files = source_files(args.sources)
    if not files:
        sys.exit(f"no sources under {args.sources}")
    with tempfile.TemporaryDirectory(prefix="label-texts-") as work:
        used = run_lupdate(args.lupdate, files, args.include or args.sources, Path(work))
    labels = [pair for pair in used if pair[1].startswith(LABEL_PREFIX)]
    if not labels:
        sys.exit(f"lupdate found no label keys in {len(files)} files: the check would prove nothing")
    english, english_contexts = english_texts(args.english)
    known_contexts = english_contexts | {context for context, _ in used}
    hidden = hidden_labels(files, used, known_contexts, english, {**HELPER_FILE_CONTEXTS, **helper_files(args.helper)})
    print(f"{len(hidden)} more (context, key) pairs handed through helpers or chosen by ?:")
    missing = missing_labels({**hidden, **used}, english)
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
