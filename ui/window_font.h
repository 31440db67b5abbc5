#pragma once

#include <QString>

// The family every window of the program asks for: "MS Sans Serif", the font
// the windows are laid out for, or where it is missing, the installed family
// whose widths come closest to it.
QString WindowFontFamily();
