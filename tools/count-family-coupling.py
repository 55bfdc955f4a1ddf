#!/usr/bin/env python3
"""Counts how much of a shape family's behaviour still sits outside the family's own folder, and how much of
the item still flows through forms and globals instead of being handed to the development as a value.

Rules (each figure is printed on its own line, with the files behind it under --verbose):
- product sources: the .cpp and .h files of mrx6/, not tests (*_test.cpp), not fixtures (headers named
  *fixture*.h, the fixture pipes' own files fixture_pipe* aside); family folders: the folders of
  mrx6/shapes, mrx6/checks, mrx6/figures, mrx6/entry and mrx6/development named by a family's stem (a folder
  with a descriptor.cpp under mrx6/development/<stem>/; mrx6/entry/<stem>/ holds what the family does on the
  entry form, its hooks by the names of its shapes); shared product code: the product sources outside the
  family folders. A family's descriptor is its mrx6/development/<stem>/descriptor.cpp with its shape rows,
  mrx6/shapes/<stem>/rows.h, where it has them.
- enumerator uses: every `Enum::Name` of an enum declared in mrx6/common/shape_family.h (also through a
  file's local alias, `using Row = Enum;`, or after `using enum Enum;`), counted in shared product code,
  shape_family.h itself left out.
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
  `Sizes[n]`, `Tenkai_Size[n]`, `Tenkai_Size_CM[n]`, `Tenkai_Size_M[n]`, `Print_Size[n]` and a size view's
  block `s.slot[n]` with n a number literal, counted in the product sources of the family folders; and there
  the reads through a file's own wrappers of the stored sizes: a name bound to one of those blocks
  (`const auto& S = Tenkai_Size;` or `= sizes.slot;`, then `S[8]` in the rest of its block) or a one-line
  function or lambda that returns a block indexed by its argument (`double Sz(int k) { return
  Tenkai_Size[k]; }`, then `Sz(29)`). The printed sheet's box values (`Size_Value[91]`) are positions on the
  sheet, not stored sizes, and do not count.
- family-named core files: the files of mrx6/development/core whose name carries a family's stem (the
  stems are the descriptor folders' names; a stem matches at the start of the file name).
- family tests in the program: the tests of mrx6/program whose name ends in _check_test, _checks_test,
  _figure_test or _figures_test.
- development includes of the entry and the forms: the `#include "mrx6/entry/..."` and
  `#include "mrx6/forms/..."` lines of the product sources of mrx6/development, its job benchmark
  (bench/, a program built on the library) left out.
- descriptor function slots without a parameter: the function-pointer fields of the structs of
  mrx6/common/shape_family.h (a field `R (*name)()`, or a field whose type is an alias `using F = R (*)();`
  of that header) whose parameter list is empty (or `void`); the family's `install` and `reset` of `Shape_Family`
  left out. Beside it, on a line of its own, the same count over the structs of the row headers above.
- positional size strings in descriptors: the texts `.arguments = "..."` of the descriptors
  (with the literals that follow it, which the compiler joins to it: `"0 1 " "12"` is one text) that name
  an item-size slot by its number (a whole number standing alone in the text, `0 1 12`,
  `12-28`; not a constant `#40`, `#1.5`, nor `0d` or `0i`).
- Call_Figure calls: the calls of `Call_Figure` and `Call_Figure_Sizes` in the product sources, their
  declarations and definitions left out, and the calls that hand the sizes by name (a list of designated
  sizes, `Call_Figure(Shape_Name, {.W1 = s.W1, .L1 = s.L1})`, or a name the file declares a
  `Figure_Sizes` or `std::optional<Figure_Sizes>`, handed as `sizes` or `*sizes`, which it fills size by
  size, `Figure_Size_Named(sizes, n) = v`, with or without a further argument after it, as the printed
  sheet's redraw hands `Sizes_Handed::Leading`) left out, and those that hand none by name
  (`Call_Figure(sketch, Figure_Sizes{})`, which the dispatcher refuses for a figure that takes any size)
  left out: every other such call hands the sizes over as a list in the figure's parameter order
  (an empty list too: that figure reads the size block). None is left: the printed sheet's redraw
  hands the sizes its descriptors' Sheet_Sketch texts name ("C3=C4", "Error=0i"), or those the family
  works out by name (own_arguments).
- figure writes of Input_Size: the lines of the product sources of mrx6/figures that assign an element of
  `Input_Size` (`Input_Size[...] =`, `+=` ..., the index matched to its closing bracket; not a member
  `x.Input_Size` of something else).
- development uses of Input_Size: the lines of the .cpp and .h files of mrx6/development and
  mrx6/development_window, product, tests and fixtures alike, that name `Input_Size` (not a member
  `x.Input_Size`, not a longer name such as `Input_Size_Read`); the job benchmark (bench/) left out, for it
  fills the entry form's block as the form does before the registration reads it.
- product uses of the development's global size block: the lines of the product sources of mrx6 that name
  `Tenkai_Size` (the block itself, not a longer name such as `Tenkai_Size_Set`, not a member
  `x.Tenkai_Size`), its centimetre or metre copy `Tenkai_Size_CM` or `Tenkai_Size_M` (not a longer name,
  not a member), or call `Tenkai_Sizes()` (the view over it), a comment that names one counting as well: a
  procedure that is handed the run's sizes, and a reader handed the copy it reads, names none. Their
  declarations and definitions count.
- product reads of Input_Size outside mrx6/entry: the lines of the product sources of mrx6, those of
  mrx6/entry (the form that fills the item) left out, that read the item's size block `Input_Size`: an
  element read (`Input_Size[k]` anywhere but before a plain `=`; a compound assignment `+=` reads it too),
  the block copied or bound (`const auto& s = Input_Size;`, `Fill(Input_Size)`: the line of the binding
  counts, not the later uses of its name); not a line that only writes it (`Input_Size[k] = v`,
  `Input_Size = sizes`, `Input_Size.fill(0)`), not its declaration (`extern Item_Size Input_Size;`) or
  definition, not a member `x.Input_Size` of something else. The pass (NumSet_Call), the checks it runs
  (Check_Proc), the specification refresh (Siyo_Refresh) and the division presets in it are handed the
  block of the form they work on; a figure runs on the block its caller binds (Figure_Block_Held: the
  pass's, the printed sheet's own, the round fittings' form's around its sketches, Byouga_Maru_Call),
  and a figure called with none bound is refused; the figure layer reads the item its drawing call
  handed the figure (Drawn_Item), and a scale asked once the figure has drawn the item the redraw that
  asks hands it (the opening faces), or else the block of the entry form drawn on (Target_Form). The box
  map (Set_SizeSlots) is handed the block of the form or printed sheet that shows the shape, the
  read-back of the size boxes (Input_Size_Read) writes the block of the form it reads, and the entry
  form's item (Item_Of_Entry_Form), the CAD link's filling (Form_Sizes) and the entry forms' resets read
  the block of the form they work on. None is left: the entry forms own their block, one the program's
  start-up makes beside them and hands to each (Entry_Sizes_Hand, mrx6/forms/entry_sizes.h), and the
  name `Input_Size` is gone; the figure stays to hold it so.
- mrx6/common lines naming Input_Size: the lines of the product sources of mrx6/common that name
  `Input_Size` (as the development's uses above: not a member, not a longer name such as
  `Input_Size_Read`), comments included (a comment naming the block describes code coupled to it). The
  common routines that fill, copy or clear a size block (a stored item's sizes, a printed item's, the
  clearing before a sketch rereads its sizes, the satellite checks' remembered sizes) are handed the block
  by their callers; the block's declaration, definition and clearing among the common state's left
  mrx6/common when the entry forms came to own it.
- development and window product lines naming Shape_Name: the lines of the product sources of
  mrx6/development, the job benchmark (bench/, which plays the entry form) left out, and of
  mrx6/development_window, that name `Shape_Name`, the shape the entry form shows (not a member
  `x.Shape_Name`, not a longer name such as `Shape_Name_Of`), comments included (a comment naming it
  describes code coupled to it). The window is set up for the item the development was handed. The run develops the shape of the item it is handed
  (`Development_Item().shape`), and a part laid under another shape's name the name the run gives it
  (`Tenkai_Shape`); the coordinate rewrite of the hand-over keeps the shape of each part it reads to
  itself. None is left.
- hand-over product lines reaching the entry form: the lines of the product sources of mrx6/handover and
  mrx6/development/handover that name the entry form or what it holds: `Input_F` (the form), `Target_Form`
  and `Input_Form_Name` (the form the entry side works on), `DataKaku_Load` (the load of a stored item
  into the form), `Item_Of_Entry_Form` (the item read back from the form) or `Shape_Name` (the shape it
  shows); not a member `x.Input_F`, not a longer name such as `Input_F_E` or `Shape_Name_Of`, comments
  included. The hand-over reads each item from its rows (`Item_Of_Stored`) and hands that to the
  development; what is left is the load into the entry form that still gives the development what it
  takes from the entry side beside the item (the top and bottom offsets the item's figure works out,
  the directions and division counts its checks set), with the form it makes the active one meanwhile.
- development and window product lines naming the joints' and seam's copies: the lines of the same
  product sources as the rule above (mrx6/development, bench/ left out, and mrx6/development_window) that
  name `Tenkai_Setu_Names` or `Haze_Name` (not a member, not a longer name such as `UchiHaze_Name`),
  comments included: the copies of the item's joints and seam that the entry form's combos and the
  classification write. The run and the window read the joints and the seam of the item they are handed
  (`Development_Joint`, `Development_Item().seam`); what is left are the classification's copies, their
  comments, and the readers at the entry form before an item is handed (the joint margins the joint combos
  refresh, the elbow's opening faces, the seam allowances the seam combos refresh).
- development window product lines reading the entry's globals: the lines of the product sources of
  mrx6/development_window that read a global of the entry form's state blocks, a name declared `extern` in
  mrx6/common/entry_*_state.h (functions left out); comments left out, not a member `x.Name`, not a longer
  name. A read is any use but the left side of a plain `=` (the name, its elements `[k]` and members `.m`
  before it): the window's own buttons store the user's choice there, and that is no read. The window is
  set up for the item the development was handed: the division count from the item by the routine the
  run's state takes it from (Development_Division_Count), the round frames by the item's shape. What is left
  are the end plate's division the window's buttons choose and show again (TumaIta_Bunkatu), a setting of
  the development, not of the item.
- figure-layer reads of a form's size block: the lines of the product sources of mrx6/sketch and
  mrx6/figures that call `Sizes_Of_Form(` (not a member, not a longer name; comments left out). A figure
  reads the item its drawing call handed it (Drawn_Item), and a scale asked outside a figure's run reads
  the item whoever asks hands it (the opening faces), or is refused naming the shape; none reads the
  block of the form drawn on.
- Shape_Name compared with a literal: `Shape_Name == "..."`, `Shape_Name != "..."` and the same with the
  literal first, in shared product code; under --verbose each one is listed with the reason written beside
  it (the comment at the end of its line, or the comment lines right above it).
- family tests reaching the program: the tests (*_test.cpp) in the family folders that include a header of
  mrx6/program or whose test program links mrx6_program: the library's CMakeLists.txt (mrx6/checks,
  mrx6/figures, mrx6/development) names mrx6_program among its TEST_DEPS, or names PROGRAM_TESTS and the
  test is a program_*_test.cpp (those make up a test program of their own, which links the program); the
  line also gives how many include mrx6/program/shape_rows_fixture.h.
- slot-named module fields: the uses, in the product sources, of a module field named for the size slot it
  copies: `<Prefix>_S<n>` (and `<Prefix>_S<n><suffix>`, `Hari_S23u`) of a prefix that declares three or
  more such fields as `= 0` members in a header of mrx6 (such as `Hari_S31`, the name the detour module's
  copy of slot 31 had before its copies were named for the sizes they hold); declarations count.
- global names in product headers: the names declared `extern` in the headers of the product folders
  (platform, formats, mrx6, nest, glimmark, dbmend, setup, apps), one for each declarator of a
  declaration, function pointers and hooks included, functions, `extern "C"` and `extern template` left out; not the
  fixtures, the testing/ folders or apps/e2e.
- family-named flags read in shared files: the data fields (the `bool`, whole-number and `double` fields and
  the pointers to them; not functions, not structs) of the structs of mrx6/common/shape_family.h whose name carries a family word as one of its `_`-separated parts (a stem,
  or the families' own words `erubo`, `silencer`, `cap`; `plates` and `straight` are left out, being the
  ordinary words of any plate and of its straight lengths as well: `end_plates`, `middle_straight`), read in
  shared product code: `.name` or `->name` not followed by an assignment. A field of a struct the
  descriptor holds as a member counts only in a file that names that struct or a member holding it
  (`nest_listing.round`, not a palette's `.round`). The figure is the number of such flags; the line
  gives the files and reads.
- shared files keyed by shape names: the files of shared product code that hold a table or list of shape
  names (the names of the descriptors' rows, `.name = "..."`): a brace list with two or more shape-name
  literals as its entries, two or more rows starting with one (`{"丸T管", ...}`), or two or more
  comparisons with shape-name literals joined by `||` or `&&` (`name == "a" || name == "b"`). The job
  benchmark (mrx6/program/bench, which plays the entry form) is left out. A table that is by nature a list of shapes (the palette
  the entry form offers, a caption per shape, the stored names old files hold) is kept where it stands
  with its reason: a comment line `// Listed by shape name: <reason>` (the reason may run on over the
  comment lines below it) right above the statement that holds the table keeps every list, row and
  comparison of that statement, which runs to its first `;` outside brackets or to the brace that closes
  the first brace it opens, whichever comes first (a marker above a namespace keeps the namespace's tables,
  one above a function its body). A file counts when a list, a comparison or two rows it holds stand
  outside such statements; under --verbose each kept statement is listed with its reason.
- shown words below the forms: the lines of the product sources below the forms that name a word of the
  program's vocabulary in the user's language (a `Word_` name that mrx6/common/ui_language.h declares: the
  texts the forms show, "TFD" in English for the 共板 the job database stores); comments left out. Below
  the forms are mrx6/checks, mrx6/development (its job benchmark, bench/, which plays the entry form, left
  out), mrx6/development_window, mrx6/figures, mrx6/handover, mrx6/reports, mrx6/sketch, mrx6/transfers,
  mrx6/view3d, and mrx6/common but for the vocabulary itself (ui_language.*), the joint lists the forms
  are filled from (joint_method_lists.*) and the messages that show a word (msg_catalogue.*). A line that
  only shows a word is left out: one that hands it to a list (`AddItem(`, `Add_Word(`) or gives it to a
  control's `.Text` or `.Caption`. The item holds the stored names (mrx6/common/stored_names.h), and what
  works on it below the forms compares with those, so that no result depends on the language shown: a
  line counted here compares a shown word with a stored name or with another shown word.
- README words: the words of the top-level README.md (as `wc -w` counts them).

With --ceilings FILE the figures are held to the ceilings written there (lines `<key> <ceiling>`, the keys
printed with --keys; `#` starts a comment; a line `measured <commit>` names the commit the ceilings were
measured on): the count fails (exit status 1) when a figure stands above its ceiling, naming the figure, its
count and ceiling, and the files that added to it since the measured commit (counted again on that
commit's tree, read through git), or, without git or that commit, every file behind the figure. A figure
the file gives no ceiling is not held. Lowering a ceiling is an edit of the file.
"""
import collections
import pathlib
import re
import subprocess
import sys
import tempfile

Figure = collections.namedtuple('Figure', 'key title total files note by_file details', defaults=((),))


def Product(p):
    n = p.name
    if p.suffix not in ('.cpp', '.h') or n.endswith('_test.cpp'):
        return False
    return not (p.suffix == '.h' and re.search(r'fixture(?!_pipe)', n))


def Uncommented(text):
    return re.sub(r'//[^\n]*', '', text)


def Read(p):
    return p.read_text(encoding='utf-8', errors='replace')


def Closing(text, i, open_ch, close_ch):
    """The index just past the bracket that closes the one opened before `i`."""
    depth = 1
    while i < len(text) and depth:
        if text[i] == open_ch:
            depth += 1
        elif text[i] == close_ch:
            depth -= 1
        i += 1
    return i


def Extern_Names(text):
    """The names the `extern` declarations of a header declare, one for each declarator; functions left out."""
    names = []
    text = re.sub(r'"(?:[^"\\\n]|\\.)*"', '""', Uncommented(text))
    for decl in re.findall(r'\bextern\s+(?!""|template\b)([^;{}]*);', text):
        prev = None
        while prev != decl:
            prev, decl = decl, re.sub(r'<[^<>]*>', '', decl)
        decl = re.sub(r'\[[^\]]*\]', '', decl)
        pointer = re.search(r'\(\s*\*\s*(\w+)', decl)
        if pointer:
            names.append(pointer.group(1))
        elif '(' not in decl:
            names += [re.findall(r'\w+', part.split('=')[0])[-1] for part in decl.split(',') if part.strip()]
    return names


def Read_At(line, end):
    """Whether the name that ends at `end` of the line is read: anything but the left side of a plain `=`
    (its elements and members before it)."""
    i = end
    while True:
        rest = line[i:]
        stripped = rest.lstrip()
        i += len(rest) - len(stripped)
        if stripped.startswith('['):
            i = Closing(line, i + 1, '[', ']')
        elif re.match(r'\.\w', stripped):
            i += len(re.match(r'\.\w+', stripped).group(0))
        else:
            return not re.match(r'=(?!=)', stripped)


def Top_Level(text):
    """The text with its nested brace groups taken out, their places kept as `{}`."""
    out, depth = [], 0
    for ch in text:
        if ch == '{':
            if depth == 0:
                out.append('{}')
            depth += 1
        elif ch == '}':
            depth = max(depth - 1, 0)
        elif depth == 0:
            out.append(ch)
    return ''.join(out)


def Struct_Bodies(text):
    """The structs of a header's text (comments out): name -> body."""
    return {m.group(1): m.group(2) for m in re.finditer(r'\bstruct (\w+)\s*\{(.*?)\n\};', text, re.S)}


KEPT_MARK = re.compile(r'^\s*//\s*Listed by shape name:\s*(.*)$')


def Kept_Statements(raw, text):
    """The statements kept by shape name with their reasons: (first line, last line, reason), 0-based,
    the statement's lines from the marker on. `raw` is the file as written, `text` the same without its
    comments (its lines in the same places)."""
    lines = raw.splitlines()
    # Strings may hold brackets or `;`: the statement's end is sought without them.
    bare = re.sub(r'"(?:[^"\\\n]|\\.)*"', '""', text)
    starts = [0]
    for line in bare.split('\n'):
        starts.append(starts[-1] + len(line) + 1)
    kept = []
    for i, line in enumerate(lines):
        m = KEPT_MARK.match(line)
        if not m:
            continue
        reason = [m.group(1).strip()]
        j = i + 1
        while j < len(lines) and lines[j].strip().startswith('//'):
            reason.append(lines[j].strip()[2:].strip())
            j += 1
        if j >= len(lines):
            continue
        depth, end = 0, len(bare)
        for k in range(starts[j], len(bare)):
            ch = bare[k]
            if ch in '([{':
                depth += 1
            elif ch in ')]}':
                depth -= 1
                if ch == '}' and depth == 0:
                    end = k
                    break
                if depth < 0:  # the block the marker stands in closes: the statement ends there
                    end = k
                    break
            elif ch == ';' and depth == 0:
                end = k
                break
        kept.append((i, bare.count('\n', 0, end), ' '.join(r for r in reason if r)))
    return kept


def Count(root):
    root = pathlib.Path(root)
    mrx6 = root / 'mrx6'
    dev = mrx6 / 'development'
    stems = sorted(p.parent.name for p in dev.glob('*/descriptor.cpp'))
    family_dirs = [root / lib / s for lib in ('mrx6/shapes', 'mrx6/checks', 'mrx6/figures', 'mrx6/entry',
                                              'mrx6/development')
                   for s in stems]

    def in_family(p):
        return any(d in p.parents for d in family_dirs)

    products = sorted(p for p in mrx6.rglob('*') if p.is_file() and Product(p))
    texts = {p: Read(p) for p in products}
    shared = [p for p in products if not in_family(p)]

    def rel(p):
        return str(p.relative_to(root))

    figures = []

    def add(key, title, hits, total=None, note='', by_file=True):
        hits = {rel(p) if isinstance(p, pathlib.Path) else p: v for p, v in hits.items() if v}
        figures.append(Figure(key, title, sum(hits.values()) if total is None else total, hits, note, by_file))

    header_path = mrx6 / 'common/shape_family.h'
    header = Read(header_path)
    enums = re.findall(r'enum class (\w+)\s*(?::\s*\w+)?\s*\{([^}]*)\}', header)
    names = {e for e, _ in enums}
    use = re.compile(r'\b(' + '|'.join(sorted(names)) + r')::(\w+)') if names else None

    enum_hits = {}
    for p in shared:
        if p.name == 'shape_family.h':
            continue
        text = texts[p]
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
        enum_hits[p] = k
    add('enumerator_uses', 'enumerator uses in shared product code', enum_hits)

    # The row headers shape_family.h includes, and their enums with their enumerators (comments dropped).
    row_headers = [mrx6 / 'common' / h for h in re.findall(r'#include "mrx6/common/(\w+\.h)"', header)]
    row_enums = {}
    for h in row_headers:
        body = Uncommented(Read(h))
        for e, members in re.findall(r'enum (?:class |struct )?(\w+)\s*(?::\s*[\w:]+)?\s*\{([^}]*)\}', body):
            row_enums.setdefault(e, set()).update(re.findall(r'(?:^|,)\s*([A-Za-z_]\w*)', members))
    row_use = re.compile(r'(?<![\w])(\w+)::(\w+)')
    row_hits = {}
    for p in shared:
        if p.name == 'shape_family.h' or p in row_headers:
            continue
        text = Uncommented(texts[p])
        aliases = {a: t.split('::')[-1] for a, t in re.findall(r'using (\w+) = (?:mrx6::)?([\w:]+);', text)
                   if t.split('::')[-1] in row_enums}
        k = sum(1 for e, m in row_use.findall(text) if m in row_enums.get(aliases.get(e, e), ()))
        for target in re.findall(r'using enum (?:mrx6::)?(?:\w+::)*(\w+);', text):
            for m in row_enums.get(target, ()):
                k += len(re.findall(r'(?<![:\w.])' + m + r'\b', text))
        row_hits[p] = k
    add('row_header_enumerator_uses', 'row-header enumerator uses in shared product code', row_hits)

    blocks = r'(?:Input_Size|Sizes|Tenkai_Size|Tenkai_Size_CM|Tenkai_Size_M|Print_Size|\w+\.slot)'
    slot = re.compile(r'\b(?:(?:Slot|Marking_Size|Redraw_Slot|Size_Value)\(\s*\d+\s*\)|' + blocks + r'\[\s*\d+\s*\])')
    # A file's own wrappers of the stored sizes: a name bound to a block, and a one-line function or lambda
    # returning a block indexed by its argument.
    bound = re.compile(r'\b(\w+)\s*=\s*' + blocks + r'\s*;')
    returns = re.compile(r'\b(\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(\s*(?:const\s+)?(?:int|int16_t|std::size_t|size_t|auto)\s+\w+\s*\)'
                         r'[^{};]*\{\s*return\s+' + blocks + r'\[')

    def rest_of_block(text, start):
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
    for p in products:
        if not in_family(p):
            continue
        text = texts[p]
        k = len(slot.findall(text))
        for m in bound.finditer(text):
            k += len(re.findall(r'(?<![\w.>:])' + m.group(1) + r'\[\s*\d+\s*\]', rest_of_block(text, m.end())))
        for name in set(returns.findall(text)):
            k += len(re.findall(r'(?<![\w.>:])' + name + r'\(\s*\d+\s*\)', text))
        slot_hits[p] = k
    add('literal_slot_reads', 'literal slot reads in family folders', slot_hits)

    core_named = [p for p in sorted((dev / 'core').glob('*'))
                  if p.is_file() and any(p.name.startswith(s + '_') or p.stem == s for s in stems)]
    add('family_named_core_files', 'family-named files of development/core', {p: 1 for p in core_named})
    prog_tests = [p for p in sorted((mrx6 / 'program').glob('*_test.cpp'))
                  if re.search(r'_(checks?|figures?)_test\.cpp$', p.name)]
    add('family_tests_in_program', 'family check and figure tests in mrx6/program', {p: 1 for p in prog_tests})

    # The item's flow: what the development, the checks and the figures reach for instead of being given.
    include = re.compile(r'^\s*#\s*include\s+"mrx6/(?:entry|forms)/[^"]+"', re.M)
    add('development_includes_of_entry_and_forms',
        'development product includes of mrx6/entry or mrx6/forms headers',
        {p: len(include.findall(texts[p])) for p in products
         if dev in p.parents and (dev / 'bench') not in p.parents})

    def no_parameter_slots(path, skip):
        text = Uncommented(Read(path))
        no_param_aliases = {a for a, params in re.findall(r'using (\w+) = [^;]*?\(\*\)\s*\(([^()]*)\)\s*;', text)
                            if params.strip() in ('', 'void')}
        slots = []
        for struct, body in Struct_Bodies(text).items():
            # The field list alone: the bodies of inline functions and constructors dropped.
            fields = re.sub(r'\)\s*(?:const\s*)?(?::[^{;]*)?\{[^{}]*\}', ');', body)
            for name, params in re.findall(r'\(\*\s*(\w+)\s*\)\s*\(([^()]*)\)\s*(?:=\s*nullptr\s*)?;', fields):
                if params.strip() in ('', 'void') and (struct, name) not in skip:
                    slots.append(f'{struct}::{name}')
            for alias, name in re.findall(r'^\s*(\w+)\s+(\w+)\s*(?:=\s*nullptr\s*)?;', fields, re.M):
                if alias in no_param_aliases and (struct, name) not in skip:
                    slots.append(f'{struct}::{name} ({alias})')
        return slots

    slots = no_parameter_slots(header_path, {('Shape_Family', 'install'), ('Shape_Family', 'reset')})
    add('descriptor_slots_without_parameter', 'descriptor function slots without a parameter',
        {f'{rel(header_path)}: {s}': 1 for s in slots}, by_file=False)
    row_slots = {f'{rel(h)}: {s}': 1 for h in row_headers for s in no_parameter_slots(h, set())}
    add('row_header_slots_without_parameter', 'row-header function slots without a parameter', row_slots,
        by_file=False)

    positional = re.compile(r'(?<![#\w.-])\d+(?![\w.])')
    descriptors = sorted(dev.glob('*/descriptor.cpp')) + sorted((mrx6 / 'shapes').glob('*/rows.h'))
    add('positional_size_strings', 'positional size strings in descriptors',
        {p: sum(1 for a in re.findall(r'\.arguments\s*=\s*((?:"[^"]*"\s*)+)', Uncommented(Read(p)))
                if positional.search(''.join(re.findall(r'"([^"]*)"', a))))
         for p in descriptors})

    call = re.compile(r'(?<![\w:])(?:[\w:<>]+\s+)?Call_Figure(?:_Sizes)?\s*\(')
    # The shape, then the sizes as a list of designated names: `{.W1 = s.W1, ...}`, or none by name.
    named = re.compile(r'[^,()]*(?:\([^()]*\)[^,()]*)*,\s*(?:\{\s*\.\w+\s*=|Figure_Sizes\s*\{\s*\}\s*\))')
    calls = {}
    for p in products:
        text = Uncommented(texts[p])
        # The names the file declares as sizes by name.
        by_name = set(re.findall(r'\b(?:std::optional\s*<\s*Figure_Sizes\s*>|Figure_Sizes)\s*&?\s*(\w+)\s*[;={(]',
                                 text))
        k = 0
        for m in call.finditer(text):
            if m.group(0).split()[0] in ('void', 'bool'):
                continue  # a declaration or definition
            if named.match(text, m.end()):
                continue  # the sizes handed by name
            handed = re.match(r'[^,()]*(?:\([^()]*\)[^,()]*)*,\s*\*?(\w+)\s*[,)]', text[m.end():])
            if handed and handed.group(1) in by_name:
                continue  # a value of sizes by name
            k += 1
        calls[p] = k
    add('call_figure_positional_calls', 'Call_Figure calls with positional lists', calls)

    writes = {}
    for p in products:
        if (mrx6 / 'figures') not in p.parents:
            continue
        lines = set()
        text = Uncommented(texts[p])
        for m in re.finditer(r'(?<![\w.>])Input_Size\s*\[', text):
            end = Closing(text, m.end(), '[', ']')
            if re.match(r'\s*(?:[-+*/%&|^]|<<|>>)?=(?!=)', text[end:]):
                lines.add(text.count('\n', 0, m.start()))
        writes[p] = len(lines)
    add('figure_input_size_writes', 'lines where figures write Input_Size', writes)

    # The development is handed the item (Development_Item) and reads no size of the entry form's block:
    # its product and its tests alike, the job benchmark (bench/, which plays the entry form that the
    # registration reads) left out.
    window = mrx6 / 'development_window'
    entered = re.compile(r'(?<![\w.>])Input_Size\b')
    dev_files = sorted(p for d in (dev, window) if d.is_dir() for p in d.rglob('*')
                       if p.is_file() and p.suffix in ('.cpp', '.h') and (dev / 'bench') not in p.parents)
    add('development_input_size_uses', 'lines of the development and its window using Input_Size',
        {p: len({Uncommented(Read(p)).count('\n', 0, m.start())
                 for m in entered.finditer(Uncommented(Read(p)))}) for p in dev_files})
    # The development's sizes and their centimetre and metre copies are handed to its procedures by the
    # run; the lines still reaching the global block, its copies or its view, comments included (a comment
    # naming one describes code coupled to it).
    block = re.compile(r'(?<![\w.>])(?:mrx6::)?(?:Tenkai_Size(?:_CM|_M)?\b|Tenkai_Sizes\s*\(\s*\))')
    add('development_size_block_uses', "product uses of the development's global size block",
        {p: sum(1 for line in texts[p].splitlines() if block.search(line)) for p in products})
    # The run and its window read the shape of the item they are handed, not the one the entry form shows.
    shown = re.compile(r'(?<![\w.>])(?:mrx6::)?Shape_Name\b')
    add('development_shape_name_lines', 'development and window product lines naming Shape_Name',
        {p: sum(1 for line in texts[p].splitlines() if shown.search(line)) for p in products
         if (dev in p.parents and (dev / 'bench') not in p.parents) or window in p.parents})
    # The hand-over develops the item its rows hold, not the one the entry form shows.
    entry_side = re.compile(r'(?<![\w.>])(?:mrx6::)?(?:Input_F|Target_Form|Input_Form_Name|DataKaku_Load|'
                            r'Item_Of_Entry_Form|Shape_Name)\b')
    add('handover_entry_form_lines', 'hand-over product lines reaching the entry form',
        {p: sum(1 for line in texts[p].splitlines() if entry_side.search(line)) for p in products
         if (mrx6 / 'handover') in p.parents or (dev / 'handover') in p.parents})
    # The run reads the joints and the seam of the item it is handed, not the copies the entry form's
    # combos write.
    joints = re.compile(r'(?<![\w.>])(?:mrx6::)?(?:Tenkai_Setu_Names|Haze_Name)\b')
    add('development_item_copy_lines', "development and window product lines naming the joints' and seam's copies",
        {p: sum(1 for line in texts[p].splitlines() if joints.search(line)) for p in products
         if (dev in p.parents and (dev / 'bench') not in p.parents) or window in p.parents})
    # The window reads the item it shows, not the globals the entry form wrote; storing the user's choice in
    # one is no read.
    entry_names = sorted({n for h in sorted((mrx6 / 'common').glob('entry_*_state.h')) for n in Extern_Names(Read(h))})
    window_reads = {}
    if entry_names:
        named = re.compile(r'(?<![\w.>])(?:mrx6::)?(?:' + '|'.join(map(re.escape, entry_names)) + r')(?!\w)')
        for p in products:
            if window not in p.parents:
                continue
            lines = Uncommented(texts[p]).splitlines()
            window_reads[p] = sum(1 for line in lines if any(Read_At(line, m.end()) for m in named.finditer(line)))
    add('window_entry_global_reads', "development window product lines reading the entry's globals", window_reads)
    # A figure reads the item it is handed; a scale asked outside a figure's run is handed its item too.
    form_block = re.compile(r'(?<![\w.>])(?:mrx6::)?Sizes_Of_Form\s*\(')
    figure_layer = (mrx6 / 'sketch', mrx6 / 'figures')
    add('figure_layer_form_block_reads', "figure-layer product lines reading a form's size block",
        {p: sum(1 for line in Uncommented(texts[p]).splitlines() if form_block.search(line)) for p in products
         if any(d in p.parents for d in figure_layer)})
    reads = {}
    for p in products:
        if (mrx6 / 'entry') in p.parents:
            continue
        lines = set()
        text = Uncommented(texts[p])
        for m in re.finditer(r'(?<![\w.>:])(?:mrx6::)?Input_Size\b', text):
            before = text[text.rfind('\n', 0, m.start()) + 1:m.start()]
            after = text[m.end():]
            if re.search(r'\b(?:extern\s+)?(?:Item_Size|std::array<[^>]*>)\s*$', before):
                continue  # its declaration or definition
            if after.lstrip().startswith('['):
                end = Closing(text, m.end() + len(after) - len(after.lstrip()) + 1, '[', ']')
                if re.match(r'\s*=(?!=)', text[end:]):
                    continue  # an element written
            elif re.match(r'\s*(?:=(?!=)|\.fill\s*\()', after):
                continue  # the whole block written
            lines.add(text.count('\n', 0, m.start()))
        reads[p] = len(lines)
    add('input_size_reads_outside_entry', 'product reads of Input_Size outside mrx6/entry', reads)
    # The common layer is handed the size block it works on: its lines naming the entry forms' block,
    # comments included (a comment naming the block describes code coupled to it).
    common = mrx6 / 'common'
    add('common_input_size_lines', 'mrx6/common product lines naming Input_Size',
        {p: sum(1 for line in texts[p].splitlines() if entered.search(line))
         for p in products if common in p.parents})

    compare = re.compile(r'\bShape_Name\s*(?:==|!=)\s*"|"(?:[^"\\\n]|\\.)*"\s*(?:==|!=)\s*Shape_Name\b')
    add('shape_name_literal_comparisons', 'Shape_Name compared with a literal outside family folders',
        {p: len(compare.findall(Uncommented(texts[p]))) for p in shared})
    # Each comparison that remains stands with its reason: the comment at the end of its line, or the
    # comment lines right above it.
    reasons = []
    for p in shared:
        lines = texts[p].splitlines()
        for i, line in enumerate(lines):
            code, _, comment = line.partition('//')
            for _ in compare.findall(code):
                said = comment.strip()
                if not said:
                    above = []
                    j = i - 1
                    while j >= 0 and lines[j].strip().startswith('//'):
                        above.insert(0, lines[j].strip()[2:].strip())
                        j -= 1
                    said = ' '.join(above)
                reasons.append(f'{rel(p)}:{i + 1}: {said or "(no reason written beside it)"}')
    figures[-1] = figures[-1]._replace(details=tuple(reasons))

    family_tests = [p for d in family_dirs if d.is_dir() for p in sorted(d.rglob('*_test.cpp'))]
    def links_program(p):
        lib = next((root / 'mrx6' / l for l in ('checks', 'figures', 'development') if (root / 'mrx6' / l) in p.parents),
                   None)
        cmake = lib / 'CMakeLists.txt' if lib else None
        if not cmake or not cmake.is_file():
            return False
        text = re.sub(r'#[^\n]*', '', Read(cmake))
        deps = re.search(r'TEST_DEPS((?:\s+[a-z][a-z0-9_]*)*)', text)
        if deps and 'mrx6_program' in deps.group(1).split():
            return True
        return bool(re.search(r'\bPROGRAM_TESTS\b', text)) and re.match(r'program_.*_test\.cpp$', p.name) is not None

    reaching = {p: 1 for p in family_tests
                if re.search(r'#\s*include\s+"mrx6/program/', Read(p)) or links_program(p)}
    through_rows = sum(1 for p in reaching if 'mrx6/program/shape_rows_fixture.h' in Read(p))
    add('family_tests_reaching_program', 'family tests including mrx6/program (linking mrx6_program)', reaching,
        note=f' of {len(family_tests)} family tests, {through_rows} through shape_rows_fixture.h')

    prefixes = collections.defaultdict(set)
    for p in products:
        if p.suffix == '.h':
            for prefix, n in re.findall(r'\b([A-Za-z]\w*?)_S(\d+)[a-z]?\s*=\s*0\b', Uncommented(texts[p])):
                prefixes[prefix].add(n)
    slot_named = [pr for pr, ns in sorted(prefixes.items()) if len(ns) >= 3]
    if slot_named:
        field = re.compile(r'\b(?:' + '|'.join(slot_named) + r')_S\d+\w*')
        add('slot_named_module_fields', 'uses of slot-named module fields (' +
            ', '.join(pr + '_S<n>' for pr in slot_named) + ')',
            {p: len(field.findall(texts[p])) for p in products})
    else:
        add('slot_named_module_fields', 'uses of slot-named module fields', {})

    globals_ = {}
    for d in ('platform', 'formats', 'mrx6', 'nest', 'glimmark', 'dbmend', 'setup', 'apps'):
        for h in sorted((root / d).rglob('*.h')):
            r = h.relative_to(root)
            if not Product(h) or 'testing' in r.parts[:-1] or r.parts[:2] == ('apps', 'e2e'):
                continue
            text = Uncommented(Read(h))
            text = re.sub(r'"(?:[^"\\\n]|\\.)*"', '""', text)
            k = 0
            for decl in re.findall(r'\bextern\s+(?!""|template\b)([^;{}]*);', text):
                prev = None
                while prev != decl:
                    prev, decl = decl, re.sub(r'<[^<>]*>', '', decl)
                decl = re.sub(r'\[[^\]]*\]', '', decl)
                if '(' in decl and not re.search(r'\(\s*\*', decl):
                    continue  # a function
                k += len([part for part in decl.split(',') if part.strip()])
            globals_[h] = k
    add('global_names_in_product_headers', 'global names declared in product headers', globals_)

    # The descriptor's data fields and the structs that hold them.
    bodies = Struct_Bodies(Uncommented(header))
    holders = collections.defaultdict(set)  # struct -> its type name and the members that hold it
    for struct, body in bodies.items():
        for type_name, member in re.findall(r'^\s*(\w+)\s+(\w+)\s*\{\}\s*;', body, re.M):
            if type_name in bodies:
                holders[type_name].update({type_name, member})
    changed = True
    while changed:  # a member holding a struct that another struct holds: the outer names count too
        changed = False
        for struct, names_ in list(holders.items()):
            for outer, outer_names in list(holders.items()):
                if outer in bodies and re.search(r'^\s*' + struct + r'\s+\w+\s*\{\}', bodies[outer], re.M) \
                        and not outer_names <= names_:
                    names_ |= outer_names
                    changed = True
    words = (set(stems) - {'plates', 'straight'}) | {'erubo', 'silencer', 'cap'}
    flags = {}
    for struct, body in bodies.items():
        for decl in re.findall(r'^\s*(?:const\s+)?(?:bool|u?int(?:8|16|32)_t|double)\s*\*?\s+([^;()]*);', body, re.M):
            for part in decl.split(','):
                name = part.split('=')[0].strip()
                parts = name.split('_')
                if re.fullmatch(r'\w+', name) and any('_'.join(parts[i:j]) in words
                                                     for i in range(len(parts)) for j in range(i + 1, len(parts) + 1)):
                    flags[name] = holders.get(struct, set()) if struct != 'Family_Shape' else set()
    flag_reads = collections.Counter()
    flags_read = set()
    for p in shared:
        if p.name == 'shape_family.h':
            continue
        text = Uncommented(texts[p])
        for name, held_by in flags.items():
            if held_by and not any(re.search(r'\b' + h + r'\b', text) for h in held_by):
                continue
            k = len(re.findall(r'(?:\.|->)' + name + r'\b(?!\s*=(?!=))', text))
            if k:
                flag_reads[f'{rel(p)}: {name}'] += k
                flags_read.add(name)
    files_reading = {k.split(': ')[0] for k in flag_reads}
    add('family_named_flags_read_in_shared_files', 'family-named flags read in shared files', dict(flag_reads),
        total=len(flags_read), note=f' ({len(files_reading)} files, {sum(flag_reads.values())} reads)')

    shape_names = set()
    for p in descriptors:
        shape_names.update(re.findall(r'\.name\s*=\s*"([^"]+)"', Read(p)))
    literal = r'"((?:[^"\\\n]|\\.)*)"'
    keyed, kept_lists = {}, []
    for p in shared:
        if (dev / 'bench') in p.parents or (mrx6 / 'program' / 'bench') in p.parents:
            continue
        text = Uncommented(texts[p])
        if not any(n in text for n in shape_names):
            continue
        text = re.sub(r"'(?:[^'\\\n]|\\.)+'", "''", text)  # a brace in a character literal is no list
        kept = Kept_Statements(texts[p], text)

        def left(pos):
            """Whether the list, row or comparison at `pos` stands outside every kept statement."""
            line = text.count('\n', 0, pos)
            return not any(first <= line <= last for first, last, _ in kept)

        k = 0
        stack = []
        for i, ch in enumerate(text):
            if ch == '{':
                stack.append(i)
            elif ch == '}' and stack:
                start = stack.pop() + 1
                entries = [e.strip() for e in Top_Level(text[start:i]).split(',')]
                if sum(1 for e in entries if re.fullmatch(literal, e) and e[1:-1] in shape_names) >= 2 and left(start):
                    k += 1
        if len([m for m in re.finditer(r'\{\s*' + literal + r'\s*,', text)
                if m.group(1) in shape_names and left(m.start())]) >= 2:
            k += 1
        chain = re.compile(r'(?:[\w.\->\[\]]+\s*(?:==|!=)\s*' + literal + r'\s*(?:\|\||&&)\s*)+[\w.\->\[\]]+\s*(?:==|!=)\s*' + literal)
        for m in chain.finditer(text):
            if sum(1 for n in re.findall(literal, m.group(0)) if n in shape_names) >= 2 and left(m.start()):
                k += 1
        keyed[p] = 1 if k else 0
        kept_lists += [f'{rel(p)}:{first + 1}: {reason}' for first, _, reason in kept]
    add('shared_files_keyed_by_shape_names', 'shared files with tables keyed by shape names', keyed,
        note=f' ({len(kept_lists)} statements kept by shape name with their reasons)' if kept_lists else '')
    figures[-1] = figures[-1]._replace(details=tuple(kept_lists))

    vocabulary = mrx6 / 'common' / 'ui_language.h'
    words = sorted(set(re.findall(r'\bWord_\w+', Uncommented(Read(vocabulary))))) if vocabulary.is_file() else []
    below = [mrx6 / d for d in ('checks', 'development', 'development_window', 'figures', 'handover', 'reports',
                                'sketch', 'transfers', 'view3d', 'common')]
    own_words = {'ui_language', 'joint_method_lists', 'msg_catalogue'}
    shows = re.compile(r'\b(?:AddItem|Add_Word)\s*\(|\.(?:Text|Caption)\s*=(?!=)')
    named = re.compile(r'\b(?:' + '|'.join(words) + r')\b') if words else None
    shown_hits = {}
    for p in products:
        if not named or not any(d in p.parents for d in below) or (dev / 'bench') in p.parents:
            continue
        if p.parent == mrx6 / 'common' and p.stem in own_words:
            continue
        shown_hits[p] = sum(1 for line in Uncommented(texts[p]).splitlines()
                            if named.search(line) and not shows.search(line))
    add('shown_word_lines_below_forms', 'lines below the forms naming a shown word', shown_hits)

    readme = root / 'README.md'
    add('readme_words', 'top-level README words',
        {'README.md': len(Read(readme).split()) if readme.is_file() else 0}, by_file=False)
    return figures


def Show(figures, verbose):
    for f in figures:
        files = len(f.files)
        print(f'{f.title}: {f.total}' + (f.note or (f' in {files} files' if f.by_file and f.total != files else '')))
        if verbose:
            for name, v in sorted(f.files.items(), key=lambda x: (-x[1], x[0])):
                print(f'    {v:4d} {name}')
            for line in f.details:
                print(f'      {line}')


def Read_Ceilings(path):
    ceilings, measured = {}, None
    for line in pathlib.Path(path).read_text(encoding='utf-8').splitlines():
        line = line.split('#', 1)[0].strip()
        if not line:
            continue
        key, value = line.split()
        if key == 'measured':
            measured = value
        else:
            ceilings[key] = int(value)
    return ceilings, measured


def Measured_Figures(root, commit):
    """The figures of the tree at `commit` (read through git), or None when git cannot give it."""
    try:
        with tempfile.TemporaryDirectory() as tmp:
            archive = subprocess.run(['git', '-C', str(root), 'archive', commit], capture_output=True, check=True)
            subprocess.run(['tar', '-x', '-C', tmp], input=archive.stdout, capture_output=True, check=True)
            return {f.key: f for f in Count(tmp)}
    except (OSError, subprocess.CalledProcessError):
        return None


def Hold(root, figures, path):
    ceilings, measured = Read_Ceilings(path)
    keys = {f.key for f in figures}
    unknown = sorted(set(ceilings) - keys)
    over = [f for f in figures if f.key in ceilings and f.total > ceilings[f.key]]
    if unknown:
        print(f'{path}: no figure is named {", ".join(unknown)}', file=sys.stderr)
    if not over:
        return 1 if unknown else 0
    before = Measured_Figures(root, measured) if measured else None
    for f in over:
        print(f'{f.key} ({f.title}): {f.total}, above its ceiling {ceilings[f.key]}', file=sys.stderr)
        old = before.get(f.key) if before else None
        if old is not None:
            added = {n: (old.files.get(n, 0), v) for n, v in f.files.items() if v > old.files.get(n, 0)}
            print(f'  added since {measured}:', file=sys.stderr)
            for n, (a, b) in sorted(added.items()):
                print(f'    {n}: {a} -> {b}', file=sys.stderr)
        else:
            print('  the files behind it:', file=sys.stderr)
            for n, v in sorted(f.files.items()):
                print(f'    {n}: {v}', file=sys.stderr)
    return 1


def main(argv):
    args = [a for i, a in enumerate(argv) if not a.startswith('--') and (i == 0 or argv[i - 1] != '--ceilings')]
    root = pathlib.Path(args[0] if args else '.')
    figures = Count(root)
    if '--keys' in argv:
        for f in figures:
            print(f'{f.key} {f.total}')
        return 0
    Show(figures, '--verbose' in argv)
    if '--ceilings' in argv:
        i = argv.index('--ceilings')
        return Hold(root, figures, argv[i + 1])
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
