#!/usr/bin/env python3
"""Reads a built 32-bit Tarvelo340_1.dll and checks what the host relies on: its export table (the four
exports of every top-level type the type list marks built, and nothing of the kind for the others, the
classes exported whole), what it imports, its "CONTENT" resource and its version block.

    check_dll.py DLL TYPE_LIST

TYPE_LIST is library/frame/top_level_types.def. Prints what it checked; exits 1 on the first differences.
Only the standard library: CI runs it on a clean machine."""
import re
import struct
import sys

CONTENT = (b'<?xml version="1.0" encoding="UTF-8"?>\r\n'
           b'<XJVExpDLLRscContent>\r\n'
           b'  </Model>\r\n'
           b'</XJVExpDLLRscContent>\r\n')
UK_ENGLISH = 2057
STRINGS = {
    'FileDescription': 'Tarvelo340_1', 'FileVersion': '34, 0, 0, 106', 'InternalName': 'Tarvelo340_1',
    'OriginalFilename': 'Tarvelo340_1.dll', 'ProductName': 'Tarvelo340_1', 'ProductVersion': '34, 0, 0, 0',
    'LegalTrademarks': '', 'PrivateBuild': '', 'SpecialBuild': '',
}
# The host's two libraries, the C runtime and the system's own.
ALLOWED_IMPORTS = {'xjvexp.dll', 'ostrilib340_1.dll', 'msvcrt.dll', 'kernel32.dll'}


class Image:
    def __init__(self, data):
        self.data = data
        if data[:2] != b'MZ':
            raise ValueError('not an executable image')
        pe = struct.unpack_from('<I', data, 0x3C)[0]
        if data[pe:pe + 4] != b'PE\0\0':
            raise ValueError('no PE signature')
        self.machine, sections, _, _, _, optional_size, self.characteristics = struct.unpack_from(
            '<HHIIIHH', data, pe + 4)
        optional = pe + 24
        self.magic = struct.unpack_from('<H', data, optional)[0]
        self.entry = struct.unpack_from('<I', data, optional + 16)[0]
        directories = optional + (96 if self.magic == 0x10B else 112)
        count = struct.unpack_from('<I', data, directories - 4)[0]
        self.directories = [struct.unpack_from('<II', data, directories + 8 * i) for i in range(count)]
        self.sections = []
        table = optional + optional_size
        for i in range(sections):
            name, vsize, rva, rawsize, rawptr = struct.unpack_from('<8sIIII', data, table + 40 * i)
            flags = struct.unpack_from('<I', data, table + 40 * i + 36)[0]
            self.sections.append((name.rstrip(b'\0').decode(), rva, max(vsize, rawsize), rawptr, flags))

    def section(self, rva):
        for s in self.sections:
            if s[1] <= rva < s[1] + s[2]:
                return s
        raise ValueError('address %#x is in no section' % rva)

    def offset(self, rva):
        s = self.section(rva)
        return s[3] + rva - s[1]

    def bytes(self, rva, n):
        o = self.offset(rva)
        return self.data[o:o + n]

    def text(self, rva):
        o = self.offset(rva)
        return self.data[o:self.data.index(b'\0', o)].decode()

    def exports(self):
        rva, _ = self.directories[0]
        if rva == 0:
            return None, {}
        (_, _, _, _, name, _, functions, names, function_table, name_table,
         ordinal_table) = struct.unpack_from('<IIHHIIIIIII', self.data, self.offset(rva))
        table = {}
        for i in range(names):
            export = self.text(struct.unpack_from('<I', self.data, self.offset(name_table) + 4 * i)[0])
            ordinal = struct.unpack_from('<H', self.data, self.offset(ordinal_table) + 2 * i)[0]
            table[export] = struct.unpack_from('<I', self.data, self.offset(function_table) + 4 * ordinal)[0]
        return self.text(name), table

    def imports(self):
        rva, _ = self.directories[1]
        found = {}
        if rva == 0:
            return found
        while True:
            lookup, _, _, name, thunks = struct.unpack_from('<IIIII', self.data, self.offset(rva))
            if name == 0:
                return found
            functions = []
            entry = lookup or thunks
            while True:
                value = struct.unpack_from('<I', self.data, self.offset(entry))[0]
                if value == 0:
                    break
                if not value & 0x80000000:
                    functions.append(self.text(value + 2))
                entry += 4
            found[self.text(name)] = functions
            rva += 20

    def resources(self):
        """{(type, name, language): bytes}, a name being a string or a number."""
        base, _ = self.directories[2]
        found = {}
        if base == 0:
            return found

        def label(entry):
            if entry & 0x80000000:
                o = self.offset(base + (entry & 0x7FFFFFFF))
                n = struct.unpack_from('<H', self.data, o)[0]
                return self.data[o + 2:o + 2 + 2 * n].decode('utf-16-le')
            return entry

        def walk(rva, path):
            o = self.offset(rva)
            named, numbered = struct.unpack_from('<HH', self.data, o + 12)
            for i in range(named + numbered):
                key, target = struct.unpack_from('<II', self.data, o + 16 + 8 * i)
                if target & 0x80000000:
                    walk(base + (target & 0x7FFFFFFF), path + [label(key)])
                else:
                    data, size = struct.unpack_from('<II', self.data, self.offset(base + target))
                    found[tuple(path + [label(key)])] = self.bytes(data, size)

        walk(base, [])
        return found


def version_node(block, o=0):
    """One node of a version resource: (key, value, children)."""
    length, value_length, kind = struct.unpack_from('<HHH', block, o)
    end = o + length
    key_end = o + 6
    while block[key_end:key_end + 2] != b'\0\0':
        key_end += 2
    key = block[o + 6:key_end].decode('utf-16-le')
    p = (key_end + 2 + 3) & ~3
    size = value_length * 2 if kind == 1 else value_length
    value = block[p:p + size]
    if kind == 1:
        value = value.decode('utf-16-le').rstrip('\0')
    p = (p + size + 3) & ~3
    children = []
    while p < end:
        child = version_node(block, p)
        children.append(child)
        p = (p + struct.unpack_from('<H', block, p)[0] + 3) & ~3
    return key, value, children


def main(dll, type_list):
    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)

    image = Image(open(dll, 'rb').read())
    check(image.machine == 0x14C and image.magic == 0x10B, '32-bit x86 image (machine %#x)' % image.machine)
    check(image.characteristics & 0x2000, 'a DLL')
    check(image.entry != 0, 'a load entry')

    rows = re.findall(r'^ZQ_TOP_LEVEL_TYPE\((\w+), (\w+)\)', open(type_list).read(), re.M)
    check(len(rows) == 78, '78 top-level types listed, found %d' % len(rows))
    built = {name for name, _ in rows}
    name, exports = image.exports()
    check(name == 'Tarvelo340_1.dll', 'export table names "Tarvelo340_1.dll", not %r' % name)

    def executable(rva):
        return image.section(rva)[4] & 0x20000000

    for type_name in sorted(built):
        for function in (type_name + 'Factory', type_name + 'PropertyInfo'):
            check(function in exports and executable(exports[function]), 'function %s exported' % function)
        compatibility = exports.get('_Compatibility' + type_name)
        jac_data = exports.get('_JacData' + type_name)
        if compatibility is None or jac_data is None:
            check(False, 'data _Compatibility%s and _JacData%s exported' % (type_name, type_name))
            continue
        check(not executable(compatibility), '_Compatibility%s is data' % type_name)
        check(compatibility % 8 == 0, '_Compatibility%s aligned on 8 bytes' % type_name)
        check(struct.unpack('<ii', image.bytes(compatibility, 8)) == (6, 0), '_Compatibility%s holds 6, 0' % type_name)
        check(jac_data == compatibility + 8, '_JacData%s follows its compatibility block' % type_name)
        check(len(image.bytes(jac_data, 220)) == 220, '_JacData%s holds 220 bytes' % type_name)
        vtable = '_ZTV%dZQ_%s' % (len(type_name) + 3, type_name)
        check(vtable in exports, 'class ZQ_%s exported whole (its virtual table %s)' % (type_name, vtable))
    per_type = re.compile(r'^(?:(\w+)(?:Factory|PropertyInfo)|_(?:Compatibility|JacData)(\w+))$')
    for export in exports:
        m = per_type.match(export)
        if m and (m.group(1) or m.group(2)) not in built and not export.startswith('_Z'):
            check(False, '%s belongs to no built top-level type' % export)
    check(not any('@' in e for e in exports), 'no stdcall-decorated names')
    # The runtime linked into each DLL stays its own: exported, its names clash in a program linking two DLLs.
    runtime = sorted(e for e in exports if re.match(r'_?(pthread|sched|__mingw|mingw|_gcc|__gcc)', e))
    check(not runtime, 'nothing of the runtime exported: %s' % ', '.join(runtime[:5]))

    imports = image.imports()
    check({d.lower() for d in imports} <= ALLOWED_IMPORTS, 'imports only %s: %s' % (
        sorted(ALLOWED_IMPORTS), sorted(imports)))
    kernel = next((f for d, f in imports.items() if d.lower() == 'kernel32.dll'), [])
    check('DisableThreadLibraryCalls' in kernel, 'DisableThreadLibraryCalls imported')

    resources = image.resources()
    check(resources.get(('CONTENT', 'XML', UK_ENGLISH)) == CONTENT,
          'resource CONTENT/XML, UK English, the 99-byte text: %r' % resources.get(('CONTENT', 'XML', UK_ENGLISH)))
    version = resources.get((16, 1, UK_ENGLISH))
    check(version is not None, 'a version block in UK English')
    if version is not None:
        key, fixed, children = version_node(version)
        check(key == 'VS_VERSION_INFO', 'version block key')
        (signature, _, file_ms, file_ls, product_ms, product_ls, mask, flags, os, kind,
         _) = struct.unpack_from('<11I', fixed)
        check(signature == 0xFEEF04BD, 'fixed version part')
        check((file_ms, file_ls) == (34 << 16, 106), 'file version 34.0.0.106')
        check((product_ms, product_ls) == (34 << 16, 0), 'product version 34.0.0.0')
        check((mask, flags) == (0x3F, 0), 'file flags mask 0x3F, flags 0')
        check((os, kind) == (0x40004, 2), '32-bit Windows NT, dynamic-link library')
        parts = {k: c for k, _, c in children}
        tables = parts.get('StringFileInfo', [])
        check([k for k, _, _ in tables] == ['080904B0'], 'one string table, 0809 04B0')
        strings = {k: v for _, _, c in tables for k, v, _ in c}
        check(strings == STRINGS, 'version strings: %r' % strings)
        translation = [v for k, v, _ in parts.get('VarFileInfo', []) if k == 'Translation']
        check(translation == [struct.pack('<HH', 0x0809, 1200)], 'translation 0x0809, 1200')

    for f in failures:
        print('check_dll: FAILED: ' + f)
    print('check_dll: %s: %d built types of 78, %d exports, imports %s' % (
        dll, len(built), len(exports), ', '.join(sorted(imports))))
    return 1 if failures else 0


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
