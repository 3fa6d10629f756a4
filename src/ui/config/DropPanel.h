// The drop-down panels of the Configure dialog's pages (vigorish, working on the come-out
// roll): a header strip with a centred caption and a down arrow, expanding in place over the
// controls below it. The panel and every control in it share one tag text; the page collapses
// the panel when the focus moves to a control of another tag.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;

class DropPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int ArrowWidth = 18;
    static constexpr int HeaderHeight = 24;     // the arrow picture's height: the collapsed height

    DropPanel(QWidget* parent, const QString& caption, const QString& tag);

    bool Expanded() const { return height() > HeaderHeight; }
    QString Tag() const { return tag_; }
    QLabel* Caption() const { return caption_; }
    // Gives a child control the panel's tag.
    void Adopt(QWidget* child);
    // Whether a widget carries this panel's tag.
    bool Owns(const QWidget* widget) const;

    // A press on the header or its caption or arrow, Space, Enter, Alt+Down or Alt+Up on the
    // focused panel (y in panel pixels); the page decides what it does.
    std::function<void(int y)> Pressed;
    // The panel got the focus.
    std::function<void()> FocusGained;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString tag_;
    QLabel* caption_;
    QWidget* arrow_;
};

// The property that carries a control's tag text.
inline constexpr const char* TagProperty = "kolvarinTag";
