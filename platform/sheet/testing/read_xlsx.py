#!/usr/bin/python3
# Reads a workbook with openpyxl, independently of the C++ layer, and writes what a test checks as
# "key=value" lines into a text file:
#   sheets=<name>,<name>...           active=<name>
#   <sheet>!<cell>.value=<value>      <sheet>!<cell>.format=<number format>
#   <sheet>!<cell>.size=<font size>   <sheet>!<cell>.bold=1   <sheet>!<cell>.halign=<alignment>
#   <sheet>!<cell>.quote=1            <sheet>.merges=<sorted ranges>
#   <sheet>.height.<row>=<points>     <sheet>.width.<column>=<width>
#   <sheet>.pictures=<top-left cells> <sheet>.activecell=<cell>
# A formula reads as its text ("=SUM(B1:B3)").
# Usage: read_xlsx.py <workbook> <output file>
# Also: read_xlsx.py --png <file> <width> <height> writes a plain PNG of that size;
#       read_xlsx.py --template <file> writes the template workbook of the tests (below).
import sys
import zipfile
import zlib
import struct
import posixpath
import xml.etree.ElementTree as ET


def write_png(path, width, height):
    raw = b''.join(b'\x00' + b'\xff\x00\x00' * width for _ in range(height))
    def chunk(kind, data):
        c = struct.pack('>I', len(data)) + kind + data
        return c + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b'')
    open(path, 'wb').write(png)


def text(v):
    if v is None:
        return ''
    if isinstance(v, bool):
        return 'TRUE' if v else 'FALSE'
    if isinstance(v, float) and v.is_integer():
        return str(int(v))
    return str(v)


def col_letters(n):
    s = ''
    while n > 0:
        n, r = divmod(n - 1, 26)
        s = chr(65 + r) + s
    return s


# Picture anchors read from the package itself: openpyxl keeps pictures only with PIL installed.
def pictures(path):
    ns = {'m': 'http://schemas.openxmlformats.org/spreadsheetml/2006/main',
          'r': 'http://schemas.openxmlformats.org/officeDocument/2006/relationships',
          'x': 'http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing',
          'p': 'http://schemas.openxmlformats.org/package/2006/relationships'}
    out = {}
    z = zipfile.ZipFile(path)
    names = set(z.namelist())

    def rels_of(part):
        d, f = posixpath.split(part)
        rp = posixpath.join(d, '_rels', f + '.rels')
        if rp not in names:
            return {}
        res = {}
        for r in ET.fromstring(z.read(rp)).findall('p:Relationship', ns):
            t = r.get('Target')
            res[r.get('Id')] = t[1:] if t.startswith('/') else posixpath.normpath(posixpath.join(d, t))
        return res

    wb_rels = rels_of('xl/workbook.xml')
    wb = ET.fromstring(z.read('xl/workbook.xml'))
    for s in wb.find('m:sheets', ns):
        part = wb_rels[s.get('{%s}id' % ns['r'])]
        root = ET.fromstring(z.read(part))
        cells = []
        d = root.find('m:drawing', ns)
        if d is not None:
            drawing = rels_of(part)[d.get('{%s}id' % ns['r'])]
            for a in ET.fromstring(z.read(drawing)):
                f = a.find('x:from', ns)
                if f is None:
                    continue
                col = int(f.find('x:col', ns).text)
                row = int(f.find('x:row', ns).text)
                cells.append(col_letters(col + 1) + str(row + 1))
        out[s.get('name')] = ','.join(cells)
    return out


# A template written by openpyxl, not by the layer under test: sheet "雛形" with a header block (rows
# 1-4) and a body block (rows 5-9), sheet "式" whose row 2 holds a formula, and sheet "別紙".
def write_template(path):
    import openpyxl
    from openpyxl.styles import Font, Alignment
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = '雛形'
    ws['A1'] = '見出し'
    ws['A1'].font = Font(size=14, bold=True)
    ws['A1'].alignment = Alignment(horizontal='center')
    ws.merge_cells('A1:D1')
    ws.row_dimensions[1].height = 30
    ws['A3'] = '現場名'
    for r in range(5, 10):
        ws.cell(row=r, column=1, value='行%d' % r)
        b = ws.cell(row=r, column=2, value=r)
        b.number_format = '0 "個"'
    ws.row_dimensions[7].height = 20
    ws.merge_cells('C6:D6')
    ws['C6'] = '結合'
    ws.column_dimensions['B'].width = 20
    ws.print_area = 'A1:D9'
    f = wb.create_sheet('式')
    f['A1'] = 3
    f['A2'] = 4
    f['B2'] = '=A2*2'
    o = wb.create_sheet('別紙')
    o['A1'] = '残す'
    wb.save(path)


def main():
    if sys.argv[1] == '--png':
        write_png(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]))
        return
    if sys.argv[1] == '--template':
        write_template(sys.argv[2])
        return
    import openpyxl
    path, out_path = sys.argv[1], sys.argv[2]
    wb = openpyxl.load_workbook(path)
    lines = ['sheets=' + ','.join(wb.sheetnames), 'active=' + wb.active.title]
    pics = pictures(path)
    for ws in wb.worksheets:
        n = ws.title
        for row in ws.iter_rows():
            for c in row:
                if c.value is not None:
                    lines.append('%s!%s.value=%s' % (n, c.coordinate, text(c.value)))
                if c.has_style:
                    if c.number_format != 'General':
                        lines.append('%s!%s.format=%s' % (n, c.coordinate, c.number_format))
                    if c.font is not None and c.font.sz is not None:
                        lines.append('%s!%s.size=%s' % (n, c.coordinate, text(float(c.font.sz))))
                    if c.font is not None and c.font.b:
                        lines.append('%s!%s.bold=1' % (n, c.coordinate))
                    if c.alignment is not None and c.alignment.horizontal:
                        lines.append('%s!%s.halign=%s' % (n, c.coordinate, c.alignment.horizontal))
                    if c.quotePrefix:
                        lines.append('%s!%s.quote=1' % (n, c.coordinate))
        lines.append('%s.merges=%s' % (n, ','.join(sorted(str(r) for r in ws.merged_cells.ranges))))
        for r, dim in sorted(ws.row_dimensions.items()):
            if dim.height is not None:
                lines.append('%s.height.%d=%s' % (n, r, text(float(dim.height))))
        for k, dim in sorted(ws.column_dimensions.items()):
            if dim.width is not None and dim.customWidth:
                lines.append('%s.width.%s=%s' % (n, k, text(float(dim.width))))
        lines.append('%s.pictures=%s' % (n, pics.get(n, '')))
        sel = ws.sheet_view.selection
        if sel and sel[0].activeCell:
            lines.append('%s.activecell=%s' % (n, sel[0].activeCell))
    open(out_path, 'w', encoding='utf-8').write('\n'.join(lines) + '\n')


main()
