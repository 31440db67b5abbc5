# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the Windows test script. Wine's menu builder writes entries for
# the host's desktop when a Windows program installs shortcuts or file types;
# the Windows tests must add none. `record_host_menus` notes what is there
# now, `check_host_menus` fails, naming each path, when something was added
# since. A folder that does not exist (as on a new machine) holds nothing.

# Menu entries, menu folders, the menus that list them, and file types.
host_menu_folders() {
    local data_home=${XDG_DATA_HOME:-$HOME/.local/share}
    local config_home=${XDG_CONFIG_HOME:-$HOME/.config}
    printf '%s\n' "$data_home/applications" "$data_home/desktop-directories" "$config_home/menus" \
        "$data_home/mime/packages"
}

desktop_menus() {
    local folder
    host_menu_folders | while IFS= read -r folder; do
        [[ ! -d $folder ]] || find "$folder"
    done | sort
}

record_host_menus() {
    host_menus_before=$(desktop_menus)
}

check_host_menus() {
    local added
    added=$(comm -13 <(echo "$host_menus_before") <(desktop_menus))
    if [[ -n $added ]]; then
        echo "The Windows tests added to the host's desktop menus:" >&2
        echo "$added" >&2
        return 1
    fi
    echo "Nothing added to the host's desktop menus under:"
    host_menu_folders
}
