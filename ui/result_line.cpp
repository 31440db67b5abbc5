/*
 * Is a plain label whose constructor also calls InstallAccessibleControls.
 */
#include "ui/result_line.h"

#include "ui/accessible_controls.h"

TResultLine::TResultLine(QWidget* parent) : QLabel(parent) { InstallAccessibleControls(); }
