# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes a zip again so that it holds nothing of who made it where and
when: its members in the order of their names, each dated the given time in
UTC and owned by root, their names, contents, compression and modes as they
were.

    sorted_zip.py ZIP SOURCE_DATE_EPOCH
"""
import os
import struct
import sys
import time
import zipfile


def unix_fields(epoch):
    """The extra fields CPack writes when root runs it: the extended
    timestamp (modification, access and change time) and the owner, user
    and group 0. Run by another user, it writes that user's numbers."""
    timestamp = struct.pack("<HHBIII", 0x5455, 13, 0b111, epoch, epoch, epoch)
    owner = struct.pack("<HHBBIBI", 0x7875, 11, 1, 4, 0, 4, 0)
    return timestamp + owner


def main():
    path, epoch = sys.argv[1], int(sys.argv[2])
    # A zip holds a date and a time without a zone; UTC makes it the same
    # wherever the zip is made.
    date_time = time.gmtime(epoch)[:6]
    with zipfile.ZipFile(path) as source:
        members = [(info, source.read(info)) for info in source.infolist()]
    members.sort(key=lambda member: member[0].filename)
    sorted_path = path + ".sorted"
    with zipfile.ZipFile(sorted_path, "w") as target:
        for info, data in members:
            member = zipfile.ZipInfo(info.filename, date_time)
            member.compress_type = info.compress_type
            member.create_system = info.create_system
            member.external_attr = info.external_attr
            member.extra = unix_fields(epoch)
            target.writestr(member, data)
    os.replace(sorted_path, path)


if __name__ == "__main__":
    main()
