#pragma once

// Finds a window's control by its object name. The controls a window looks
// up are part of its form: when an edit of the form drops or renames one, the
// program stops at once and names it, in every build type (a Q_ASSERT would
// be compiled out of the release builds and leave a null pointer behind).

#include <QObject>
#include <QString>

template <class T>
T* FindControl(const QObject& window, const QString& name)
{
    T* control = window.findChild<T*>(name);
    if (!control) {
        qFatal("%s has no %s named %s", window.metaObject()->className(), T::staticMetaObject.className(),
               qUtf8Printable(name));
    }
    return control;
}
