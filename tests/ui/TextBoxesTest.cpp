#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "ui/TextBoxes.h"

namespace {
void Type(QLineEdit& box, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &press);
    }
}
} // namespace

TEST(TextBoxes, NumericFilterCanChangeAndGo)
{
    QLineEdit box;
    SetNumericKeyFilter(&box, 2, false);
    Type(box, QStringLiteral("-1a2.345"));
    EXPECT_EQ(box.text(), QStringLiteral("12.34"));
    box.clear();
    SetNumericKeyFilter(&box, 0, true);
    Type(box, QStringLiteral("-7.5"));
    EXPECT_EQ(box.text(), QStringLiteral("-75"));
    box.clear();
    SetNumericKeyFilter(&box, -1, false);
    Type(box, QStringLiteral("x.y"));
    EXPECT_EQ(box.text(), QStringLiteral("x.y"));
}

TEST(TextBoxes, ColourBySign)
{
    QLineEdit box;
    box.setText(QStringLiteral("-5"));
    ColorTextBoxBySign(&box);
    EXPECT_EQ(box.palette().color(QPalette::Text), QColor(255, 0, 0));
    box.setText(QStringLiteral("5"));
    ColorTextBoxBySign(&box);
    EXPECT_EQ(box.palette().color(QPalette::Text), QColor(0, 0, 255));
    box.setText(QStringLiteral("0"));
    ColorTextBoxBySign(&box);
    EXPECT_EQ(box.palette().color(QPalette::Text), QColor(0, 0, 0));
}
