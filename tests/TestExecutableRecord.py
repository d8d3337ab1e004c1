"""What Windows reads from a built executable itself: its version record, its main icon, that it is a program for
the window (korvath-calculator.exe) or for the console (its twin korvath-calculator.com), and that it needs no
library beside it.
    tests/TestExecutableRecord.py PROGRAM window|console <project version> ui/resources/calculator.ico
Needs Debian's python3-pefile, so it runs under /usr/bin/python3."""
import struct
import sys
import unittest

import pefile

PROGRAM, KIND, VERSION, ICON = sys.argv[1:5]
SUBSYSTEMS = {"window": "IMAGE_SUBSYSTEM_WINDOWS_GUI", "console": "IMAGE_SUBSYSTEM_WINDOWS_CUI"}

# The DLLs of Windows itself, on every Windows 10 and 11 (the api-ms-win sets since Windows 8): nothing of Qt, of
# the C++ runtime or of threads.
SYSTEM_LIBRARIES = {
    "advapi32.dll", "authz.dll", "comdlg32.dll", "d3d9.dll", "d3d11.dll", "dwmapi.dll", "dxgi.dll", "gdi32.dll",
    "imm32.dll", "kernel32.dll", "msvcrt.dll", "netapi32.dll", "ole32.dll", "oleaut32.dll", "shcore.dll",
    "shell32.dll", "shlwapi.dll", "user32.dll", "userenv.dll", "uxtheme.dll", "version.dll", "winmm.dll",
    "ws2_32.dll", "wtsapi32.dll", "api-ms-win-core-synch-l1-2-0.dll", "api-ms-win-core-winrt-l1-1-0.dll",
    "api-ms-win-core-winrt-string-l1-1-0.dll",
}


def parts(most, least):
    return "%d.%d.%d.%d" % (most >> 16, most & 0xFFFF, least >> 16, least & 0xFFFF)


def resources(pe, kind):
    """The data of every resource of a kind, by id."""
    found = {}
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id != pefile.RESOURCE_TYPE[kind]:
            continue
        for named in entry.directory.entries:
            for language in named.directory.entries:
                data = language.data.struct
                found[named.id if named.id is not None else str(named.name)] = pe.get_data(data.OffsetToData, data.Size)
    return found


class TestExecutableRecord(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(PROGRAM)

    def test_fixed_part(self):
        fixed = self.pe.VS_FIXEDFILEINFO[0]
        self.assertEqual(parts(fixed.FileVersionMS, fixed.FileVersionLS), VERSION)
        self.assertEqual(parts(fixed.ProductVersionMS, fixed.ProductVersionLS), VERSION)
        self.assertEqual(fixed.FileFlags & fixed.FileFlagsMask, 0x2)  # VS_FF_PRERELEASE
        self.assertEqual(fixed.FileOS, 0x4)  # VOS__WINDOWS32
        self.assertEqual(fixed.FileType, 0x1)  # VFT_APP

    def test_texts_in_every_field(self):
        tables = [table for info in self.pe.FileInfo[0] if info.Key == b"StringFileInfo" for table in info.StringTable]
        self.assertEqual([table.LangID.upper() for table in tables], [b"040904E4"])
        self.assertEqual(tables[0].entries, {
            b"Comments": b"",
            b"FileDescription": b"Korvath Calculator executable",
            b"FileVersion": VERSION.encode(),
            b"InternalName": b"",
            b"ProductName": b"Korvath Calculator",
            # The record's own product-version text, which stays as it is.
            b"ProductVersion": b"1.0.0.0",
        })
        translations = [var.entry for info in self.pe.FileInfo[0] if info.Key == b"VarFileInfo" for var in info.Var]
        self.assertEqual(translations, [{b"Translation": "0x0409 0x04e4"}])  # U.S. English, code page 1252

    def test_main_icon_is_the_calculator(self):
        # An .ico file is a directory of images; the executable holds the same images and a group that lists them.
        with open(ICON, "rb") as file:
            icon = file.read()
        _, _, count = struct.unpack_from("<HHH", icon)
        images = []
        for index in range(count):
            entry = struct.unpack_from("<BBBBHHII", icon, 6 + 16 * index)
            width, height, colours, _, planes, bits, size, offset = entry
            images.append(((width, height, colours, planes, bits, size), icon[offset:offset + size]))

        groups = resources(self.pe, "RT_GROUP_ICON")
        self.assertIn("MAINICON", groups)
        group = groups["MAINICON"]
        _, _, group_count = struct.unpack_from("<HHH", group)
        self.assertEqual(group_count, count)
        stored = resources(self.pe, "RT_ICON")
        for index, (header, data) in enumerate(images):
            entry = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * index)
            width, height, colours, _, planes, bits, size, image_id = entry
            self.assertEqual((width, height, colours, planes, bits, size), header)
            self.assertEqual(stored[image_id], data)

    def test_program_for_the_window_or_the_console(self):
        self.assertEqual(self.pe.OPTIONAL_HEADER.Subsystem, pefile.SUBSYSTEM_TYPE[SUBSYSTEMS[KIND]])
        self.assertEqual(self.pe.FILE_HEADER.Machine, pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"])

    def test_needs_no_library_beside_it(self):
        imported = {entry.dll.decode().lower() for entry in self.pe.DIRECTORY_ENTRY_IMPORT}
        self.assertTrue(imported)
        self.assertLessEqual(imported, SYSTEM_LIBRARIES)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
