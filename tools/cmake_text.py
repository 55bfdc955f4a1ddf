"""Text matching as CMake's string(REGEX ...), file(STRINGS ...) and lists do it, for the source checks that
once were CMake scripts and keep their findings exactly.

Sources are read as bytes and handled as Latin-1 text, so that a pattern's character classes see bytes as
CMake's do (a byte of a UTF-8 letter is simply not punctuation). Where CMake differs from Python's re:
 - `.` matches a newline too (re.S);
 - a repeated search (REGEX REPLACE, MATCHALL) starts over at the end of the last match, and there `^`
   matches again, as at the start of the text;
 - `$` is the end of the text only, never before a last newline;
 - a list splits on `;` but not inside square brackets, and `\\;` is a `;` inside an element.
"""
import re



class Pattern:
    """A pattern in Python's syntax (`\\Z` for CMake's `$`); `anchored` where it holds a `^` that a repeated
    search must find again at the end of each match.

    Two hints make a search faster and find the same: `needs`, texts one of which every match holds (no
    match where none is left), and `word`, a character class where a match that starts inside a run of its
    characters would also match from the run's start (a pattern that opens with a name: the leftmost match
    never starts inside a name, but at the search's start)."""

    def __init__(self, pattern, anchored=False, needs=(), word=None):
        self.regex = re.compile(pattern, re.S)
        self.anchored = anchored
        self.needs = needs
        self.inside = re.compile("(?:(?<!%s)|(?!%s))(?:%s)" % (word, word, pattern), re.S) if word else None

    def search(self, text, base):
        if self.needs and all(text.find(n, base) < 0 for n in self.needs):
            return None
        if self.inside is None:
            return self.regex.search(text, base)
        return self.regex.match(text, base) or self.inside.search(text, base + 1)


def _matches(pattern, text):
    """The matches of a repeated search, as (offset, match): the match's positions count from offset."""
    regex, anchored = pattern.regex, pattern.anchored
    base = 0
    while base <= len(text):
        if anchored:
            m = regex.search(text[base:])
            offset = base
        else:
            m = pattern.search(text, base)
            offset = 0
        if m is None:
            return
        if m.end() == m.start():
            raise ValueError("the pattern " + regex.pattern + " matches an empty text")
        yield offset, m
        base = offset + m.end()


def replace(pattern, replacement, text):
    """string(REGEX REPLACE): `replacement` takes \\1 ... \\9 for the groups (empty where one took nothing)."""
    parts = [int(p) if i % 2 else p for i, p in enumerate(re.split(r"\\([0-9])", replacement))]
    out = []
    last = 0
    for offset, m in _matches(pattern, text):
        out.append(text[last:offset + m.start()])
        out.extend((m.group(p) or "") if isinstance(p, int) else p for p in parts)
        last = offset + m.end()
    out.append(text[last:])
    return "".join(out)


def matchall(pattern, text):
    """string(REGEX MATCHALL) as a CMake list: the matches joined by `;`."""
    return ";".join(m.group(0) for _, m in _matches(pattern, text))


def match(pattern, text):
    """if(<text> MATCHES <pattern>): the match (its groups are CMAKE_MATCH_n), or None."""
    return pattern.regex.search(text)


def group(m, n):
    return m.group(n) or ""


_LIST_MARK = re.compile(r"\\;|[][;]")


def split(value, keep_empty=True):
    """The elements of a CMake list: `foreach(IN LISTS)` keeps empty ones, an unquoted `${list}` drops them."""
    if value == "":
        return []
    if "[" not in value and "]" not in value and "\\" not in value:
        return [x for x in value.split(";") if keep_empty or x != ""]
    items = []
    item = []
    nesting = 0
    last = 0
    for m in _LIST_MARK.finditer(value):
        c = m.group(0)
        if c == "\\;":
            item.append(value[last:m.start()] + ";")
        elif c == ";" and nesting == 0:
            item.append(value[last:m.start()])
            items.append("".join(item))
            item = []
        else:
            nesting += 1 if c == "[" else -1 if c == "]" else 0
            item.append(value[last:m.end()])
        last = m.end()
    item.append(value[last:])
    items.append("".join(item))
    return [x for x in items if keep_empty or x != ""]


def strip(text):
    return text.strip(" \t\n\v\f\r")


def read(path):
    with open(path, "rb") as f:
        return f.read().decode("latin-1")


def lines_matching(path, pattern):
    """file(STRINGS <path> <var> REGEX <pattern>) as a CMake list: the file's strings (lines, cut at each byte
    that is not printable ASCII or a tab; carriage returns dropped) that match."""
    strings = []
    for line in read(path).split("\n"):
        strings.extend(s for s in re.split(r"[^\t\x20-\x7e]+", line.replace("\r", "")) if s != "")
    return ";".join(s for s in strings if match(pattern, s))


def shown(text):
    """Latin-1 text as the UTF-8 it was read from."""
    return text.encode("latin-1").decode("utf-8", "replace")


def replace_with(pattern, function, text):
    """string(REGEX REPLACE) with each match's replacement made by `function`."""
    out = []
    last = 0
    for offset, m in _matches(pattern, text):
        out.append(text[last:offset + m.start()])
        out.append(function(m))
        last = offset + m.end()
    out.append(text[last:])
    return "".join(out)
