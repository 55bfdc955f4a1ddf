#!/usr/bin/env python3
"""Comments and documents speak of this system as its own developer would.

A comment says why the code is as it is: the file format other programs read, what stored jobs or shops'
existing files rely on, what a user sees. It does not speak of "the original" (the program this one
grew from). This check fails on any such comment of a source, build or script file, and on any such line
of a README or other document.

Scanned: every .cpp, .h, .py, .sh, .cmake and .in file, every CMakeLists.txt and .clang-tidy (their
comments only: code, names such as WrapMode::Original and the texts a user reads may say "original") and every .md file (every line), under the given
folder but build trees.

Usage: check_comment_voice.py <source dir>
"""
import io
import os
import pathlib
import re
import sys
import tokenize

# (pattern, what the comment speaks of)
WORDS = [
    (re.compile(r"(?<!::)\boriginal(ly|s)?\b", re.IGNORECASE), 'speaks of "the original"'),
]

SKIPPED_FOLDERS = {"build", ".git", "__pycache__", "node_modules"}
# The check and its test name the words they look for.
SELF = {"tools/check_comment_voice.py", "tools/check_comment_voice_test.py"}


def c_comments(text):
    """(line number, text) of every comment of a C or C++ source: // to the end of the line and /* */,
    outside string and character literals (raw strings among them)."""
    out = []
    i, n, line = 0, len(text), 1
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append((line, text[i + 2:end]))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end
            for k, part in enumerate(text[i + 2:end].split("\n")):
                out.append((line + k, part))
            line += text.count("\n", i, end)
            i = end + 2
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")
                                            or text[max(0, i - 2):i] == "u8" or text[i - 1] in "uUL"):
            m = re.match(r'R"([^()\\ ]{0,16})\(', text[i:])
            if not m:
                i += 1
                continue
            close = ")" + m.group(1) + '"'
            end = text.find(close, i + m.end())
            end = n if end < 0 else end + len(close)
            line += text.count("\n", i, end)
            i = end
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # a digit separator (1'000)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        else:
            i += 1
    return out


def python_comments(text):
    """(line number, text) of every # comment and every docstring-like (triple-quoted) string of a Python
    source; other strings are texts the program uses."""
    out = []
    try:
        for tok in tokenize.generate_tokens(io.StringIO(text).readline):
            if tok.type == tokenize.COMMENT:
                out.append((tok.start[0], tok.string[1:]))
            elif tok.type == tokenize.STRING and re.match(r"^[rRbBuU]{0,2}('''|\"\"\")", tok.string):
                for k, part in enumerate(tok.string.split("\n")):
                    out.append((tok.start[0] + k, part))
    except (tokenize.TokenError, IndentationError, SyntaxError):
        return hash_comments(text)
    return out


def hash_comments(text):
    """(line number, text) of every # comment of a shell or CMake file: a # at the start of the line or after
    a blank, outside quotes; CMake's #[[ ]] comments whole."""
    out = []
    lines = text.split("\n")
    k = 0
    while k < len(lines):
        raw = lines[k]
        quote = None
        for i, c in enumerate(raw):
            if quote:
                if c == "\\":
                    continue
                if c == quote:
                    quote = None
            elif c in "\"'":
                quote = c
            elif c == "#" and (i == 0 or raw[i - 1] in " \t;(") and not raw.startswith("#!"):
                if raw.startswith("#[[", i):
                    while k < len(lines) and "]]" not in lines[k]:
                        out.append((k + 1, lines[k]))
                        k += 1
                    if k < len(lines):
                        out.append((k + 1, lines[k]))
                    break
                out.append((k + 1, raw[i + 1:]))
                break
        k += 1
    return out


def comments_of(path, text):
    name = path.name
    if path.suffix in (".cpp", ".h"):
        return c_comments(text)
    if path.suffix == ".py":
        return python_comments(text)
    if path.suffix in (".sh", ".cmake", ".in") or name in ("CMakeLists.txt", ".clang-tidy"):
        return hash_comments(text)
    if path.suffix == ".md":
        return list(enumerate(text.split("\n"), 1))
    return []


def files(root):
    # The walk leaves the skipped folders and the build trees unentered: a build tree's test scratch comes
    # and goes while the tests run, and a folder that vanishes under the walk would end it.
    for folder, subfolders, names in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if d not in SKIPPED_FOLDERS and not d.startswith("build"))
        for name in sorted(names):
            path = pathlib.Path(folder) / name
            rel = path.relative_to(root)
            if not path.is_file() or rel.as_posix() in SELF:
                continue
            if (path.suffix in (".cpp", ".h", ".py", ".sh", ".cmake", ".in", ".md")
                    or path.name in ("CMakeLists.txt", ".clang-tidy")):
                yield rel.as_posix(), path


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    bad = []
    for rel, path in files(root):
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, comment in comments_of(path, text):
            for pattern, called in WORDS:
                if pattern.search(comment):
                    bad.append(f"{rel}:{number}: {called}: {comment.strip()}")
                    break
    if bad:
        print("Comments and documents that do not speak as this system's own developer would:")
        for b in bad:
            print("  " + b)
        print(f"{len(bad)} lines")
        return 1
    print("Every comment and document speaks of this system in its own voice.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
