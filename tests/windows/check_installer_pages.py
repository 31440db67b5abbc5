# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads back from the installer what its pages show: the footer names
Kickora and its version, not the NSIS that made it, and the welcome and
finish pages show the picture the build drew from the icon, not NSIS's.

    check_installer_pages.py INSTALLER VERSION BITMAP NSIS_BITMAP

An NSIS installer is a program followed by its data: a first header
(0xDEADBEEF, "NullsoftInst", then the lengths of the installer's header and
of all its data), and after it, compressed as one LZMA stream (SetCompressor
/SOLID lzma), the installer's header, which holds its pages and texts as
UTF-16, and the files it carries, each after its length in four bytes.
"""
import lzma
import struct
import sys


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def unpacked(installer):
    with open(installer, "rb") as file:
        data = file.read()
    signature = data.find(b"\xef\xbe\xad\xdeNullsoftInst")
    if signature < 4:
        fail(f"{installer} is no NSIS installer")
    stream = signature + 4 + 12 + 4 + 4
    properties, dictionary = struct.unpack_from("<BI", data, stream)
    if properties != 0x5D:
        fail(f"the installer's data is not compressed as one LZMA stream (properties {properties:#x})")
    decompressor = lzma.LZMADecompressor(
        format=lzma.FORMAT_RAW,
        filters=[{"id": lzma.FILTER_LZMA1, "dict_size": dictionary, "lc": 3, "lp": 0, "pb": 2}])
    contents = decompressor.decompress(data[stream + 5:])
    (header_length,) = struct.unpack_from("<I", contents)
    return contents[4:4 + header_length], contents[4 + header_length:]


def text(value):
    """A string of the installer's header, ended by a zero as it is stored."""
    return value.encode("utf-16-le") + b"\0\0"


def main():
    installer, version, bitmap, nsis_bitmap = sys.argv[1:5]
    header, files = unpacked(installer)

    footer = f"Kickora {version}"
    if b"\0\0" + text(footer) not in header:
        fail(f"the footer does not read «{footer}»")
    if "Nullsoft Install System".encode("utf-16-le") in header:
        fail("the footer still names the Nullsoft Install System")
    print(f"The footer reads «{footer}»")

    with open(bitmap, "rb") as file:
        picture = file.read()
    with open(nsis_bitmap, "rb") as file:
        nsis_picture = file.read()
    if struct.pack("<I", len(picture)) + picture not in files:
        fail(f"the welcome and finish pages do not show {bitmap}")
    if nsis_picture in files:
        fail(f"the installer carries NSIS's own picture {nsis_bitmap}")
    print(f"The welcome and finish pages show {bitmap}")


if __name__ == "__main__":
    main()
