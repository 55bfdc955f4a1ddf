#!/usr/bin/env python3
"""Counts how much of a shape family's behaviour still sits outside the family's own folder.

Rules (each figure is printed on its own line, with the files behind it under --verbose):
- enumerator uses: every `Enum::Name` of an enum declared in mrx6/common/shape_family.h (also through a
  file's local alias, `using Row = Enum;`, or after `using enum Enum;`), counted in shared
  product code: the product sources (.cpp, .h) of mrx6/, not tests (*_test.cpp), not fixtures (*fixture*.h),
  not the family folders (a folder of mrx6/checks, mrx6/figures or mrx6/development that has a
  descriptor.cpp under mrx6/development/<stem>/), and not shape_family.h itself.
- row-header enumerator uses: the same rule for the enums of the row headers shape_family.h includes
  (mrx6/common/tenkai_row.h, sketch_rows.h, size_correction.h, mrx4_select.h, joint_method_lists.h: every
  `#include "mrx6/common/<name>.h"` of shape_family.h), counted in the same files, the row headers
  themselves left out. A use counts only when the name after `::` is an enumerator of that enum, so an
  enum of another header that shares an enum's name (the development's opcodes `Op::Part_Head` beside
  the MRX4 transfer's comparisons `Op::Eq`) is not counted. Printed on a line of its own, so that the
  figure above compares with earlier counts. Most of these enumerators name no family: the view-scale
  kinds (`Scale_Kind::PS`), the openings rules (`Openings_Rule::Never`), the sketch scale ladders' keys,
  kinds and predicates (`Key::B`); `Hosei_Section` and `Correction_Rows` are the sections of the stored
  size-correction tables (rows of the settings, `Hosei_Section::Hopper` is the table's hopper section),
  `Op` and `Closing_Depth` the MRX4 transfer's comparisons and depths. The family-named ones were the
  development rows' entries and the printed sketches' origin rules, which are now functions the
  families' descriptors name.
- literal slot reads: `Slot(n)`, `Marking_Size(n)`, `Redraw_Slot(n)`, `Size_Value(n)`, and `Input_Size[n]`,
  `Sizes[n]`, `Tenkai_Size[n]`, `Tenkai_Size_CM[n]`, `Tenkai_Size_M[n]` and `Print_Size[n]` with n a number
  literal, counted in the product sources of the family folders; and there the reads through a file's
  own wrappers of the stored sizes: a name bound to one of those blocks (`const auto& S = Tenkai_Size;`,
  then `S[8]` in the rest of its block) or a one-line function or lambda that returns a block indexed by
  its argument (`double Sz(int k) { return Tenkai_Size[k]; }`, then `Sz(29)`). The printed sheet's box
  values (`Size_Value[91]`) are positions on the sheet, not stored sizes, and do not count.
- family-named core files: the files of mrx6/development/core whose name carries a family's stem (the
  stems are the descriptor folders' names; a stem matches at the start of the file name).
- family tests in the program: the tests of mrx6/program whose name ends in _check_test, _checks_test,
  _figure_test or _figures_test.
- README words: the words of the top-level README.md (as `wc -w` counts them).
"""
import pathlib, re, sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 and not sys.argv[1].startswith('-') else '.')
verbose = '--verbose' in sys.argv
dev = root / 'mrx6/development'
stems = sorted(p.parent.name for p in dev.glob('*/descriptor.cpp'))
family_dirs = [root / lib / s for lib in ('mrx6/checks', 'mrx6/figures', 'mrx6/development') for s in stems]

header = (root / 'mrx6/common/shape_family.h').read_text(encoding='utf-8')
enums = re.findall(r'enum class (\w+)\s*(?::\s*\w+)?\s*\{([^}]*)\}', header)
names = {e for e, _ in enums}
use = re.compile(r'\b(' + '|'.join(sorted(names)) + r')::(\w+)') if names else None

def product(p):
    n = p.name
    return p.suffix in ('.cpp', '.h') and not n.endswith('_test.cpp') and 'fixture' not in n

def in_family(p):
    return any(d in p.parents for d in family_dirs)

enum_hits = {}
for p in (root / 'mrx6').rglob('*'):
    if not p.is_file() or not product(p) or in_family(p) or p.name == 'shape_family.h':
        continue
    text = p.read_text(encoding='utf-8', errors='replace')
    k = len(use.findall(text)) if use else 0
    # A file may name an enum by a local alias (`using Row = Size_Correction;`), or bring its
    # enumerators in whole (`using enum Size_Correction;`, then every enumerator counts bare).
    for alias, target in re.findall(r'using (\w+) = (?:mrx6::)?(\w+(?:::\w+)?);', text):
        if target.split('::')[-1] in names and alias not in names:
            k += len(re.findall(r'\b' + alias + r'::\w+', text))
    for target in re.findall(r'using enum (?:mrx6::)?(\w+);', text):
        members = next((b for e, b in enums if e == target), '')
        for m in re.findall(r'\b([A-Za-z_]\w*)\b', members):
            k += len(re.findall(r'(?<![:\w])' + m + r'\b', text)) - 1
    if k:
        enum_hits[p.relative_to(root)] = k

# The row headers shape_family.h includes, and their enums with their enumerators (comments dropped).
row_headers = [root / 'mrx6/common' / h for h in re.findall(r'#include "mrx6/common/(\w+\.h)"', header)]
row_enums = {}
for h in row_headers:
    body = re.sub(r'//[^\n]*', '', h.read_text(encoding='utf-8'))
    for e, members in re.findall(r'enum (?:class |struct )?(\w+)\s*(?::\s*[\w:]+)?\s*\{([^}]*)\}', body):
        row_enums.setdefault(e, set()).update(re.findall(r'(?:^|,)\s*([A-Za-z_]\w*)', members))
row_use = re.compile(r'(?<![\w])(\w+)::(\w+)')

row_hits = {}
for p in (root / 'mrx6').rglob('*'):
    if not p.is_file() or not product(p) or in_family(p) or p.name == 'shape_family.h' or p in row_headers:
        continue
    text = re.sub(r'//[^\n]*', '', p.read_text(encoding='utf-8', errors='replace'))
    aliases = {a: t.split('::')[-1] for a, t in re.findall(r'using (\w+) = (?:mrx6::)?([\w:]+);', text)
               if t.split('::')[-1] in row_enums}
    k = sum(1 for e, m in row_use.findall(text) if m in row_enums.get(aliases.get(e, e), ()))
    for target in re.findall(r'using enum (?:mrx6::)?(?:\w+::)*(\w+);', text):
        for m in row_enums.get(target, ()):
            k += len(re.findall(r'(?<![:\w.])' + m + r'\b', text))
    if k:
        row_hits[p.relative_to(root)] = k

blocks = r'(?:Input_Size|Sizes|Tenkai_Size|Tenkai_Size_CM|Tenkai_Size_M|Print_Size)'
slot = re.compile(r'\b(?:(?:Slot|Marking_Size|Redraw_Slot|Size_Value)\(\s*\d+\s*\)|' + blocks + r'\[\s*\d+\s*\])')
# A file's own wrappers of the stored sizes: a name bound to a block, and a one-line function or lambda
# returning a block indexed by its argument.
bound = re.compile(r'\b(\w+)\s*=\s*' + blocks + r'\s*;')
returns = re.compile(r'\b(\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(\s*(?:const\s+)?(?:int|int16_t|std::size_t|size_t|auto)\s+\w+\s*\)'
                     r'[^{};]*\{\s*return\s+' + blocks + r'\[')

def Rest_Of_Block(text, start):
    """The text from `start` to the end of the block it stands in: a bound name lives no further."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == '{':
            depth += 1
        elif text[i] == '}':
            depth -= 1
            if depth < 0:
                return text[start:i]
    return text[start:]

slot_hits = {}
for d in family_dirs:
    if not d.is_dir():
        continue
    for p in d.rglob('*'):
        if p.is_file() and product(p):
            text = p.read_text(encoding='utf-8', errors='replace')
            k = len(slot.findall(text))
            for m in bound.finditer(text):
                k += len(re.findall(r'(?<![\w.>:])' + m.group(1) + r'\[\s*\d+\s*\]', Rest_Of_Block(text, m.end())))
            for name in set(returns.findall(text)):
                k += len(re.findall(r'(?<![\w.>:])' + name + r'\(\s*\d+\s*\)', text))
            if k:
                slot_hits[p.relative_to(root)] = k

core_named = sorted(p.relative_to(root) for p in (dev / 'core').glob('*')
                    if p.is_file() and any(p.name.startswith(s + '_') or p.stem == s for s in stems))
prog_tests = sorted(p.relative_to(root) for p in (root / 'mrx6/program').glob('*_test.cpp')
                    if re.search(r'_(checks?|figures?)_test\.cpp$', p.name))
readme_words = len((root / 'README.md').read_text(encoding='utf-8').split())

def show(title, figure, rows):
    print(f'{title}: {figure}')
    if verbose:
        for r in rows:
            print(f'    {r}')

show('enumerator uses in shared product code',
     f'{sum(enum_hits.values())} in {len(enum_hits)} files', [f'{v:4d} {k}' for k, v in sorted(enum_hits.items(), key=lambda x: -x[1])])
show('row-header enumerator uses in shared product code',
     f'{sum(row_hits.values())} in {len(row_hits)} files', [f'{v:4d} {k}' for k, v in sorted(row_hits.items(), key=lambda x: -x[1])])
show('literal slot reads in family folders',
     f'{sum(slot_hits.values())} in {len(slot_hits)} files', [f'{v:4d} {k}' for k, v in sorted(slot_hits.items(), key=lambda x: -x[1])])
show('family-named files of development/core', len(core_named), core_named)
show('family check and figure tests in mrx6/program', len(prog_tests), prog_tests)
show('top-level README words', readme_words, [])
