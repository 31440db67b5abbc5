# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# CPack runs this (CPACK_PRE_BUILD_SCRIPTS) on the folder of files it is
# about to package, so that the package carries nothing of when and by whom
# it was made:
# - every file and folder is dated SOURCE_DATE_EPOCH (package-date.cmake):
#   NSIS stores each file's date in the installer.
# - every folder is rwxr-xr-x. CMake and CPack make them under the umask of
#   whoever runs CPack; files get their modes from install().
execute_process(COMMAND find "${CPACK_TEMPORARY_DIRECTORY}" -type d -exec chmod 0755 {} +
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find "${CPACK_TEMPORARY_DIRECTORY}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
    COMMAND_ERROR_IS_FATAL ANY)
