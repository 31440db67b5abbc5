#include "ui/window_font.h"

#include <QFontDatabase>

#include "ui/font_configuration.h"

// Where MS Sans Serif is missing, a family of Arial's widths comes closest to
// it; the default sans serif font is so much wider that the main window's row
// labels would run into the fields beside them, and the dialogs' texts would
// need more lines than their given sizes hold.
QString WindowFontFamily()
{
    QString designed = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::hasFamily(designed)) return designed;
#ifdef Q_OS_WIN
    // Windows has it. Wine lists neither it nor Arial, and draws a missing
    // family in the first font it lists, a wide one; it does list the host's
    // fonts, among them Liberation Sans, made to Arial's widths.
    for (const QString& family : {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")})
        if (QFontDatabase::hasFamily(family)) return family;
    return designed;
#else
    // The desktop's stand-in for Arial.
    return InstalledStandIn(QStringLiteral("Arial"));
#endif
}
