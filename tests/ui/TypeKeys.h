// Typing as the user's keyboard sends it, for the window tests.
#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

// Types the text into the widget key by key: an ASCII character as its key, any other as a key
// that brings its text alone (as a keyboard layout or an input method gives it), a character
// outside the Basic Multilingual Plane whole (its two UTF-16 units in one key).
inline void TypeKeys(QWidget* widget, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        const qsizetype units = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, units), Qt::NoModifier);
        i += units - 1;
    }
}
