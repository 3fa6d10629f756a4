#include "ui/main/frmCrapTable.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPointer>
#include <QResizeEvent>

#include "core/CoreState.h"
#include "core/GameFile.h"
#include "core/GameState.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/DrawTable.h"
#include "ui/main/TableView.h"
#include "ui/main/frmAbout.h"

namespace {
QPointer<frmCrapTable> TheWindow;
}

frmCrapTable* MainTableWindow()
{
    if (!TheWindow) {
        TheWindow = new frmCrapTable;
        TheWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    return TheWindow;
}

bool MainTableWindowExists() { return !TheWindow.isNull(); }

frmCrapTable::frmCrapTable(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmCrapTable"));
    setWindowTitle(QStringLiteral("Kolvarin"));
    resize(1024, 700);

    // The table area: the drawn table, sized and redrawn 200 ms after every resize.
    auto* tableView = new TableView(this);
    tableView->SetAutoSizeQuery([this] { return mnuAutoSize != nullptr && mnuAutoSize->isChecked(); });
    picLayout = tableView;
    setCentralWidget(picLayout);

    picTools = new QLabel(this);
    picTools->setObjectName(QStringLiteral("picTools"));
    picTools->setFont(QFont(QStringLiteral("Arial")));
    picTools->hide();

    for (int seat = 1; seat <= 8; ++seat) {
        picStatus[seat] = new QWidget(picLayout);
        picStatus[seat]->setObjectName(QStringLiteral("picStatus%1").arg(seat));
        picStatus[seat]->hide();
    }
    CreateMenus();
}

void frmCrapTable::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuExit = file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    QMenu* status = view->addMenu(QStringLiteral("&Status boxes"));
    auto* statusGroup = new QActionGroup(this);
    const char* statusCaptions[5] = {"Align at &top of window", "Align at &bottom of window", "Align at &left side",
                                     "Align at &right side", "Align &near players"};
    for (int k = 0; k < 5; ++k) {
        mnuStatusView[k] = status->addAction(QString::fromLatin1(statusCaptions[k]));
        mnuStatusView[k]->setCheckable(true);
        statusGroup->addAction(mnuStatusView[k]);
        connect(mnuStatusView[k], &QAction::triggered, this, [k] {
            Core.StatusBoxAlignment = 94 + k;
            Game.GameModified = FlagOn;
        });
    }
    mnuAutoSize = view->addAction(QStringLiteral("&Auto-size/center"));
    mnuAutoSize->setCheckable(true);
    connect(mnuAutoSize, &QAction::toggled, this, [](bool ticked) {
        if (!ticked) return;
        AutoSizeTable();
        DrawTable();
    });
    view->addSeparator();
    mnuKeyInBetAmounts = view->addAction(QStringLiteral("&Key-in bet amounts"));
    mnuKeyInBetAmounts->setCheckable(true);
    mnuDisplayBetAmounts = view->addAction(QStringLiteral("D&isplay bets as numbers"));
    mnuDisplayBetAmounts->setCheckable(true);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuAbout = help->addAction(QStringLiteral("&About Kolvarin..."), this, [this] { ShowAboutWindow(this); });
}

void frmCrapTable::CheckStatusView(int alignment)
{
    const int k = alignment - 94;
    if (k >= 0 && k < 5) mnuStatusView[k]->setChecked(true);
}

void frmCrapTable::ReportTableArea()
{
    Table.WindowWidth = static_cast<float>(picLayout->width());
    Table.WindowHeight = static_cast<float>(picLayout->height());
}

void frmCrapTable::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    ReportTableArea();
}

void frmCrapTable::closeEvent(QCloseEvent* event)
{
    // Closing the main window saves the game as the default game.
    SaveDefaultGame();
    event->accept();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) w->close();
}
