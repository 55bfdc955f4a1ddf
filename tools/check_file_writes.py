#!/usr/bin/env python3
"""One way to write a file.

Product code makes or replaces a file a user or another program reads only through platform/files
(vb::Write_File_Whole and the writers built on it: WriteFileBytes, WriteTextFile, FileCopy, Copy_File_Whole,
the INI and record files), which write beside the final name, flush and swap in, or by an append that is
flushed before anything names the file (Append_File_Flushed, BinaryFile::Flush). This check fails on any
product source that writes a final name another way, whatever the spelling:
 - a file stream that can write (ofstream, fstream, their wide and basic_ forms, a filebuf), an ios::trunc,
   ios::app or ios::out, fopen/freopen/fdopen;
 - a file copied onto its target (copy_file, std::filesystem::copy, QFile::copy), a file resized or cut in
   place (resize_file, truncate, ftruncate, QFile::resize);
 - an open with O_TRUNC, O_APPEND, O_WRONLY, O_RDWR or O_CREAT, or with flags written as a number (the
   write/pwrite that follows goes into the final name), creat(), any openat;
 - bytes moved into a descriptor by the kernel (sendfile, copy_file_range, splice), a file mapped to be
   written through (MAP_SHARED);
 - a Qt device opened to write (WriteOnly, ReadWrite, Append, Truncate, NewOnly under QIODevice,
   QIODeviceBase, QFile, QFileDevice ...), a Qt writer of a document under its name (QPdfWriter,
   QSvgGenerator, a printer's output file name), anything saved by .save(...) (an image, a document);
 - a BinaryFile or RecordFile opened to write in place (FileMode::Write, Append, ReadWrite);
 - a picture or archive library writing the name itself (cairo's write_to_png and its PDF, SVG and PS
   surfaces made on a file name, a zip archive truncated by its name);
 - a shell command (system, popen), or a program started (the exec family, posix_spawn, QProcess), which may
   write anything;
 - a name linked to another file (link, symlink, their filesystem forms), a descriptor put in another's place
   (dup2, dup3), a database copied page by page into its target (sqlite3_backup_init), an archive written
   under its name (libarchive), a file grown in place (fallocate), a Qt device opened with its mode as a
   number, a picture, document or settings writer of Qt under its name (QImageWriter, QTextDocumentWriter,
   QSettings), a pugixml document's save_file;
and on a platform writer of whole files that is no longer the swap (WriteFileBytes must be
Write_File_Whole).

Comments, string literals and #include lines are taken out of the code first (a block comment by its
own delimiters, whatever its lines start with), so a way is found wherever it stands in code and nowhere
else.

Product sources are the .cpp and .h files of the folders below, but tests (*_test.cpp), test fixtures and
helpers (*fixture*.h, test_*.h, *_test_*.h, *screen*.h of apps/), benchmarks (bench/), the shop walks
(apps/e2e) and the mechanism itself. A way may stand only in a function ALLOWED names, with its file, the
way and the reason the file is whole all the same: the allowance holds for that function, not for the
same words anywhere else in the file.

Usage: check_file_writes.py <source dir>
"""
import pathlib
import re
import sys

FOLDERS = ["platform", "formats", "mrx6", "nest", "glimmark", "dbmend", "setup", "apps"]
MECHANISM = {"platform/files/file_swap.cpp", "platform/files/binary_file.cpp", "platform/files/text_file.cpp"}

B = r"(^|[^A-Za-z0-9_])"  # a name's start
E = r"([^A-Za-z0-9_]|$)"  # a name's end

# (key, pattern, what it is)
WAYS = [
    ("stream", B + r"(w|basic_)?o?fstream" + E, "a file stream that writes (ofstream, fstream, wofstream, basic_ofstream)"),
    ("filebuf", B + r"(w|basic_)?filebuf" + E, "a filebuf, which opens a file to write"),
    ("ios", r"ios(_base)?::(trunc|app|out)" + E, "an ios open mode that writes in place"),
    ("fopen", B + r"(fopen|freopen|fdopen)(64)?\s*\(", "fopen"),
    ("copy_file", B + r"copy_file\s*\(", "copy_file onto the target"),
    # std::filesystem::copy under any alias of its namespace (std::copy and ranges::copy copy in memory), and
    # its options, which only a filesystem copy takes.
    ("fs::copy", r"(" + B + r"(?!(std|ranges)\s*::\s*copy)[A-Za-z_][A-Za-z0-9_]*\s*::\s*copy\s*\(|copy_options\s*::)",
     "std::filesystem::copy onto the target"),
    ("QFile::copy", r"(" + B + r"QFile::copy|\.\s*copy)\s*\(", "QFile::copy onto the target (also a QFile's own copy)"),
    ("resize", r"(resize_file|QFile::resize|" + B + r"(posix_)?fallocate(64)?)\s*\(", "a file resized in place (also fallocate)"),
    ("truncate", B + r"f?truncate(64)?\s*\(", "a file cut in place (truncate, ftruncate)"),
    ("O_TRUNC", r"O_TRUNC", "an open with O_TRUNC"),
    ("O_APPEND", r"O_APPEND", "an open with O_APPEND"),
    ("creat", B + r"creat(64)?\s*\(", "creat"),
    ("O_WRONLY", r"O_WRONLY", "an open for writing in place (O_WRONLY), whose writes go into the name"),
    ("O_RDWR", r"O_RDWR", "an open for writing in place (O_RDWR), whose writes go into the name"),
    ("O_CREAT", r"O_CREAT", "an open that creates the name in place (O_CREAT)"),
    ("openat", B + r"openat2?\s*\(", "openat, which may write the name in place"),
    # open(name, 01101, 0644): flags as a number that is not 0 (O_RDONLY); numbers are spelled out on Linux.
    ("open flags", B + r"(open|open64)\s*\([^,()]*(\([^()]*\)[^,()]*)*,\s*(0[xX][0-9a-fA-F]*[1-9a-fA-F][0-9a-fA-F]*|0[0-7]*[1-7][0-7]*|[1-9][0-9]*)\s*[,)|]",
     "an open whose flags are a number, which may write the name in place"),
    ("kernel copy", B + r"(sendfile|sendfile64|copy_file_range|splice)\s*\(", "bytes moved into a file's descriptor by the kernel"),
    ("MAP_SHARED", r"MAP_SHARED", "a file mapped to be written through (MAP_SHARED)"),
    ("Qt open", r"\bQ[A-Za-z]*::(OpenModeFlag::)?(WriteOnly|ReadWrite|Append|Truncate|NewOnly)" + E,
     "a Qt device opened to write in place"),
    ("Qt open flags", r"OpenMode(Flag)?\s*[({]\s*[0-9]", "a Qt device opened with its mode as a number, which may write"),
    ("Qt writer", B + r"(QPdfWriter|QSvgGenerator|setOutputFileName|QImageWriter|QTextDocumentWriter|QSettings)" + E,
     "a Qt writer of a picture, a document or a settings file under its name"),
    ("save", r"(\.|->)\s*save\s*\(\s*[^)\s]", "something saved under a name (an image, a document)"),
    ("save_file", B + r"save_file\s*\(", "a document saved under its name (pugixml's save_file)"),
    ("FileMode", r"FileMode::(Write|Append|ReadWrite)" + E, "a BinaryFile or RecordFile written in place"),
    ("write_to_png", r"write_to_png\s*\(", "cairo writing a PNG under its name"),
    ("cairo surface", r"cairo_(pdf|svg|ps)_surface_create\s*\(", "a cairo surface writing its file under its name"),
    ("ZIP_TRUNCATE", r"ZIP_TRUNCATE", "a zip archive truncated under its name"),
    ("shell", B + r"(system|popen)\s*\(", "a shell command, which may write anything"),
    ("program", B + r"(exec(l|lp|le|v|vp|vpe|ve)|fexecve|posix_spawnp?)\s*\(|" + B + r"QProcess" + E,
     "a program started, which may write anything"),
    # Not a member's link(): a shader program links, no file.
    ("link", r"(^|[^A-Za-z0-9_.>])(link|linkat|symlink|symlinkat|copy_symlink|create_symlink|create_directory_symlink|create_hard_link"
     r"|QFile::link)\s*\(", "a name linked to another file, whose writes land in both"),
    ("dup2", B + r"dup[23]\s*\(", "a descriptor put in another's place, whose writes go into the file"),
    ("sqlite3 backup", B + r"sqlite3_backup_init\s*\(", "a database copied page by page into its target"),
    ("archive", B + r"archive_write_open_(filename|file|fd)(_w)?\s*\(", "an archive written under its name"),
]

# (file, function, way key, why the file is whole all the same)
ALLOWED = [
    ("platform/sheet/workbook.cpp", "Workbook::Save", "ZIP_TRUNCATE",
     "the workbook is packed in a temporary beside its name (mkstemp) and swapped in"),
    ("platform/sheet/workbook.cpp", "SerializeDoc", "save",
     "a pugixml document saved into a string stream in memory; the workbook's bytes go through the swap"),
    ("platform/process/launch.cpp", "RunAndRead", "O_TRUNC",
     "a program's output goes into the temporary beside its file, swapped in once the program has ended"),
    ("platform/process/launch.cpp", "RunAndRead", "O_CREAT",
     "a program's output goes into the temporary beside its file, swapped in once the program has ended"),
    ("platform/process/launch.cpp", "RunAndRead", "O_WRONLY",
     "a program's output goes into the temporary beside its file, swapped in once the program has ended; "
     "a started program's error output is thrown away into /dev/null, no file"),
    ("platform/process/launch.cpp", "Spawn", "program",
     "the launcher starts a program by its argument list (no shell); a program of the suite writes through the "
     "swap itself, and what the user's own programs write is theirs"),
    ("platform/process/launch.cpp", "RunAndRead", "program",
     "a program started by its argument list whose output goes into the temporary beside its file (see its O_TRUNC)"),
    ("platform/process/launch.cpp", "InstanceLock::Open", "O_RDWR",
     "the instance lock is held on the file itself (flock), so it cannot be swapped; it holds only the holder's "
     "pid, written under the lock, and a reader that finds no whole number takes no holder"),
    ("platform/process/launch.cpp", "InstanceLock::Open", "O_CREAT", "the instance lock (see its O_RDWR)"),
    ("platform/process/launch.cpp", "InstanceLock::Took", "truncate",
     "the instance lock's pid, rewritten under the lock (see its open)"),
    ("mrx6/development/handover/slices.cpp", "Joined_Files", "O_WRONLY",
     "the joined development files are built under <name>.new, flushed and swapped in"),
    ("mrx6/development/handover/slices.cpp", "Joined_Files", "O_CREAT",
     "the joined development files are built under <name>.new, flushed and swapped in"),
    ("mrx6/development/handover/slices.cpp", "Joined_Files", "O_TRUNC",
     "the joined development files are built under <name>.new, flushed and swapped in"),
    ("mrx6/development/handover/slices.cpp", "Copy_Run", "kernel copy",
     "a slice's bytes copied into the joined files built under <name>.new (see Joined_Files)"),
    ("mrx6/development/handover/slices.cpp", "Develop_Again", "O_RDWR",
     "an item developed again in the slice's own scratch folder (item-<n>), patched there before its bytes are "
     "copied into the joined files built under <name>.new; nothing else reads it"),
    ("apps/mrx6/shape_pictures.cpp", "Write_Jpeg", "Qt open",
     "a QBuffer in memory; the picture's bytes are then written whole through the swap"),
    ("apps/mrx6/shape_pictures.cpp", "Write_Jpeg", "save",
     "a picture saved into a QBuffer in memory; its bytes are then written whole through the swap"),
    ("setup/home_setup.cpp", "Copy_New_Files", "link",
     "a resource copied whole and flushed beside its name is linked to the name only where none stands (link "
     "fails on an existing name), so nothing is written in place"),
    ("platform/files/binary_file.h", "", "FileMode",
     "the declaration of RecordFile's mode; each use is checked where it stands"),
    ("nest/shell/shell_utilities.cpp", "T_ZipClass::Execute", "ZIP_TRUNCATE",
     "the archive is packed in the temporary beside its name and swapped in"),
    ("mrx6/common/data_copy.cpp", "Copy_Folder_Whole", "fs::copy",
     "a data folder copy is built in a folder beside its target, flushed and exchanged with it"),
    ("mrx6/development/handover/files.cpp", "Handover_Open_All", "FileMode",
     "the development files of the work folder grow by appends, flushed before the hand-over copies them or "
     "展開Path.dat names them"),
    ("mrx6/development/handover/files.cpp", "Handover_Restore", "resize",
     "a development file cut back to its length before a failed append, then flushed"),
    ("mrx6/transfers/mrx4_records.cpp", "Inp_File_Open", "FileMode",
     "src/Inpfile.ent is MRX6's own working file, written record by record and copied whole into the "
     "transfer folder"),
]

WAY_KEYS = {key for key, _, _ in WAYS}


def product_files(root):
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h") or not path.is_file():
                continue
            rel = path.relative_to(root).as_posix()
            name = path.name
            if (name.endswith("_test.cpp") or "fixture" in name or name.startswith("test_") or "_test_" in name
                    or "/bench/" in rel or rel.startswith("apps/e2e/")
                    or (rel.startswith("apps/") and "screen" in name and name.endswith(".h"))):
                continue
            if rel in MECHANISM:
                continue
            yield rel, path


def code_only(text):
    """The text with comments, string and character literals and preprocessor lines blanked, its line breaks
    kept, so that line numbers stay and only code is left."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c in " \t":
            out.append(c)
            i += 1
            continue
        if line_start and c == "#":
            # A preprocessor line (an #include, a #define) with its continuations.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append("\n")
                    i += 2
                    continue
                i += 1
            continue
        line_start = False
        if c == "\n":
            out.append(c)
            line_start = True
            i += 1
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif c == "R" and text.startswith('"', i + 1) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^ ()\\\t\n]{0,16})\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            close = ")" + m.group(1) + '"'
            end = text.find(close, i + m.end())
            end = n if end < 0 else end + len(close)
            out.append('""' + re.sub(r"[^\n]", "", text[i:end]))
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


SCOPE_HEAD = re.compile(r"^\s*(template\s*<.*>\s*)?(inline\s+)?(namespace|class|struct|union|enum)\b|^\s*extern\s*\"\"\s*$")
CALL_NAME = re.compile(r"((?:~?[A-Za-z_][A-Za-z0-9_]*\s*::\s*)*(?:~?[A-Za-z_][A-Za-z0-9_]*|operator\s*[^\s(]+))\s*$")


def function_of_head(head):
    """The name of the function a brace opens after `head` (the code since the last ; { or }), or None when
    the brace opens a namespace, a class, an initializer or anything else that is no function body."""
    if SCOPE_HEAD.search(head):
        return None
    depth = 0
    for k, ch in enumerate(head):
        if ch in "([":
            if ch == "(" and depth == 0:
                before = head[:k]
                if "=" in re.sub(r"(operator\s*\S+|[=!<>]=)", "", before):
                    return None  # an initializer or a lambda given to a variable
                m = CALL_NAME.search(before)
                if not m:
                    return None
                name = re.sub(r"\s+", "", m.group(1))
                if name in ("if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof"):
                    return None
                return name
            depth += 1
        elif ch in ")]":
            depth -= 1
    return None


def functions_by_line(code):
    """For each line (from 1), the outermost function whose body it lies in (the first one, for a line that
    holds more than one), "" outside every function. A function is named as its definition names it
    (T_Class::Member for a member defined outside its class)."""
    result = ["", ""]
    stack = []  # per open brace: whether it opened the outermost function's body
    current = ""
    head_start = 0
    for k, ch in enumerate(code):
        if ch == "\n":
            result.append(current)
        elif ch == "{":
            name = function_of_head(code[head_start:k]) if not current else None
            stack.append(name is not None)
            if name is not None:
                current = name
                if not result[-1]:
                    result[-1] = name
            head_start = k + 1
        elif ch == "}":
            if stack and stack.pop():
                current = ""
            head_start = k + 1
        elif ch == ";":
            head_start = k + 1
    return result


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    bad = []
    unknown = [a for a in ALLOWED if a[2] not in WAY_KEYS]
    for f, function, key, _ in unknown:
        bad.append(f"{f}: the allowance of {function or 'the file'} names no way: {key}")
    for rel, path in product_files(root):
        text = path.read_text(encoding="utf-8", errors="replace")
        code = code_only(text)
        functions = functions_by_line(code)
        source_lines = text.splitlines()
        for number, line in enumerate(code.split("\n"), 1):
            if not line.strip():
                continue
            function = functions[number] if number < len(functions) else ""
            for key, pattern, called in WAYS:
                if not re.search(pattern, line):
                    continue
                if any(rel == f and function == fn and key == k for f, fn, k, _ in ALLOWED):
                    continue
                shown = source_lines[number - 1].strip() if number <= len(source_lines) else line.strip()
                where = f" (in {function})" if function else ""
                bad.append(f"{rel}:{number}: {called}{where}: {shown}")
    text_file = (root / "platform/files/text_file.cpp").read_text(encoding="utf-8")
    if not re.search(r"void WriteFileBytes\([^)]*\)\s*\{\s*Write_File_Whole\(", text_file):
        bad.append("platform/files/text_file.cpp: WriteFileBytes no longer writes through Write_File_Whole")
    if bad:
        print("Files written another way than beside their name, flushed and swapped in:")
        for b in bad:
            print("  " + b)
        return 1
    print("Every product writer writes beside, flushes and swaps in.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
