#!/usr/bin/env python3
"""One way to write a file.

Product code makes or replaces a file a user or another program reads only through platform/files
(vb::Write_File_Whole and the writers built on it: WriteFileBytes, WriteTextFile, FileCopy, Copy_File_Whole,
the INI and record files), which write beside the final name, flush and swap in, or by an append that is
flushed before anything names the file (Append_File_Flushed, BinaryFile::Flush). This check fails on any
product source that opens a final name for writing another way:
 - a std::ofstream or std::fstream, an ios::trunc, ios::app or ios::out, fopen/freopen/fdopen;
 - a file copied onto its target (copy_file, std::filesystem::copy), a file resized in place;
 - an open with O_TRUNC or O_APPEND, creat();
 - an open that writes the name in place without them: O_WRONLY, O_RDWR or O_CREAT (open, openat or
   a descriptor wrapper; the write/pwrite that follows goes into the final name), any openat, a file cut
   in place by ftruncate, a Qt device opened to write a file;
 - a BinaryFile or RecordFile opened to write in place (FileMode::Write, Append, ReadWrite);
 - a picture or document library writing the name itself (cairo's write_to_png and its PDF, SVG and PS
   surfaces made on a file name, a Qt image saved to a file name, a zip archive truncated by its name);
and on a platform writer of whole files that is no longer the swap (WriteFileBytes must be
Write_File_Whole).

Product sources are the .cpp and .h files of the folders below, but tests (*_test.cpp), test fixtures and
helpers (*fixture*.h, test_*.h, *_test_*.h, *screen*.h of apps/), benchmarks (bench/), the shop walks
(apps/e2e) and the mechanism itself. A line may stand only where ALLOWED names its file and what it writes,
with the reason the file is whole all the same.

Usage: check_file_writes.py <source dir>
"""
import pathlib
import re
import sys

FOLDERS = ["platform", "formats", "mrx6", "nest", "glimmark", "dbmend", "setup", "apps"]
MECHANISM = {"platform/files/file_swap.cpp", "platform/files/binary_file.cpp", "platform/files/text_file.cpp"}

WAYS = [
    (r"(^|[^A-Za-z0-9_])o?fstream([^A-Za-z0-9_]|$)", "std::ofstream or std::fstream"),
    (r"ios(_base)?::(trunc|app|out)", "an ios open mode that writes in place"),
    (r"(^|[^A-Za-z0-9_])(fopen|freopen|fdopen)\s*\(", "fopen"),
    (r"(^|[^A-Za-z0-9_])copy_file\s*\(", "copy_file onto the target"),
    (r"(^|[^A-Za-z0-9_])(fs|filesystem)::copy\s*\(", "std::filesystem::copy onto the target"),
    (r"resize_file\s*\(", "a file resized in place"),
    (r"O_TRUNC", "an open with O_TRUNC"),
    (r"O_APPEND", "an open with O_APPEND"),
    (r"(^|[^A-Za-z0-9_])creat\s*\(", "creat"),
    (r"O_WRONLY", "an open for writing in place (O_WRONLY), whose writes go into the name"),
    (r"O_RDWR", "an open for writing in place (O_RDWR), whose writes go into the name"),
    (r"O_CREAT", "an open that creates the name in place (O_CREAT)"),
    (r"(^|[^A-Za-z0-9_])openat2?\s*\(", "openat, which may write the name in place"),
    (r"(^|[^A-Za-z0-9_])ftruncate\s*\(", "a file cut in place by ftruncate"),
    (r"QIODevice::(WriteOnly|ReadWrite|Append|Truncate)", "a Qt device opened to write in place"),
    (r"FileMode::(Write|Append|ReadWrite)", "a BinaryFile or RecordFile written in place"),
    (r"write_to_png\s*\(", "cairo writing a PNG under its name"),
    (r"cairo_(pdf|svg|ps)_surface_create\s*\(", "a cairo surface writing its file under its name"),
    (r"\.save\s*\(\s*Q", "a Qt image saved under its name"),
    (r"ZIP_TRUNCATE", "a zip archive truncated under its name"),
]

# (file, the way's text on the line, why the file is whole all the same)
ALLOWED = [
    ("platform/sheet/workbook.cpp", "ZIP_TRUNCATE",
     "the workbook is packed in a temporary beside its name (mkstemp) and swapped in"),
    ("platform/process/launch.cpp", "O_TRUNC",
     "a program's output goes into the temporary beside its file, swapped in once the program has ended"),
    ("platform/process/launch.cpp", "\"/dev/null\", O_WRONLY",
     "a started program's error output thrown away: no file"),
    ("platform/process/launch.cpp", "open(lock_file.c_str(), O_RDWR | O_CREAT",
     "the instance lock is held on the file itself (flock), so it cannot be swapped; it holds only the holder's "
     "pid, written under the lock, and a reader that finds no whole number takes no holder"),
    ("platform/process/launch.cpp", "ftruncate(fd, 0)",
     "the instance lock's pid, rewritten under the lock (see its open)"),
    ("mrx6/development/handover/slices.cpp", "O_WRONLY | O_CREAT | O_TRUNC",
     "the joined development files are built under <name>.new, flushed and swapped in"),
    ("mrx6/development/handover/slices.cpp", "O_RDWR",
     "an item developed again in the slice's own scratch folder (item-<n>), patched there before its bytes are "
     "copied into the joined files built under <name>.new; nothing else reads it"),
    ("apps/mrx6/shape_pictures.cpp", "buffer.open(QIODevice::WriteOnly)",
     "a QBuffer in memory; the picture's bytes are then written whole through the swap"),
    ("platform/files/binary_file.h", "FileMode::ReadWrite",
     "the declaration of RecordFile's mode; each use is checked where it stands"),
    ("nest/shell/shell_utilities.cpp", "ZIP_TRUNCATE",
     "the archive is packed in the temporary beside its name and swapped in"),
    ("mrx6/common/data_copy.cpp", "::copy",
     "a data folder copy is built in a folder beside its target, flushed and exchanged with it"),
    ("mrx6/development/handover/slices.cpp", "O_TRUNC",
     "the joined development files are built under <name>.new, flushed and swapped in"),
    ("mrx6/development/handover/files.cpp", "FileMode::ReadWrite",
     "the development files of the work folder grow by appends, flushed before the hand-over copies them or "
     "展開Path.dat names them"),
    ("mrx6/development/handover/files.cpp", "resize_file",
     "a development file cut back to its length before a failed append, then flushed"),
    ("mrx6/transfers/mrx4_records.cpp", "FileMode::ReadWrite",
     "src/Inpfile.ent is MRX6's own working file, written record by record and copied whole into the "
     "transfer folder"),
]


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


def code_of(line):
    """The code of a line: nothing for a comment or an #include, the part before a trailing comment."""
    stripped = line.strip()
    if stripped.startswith(("//", "*", "/*")) or re.match(r"#\s*include", stripped):
        return ""
    return re.sub(r"\s//.*$", "", line)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    bad = []
    for rel, path in product_files(root):
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            code = code_of(line)
            if not code:
                continue
            for pattern, called in WAYS:
                if not re.search(pattern, code):
                    continue
                if any(rel == f and way in code for f, way, _ in ALLOWED):
                    continue
                bad.append(f"{rel}:{number}: {called}: {code.strip()}")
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
