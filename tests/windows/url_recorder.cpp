// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// Stands in for the browser in the shell-link test: writes the address it is
// asked to open into the file named first.
//   url_recorder RECORD_FILE ADDRESS

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) return 2;
    std::FILE* record = std::fopen(argv[1], "w");
    if (!record) return 1;
    const bool written = std::fputs(argv[2], record) >= 0;
    return std::fclose(record) == 0 && written ? 0 : 1;
}
