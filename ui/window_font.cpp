#include "ui/window_font.h"

#include <QFontDatabase>

#include "ui/font_configuration.h"

// Where MS Sans Serif is missing, the system's stand-in for Arial comes
// closest to its widths; the default sans serif font is so much wider that
// the main window's row labels would run into the fields beside them, and
// the dialogs' texts would need more lines than their given sizes hold.
QString WindowFontFamily()
{
    const QString family = QStringLiteral("MS Sans Serif");
    return QFontDatabase::hasFamily(family) ? family : InstalledStandIn(QStringLiteral("Arial"));
}
