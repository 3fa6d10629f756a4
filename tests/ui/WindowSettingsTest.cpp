// Every setting a window's control can change survives the default game: each check box,
// option button, units button, list choice, slider and menu check of every window is changed
// through the window, the default game is saved and opened again, and it opens with the same
// value, both in the game and in the control. One table of the windows; their controls are
// found, not listed.
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QPointer>
#include <QWidget>

#include <cctype>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayState.h"
#include "config/ConfigureState.h"
#include "config/pages/ConfigValidation.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/GameFile.h"
#include "game/GameFileFormat.h"
#include "game/StateReset.h"
#include "support/ScriptedMessageBox.h"
#include "table/TableState.h"
#include "support/TempFolder.h"
#include "ui/autobet/frmAutoBet.h"
#include "ui/autobet/frmPermissions.h"
#include "ui/autoplay/frmAutoPlay.h"
#include "ui/autoplay/frmRYON.h"
#include "ui/config/frmConfigure.h"
#include "ui/dicefiles/frmDiceRollFiles.h"
#include "ui/logs/frmEventsLog.h"
#include "ui/logs/frmSessions.h"
#include "ui/main/WindowLayout.h"
#include "ui/main/frmCrapTable.h"
#include "ui/stats/StatsWindows.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A window of the table: how it is opened (or found when open), and the object names of its
// controls that change no setting of the game (with the reason beside each row).
struct SettingsWindow {
    const char* Name;
    std::function<QWidget*()> Open;
    std::set<std::string> NotSettings;
    std::set<std::string> UnitsButtons;   // plain buttons that turn a setting over
};

QWidget* Stats(StatsWindowKind kind) { return ShowStatisticsWindow(kind); }

std::unique_ptr<frmConfigure> dialog;
std::unique_ptr<frmPermissions> permissions;
std::unique_ptr<frmCrapTable> mainWindow;

QWidget* MainWindow()
{
    if (mainWindow == nullptr) {
        mainWindow = std::make_unique<frmCrapTable>();
        mainWindow->resize(1100, 640);
    }
    mainWindow->show();
    return mainWindow.get();
}

// Filled afresh at every opening, as the Auto-Bet window's Options menu opens it.
QWidget* Permissions()
{
    if (permissions == nullptr || !permissions->isVisible()) {
        permissions = std::make_unique<frmPermissions>();
        permissions->show();
    }
    return permissions.get();
}

frmConfigure* ConfigureAt(int tab)
{
    if (dialog == nullptr || !dialog->isVisible() || Configure.ConfigTab != tab) {
        dialog.reset();
        Configure.ConfigTab = tab;
        dialog = std::make_unique<frmConfigure>();
        dialog->show();
    }
    return dialog.get();
}

const std::vector<SettingsWindow>& Windows()
{
    static const std::vector<SettingsWindow> windows = {
        // Flashing the bets lasts while the key is held.
        {"main window", [] { return MainWindow(); }, {"&Flash bets"}, {}},
        {"Summary", [] { return Stats(StatsWindowKind::Summary); }, {}, {}},
        {"Bankroll", [] { return Stats(StatsWindowKind::Bankroll); }, {}, {}},
        {"Roll Totals", [] { return Stats(StatsWindowKind::RollTotals); }, {}, {}},
        {"Roll Frequencies", [] { return Stats(StatsWindowKind::RollFrequencies); }, {}, {}},
        {"Bet Results", [] { return Stats(StatsWindowKind::BetResults); }, {}, {}},
        {"Bet Trends", [] { return Stats(StatsWindowKind::BetTrends); }, {}, {}},
        {"Hands", [] { return Stats(StatsWindowKind::Hands); }, {}, {"cmdUnits"}},
        {"CheckStacks", [] { return Stats(StatsWindowKind::CheckStacks); }, {}, {}},
        {"Events Log", [] { ShowEventsLogWindow(nullptr); return static_cast<QWidget*>(EventsLogWindow()); }, {}, {}},
        // The bar width lives for the run of the program only.
        {"Sessions", [] { ShowSessionsWindow(nullptr); return static_cast<QWidget*>(SessionsWindow()); }, {"&Fine", "&Medium", "&Wide", "&Extra wide"}, {}},
        {"Dice Roll Files", [] { ShowDiceRollFilesWindow(nullptr, false); return static_cast<QWidget*>(DiceRollFilesWindow()); }, {}, {}},
        // The come-out list's selection is what its Yes, No and Default buttons apply to.
        {"Auto-Play", [] { ShowAutoPlayWindow(nullptr, false); return static_cast<QWidget*>(AutoPlayWindow()); }, {"lstWorkOnComeOut"},
         {"cmdMathOperator", "cmdUnits"}},
        {"Auto-Bet", [] { return static_cast<QWidget*>(ShowAutoBetWindow(nullptr, false)); }, {}, {}},
        {"dice pad", [] { ShowDicePad(nullptr); return static_cast<QWidget*>(DicePadWindow()); }, {}, {}},
        {"Auto-Bet Permissions", [] { return Permissions(); }, {}, {}},
        {"Configure: Bets", [] { return static_cast<QWidget*>(ConfigureAt(PageBets)); }, {}, {}},
        {"Configure: Payoffs", [] { return static_cast<QWidget*>(ConfigureAt(PagePayoffs)); }, {}, {}},
        {"Configure: Advantage", [] { return static_cast<QWidget*>(ConfigureAt(PageAdvantage)); }, {}, {}},
        {"Configure: Bankroll", [] { return static_cast<QWidget*>(ConfigureAt(PageBankroll)); }, {}, {}},
        // The list's selection is what its Yes and No buttons apply to.
        {"Configure: Comps", [] { return static_cast<QWidget*>(ConfigureAt(PageComps)); }, {"lstCompBets"}, {}},
        // The roll rate's unit is how the rate is shown, rolls per hour being what is kept.
        {"Configure: Checks/Dice", [] { return static_cast<QWidget*>(ConfigureAt(PageChecksDice)); }, {"cmbRollsPerTime"}, {}},
        // The option buttons of the layout colours choose the colour the page edits.
        {"Configure: Colors", [] { return static_cast<QWidget*>(ConfigureAt(PageColors)); }, {"optTableColors"}, {}},
        {"Configure: Sound", [] { return static_cast<QWidget*>(ConfigureAt(PageSound)); }, {}, {}},
        {"Configure: Misc.", [] { return static_cast<QWidget*>(ConfigureAt(PageMisc)); }, {}, {}},
        {"Configure: Probability", [] { return static_cast<QWidget*>(ConfigureAt(PageProbability)); }, {}, {}},
    };
    return windows;
}

// One control of a window, found again after the game is reopened by its kind and its place
// among the window's controls of that kind.
enum class Kind { Check, Option, Units, Combo, Slider, Spin, List, MenuCheck };

struct Control {
    Kind What;
    int Index;
    std::string Name;
};

// The controls of a kind, in a stable order; the user reaches only those shown and enabled.
template <class T>
std::vector<T*> Visible(QWidget* window)
{
    std::vector<T*> found;
    for (T* w : window->findChildren<T*>()) found.push_back(w);
    return found;
}

bool Reachable(QObject* o, QWidget* window)
{
    if (auto* w = qobject_cast<QWidget*>(o)) return w->isVisibleTo(window) && w->isEnabled();
    if (auto* a = qobject_cast<QAction*>(o)) return a->isEnabled() && a->isVisible();
    return false;
}

std::vector<QAction*> MenuChecks(QWidget* window)
{
    std::vector<QAction*> found;
    for (QAction* a : window->findChildren<QAction*>())
        if (a->isCheckable()) found.push_back(a);
    return found;
}

std::string NameOf(const QObject* o, const char* kind, int index)
{
    const QString name = o->objectName();
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(o)) text = b->text();
    if (auto* a = qobject_cast<const QAction*>(o)) text = a->text();
    return std::string(kind) + " " + std::to_string(index) + " " + name.toStdString() + " \"" + text.toStdString() + "\"";
}

// A control the row names (by object name or text) as changing no setting of the game.
bool IsNotASetting(const SettingsWindow& row, const QObject* o)
{
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(o)) text = b->text();
    if (auto* a = qobject_cast<const QAction*>(o)) text = a->text();
    text = text.section(QLatin1Char('\t'), 0, 0);   // without the shortcut key
    return row.NotSettings.count(o->objectName().toStdString()) != 0 || (!text.isEmpty() && row.NotSettings.count(text.toStdString()) != 0);
}

std::vector<Control> ControlsOf(QWidget* window, const SettingsWindow& row)
{
    std::vector<Control> controls;
    auto add = [&](Kind kind, const auto& list, const char* label) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (IsNotASetting(row, list[i])) continue;
            controls.push_back({kind, static_cast<int>(i), NameOf(list[i], label, static_cast<int>(i))});
        }
    };
    add(Kind::Check, Visible<QCheckBox>(window), "check box");
    add(Kind::Option, Visible<QRadioButton>(window), "option button");
    std::vector<QPushButton*> units;
    for (QPushButton* b : Visible<QPushButton>(window))
        if (b->isCheckable() || row.UnitsButtons.count(b->objectName().toStdString()) != 0) units.push_back(b);
    for (std::size_t i = 0; i < units.size(); ++i)
        controls.push_back({Kind::Units, static_cast<int>(i), NameOf(units[i], "button", static_cast<int>(i))});
    add(Kind::Combo, Visible<QComboBox>(window), "list");
    std::vector<QAbstractSlider*> sliders;
    for (QAbstractSlider* s : Visible<QAbstractSlider>(window))
        if (qobject_cast<QScrollBar*>(s) == nullptr) sliders.push_back(s);
    add(Kind::Slider, sliders, "slider");
    add(Kind::Spin, Visible<QSpinBox>(window), "spin box");
    add(Kind::List, Visible<QListWidget>(window), "list box");
    add(Kind::MenuCheck, MenuChecks(window), "menu check");
    return controls;
}

std::vector<QPushButton*> UnitsOf(QWidget* window, const SettingsWindow& row)
{
    std::vector<QPushButton*> units;
    for (QPushButton* b : Visible<QPushButton>(window))
        if (b->isCheckable() || row.UnitsButtons.count(b->objectName().toStdString()) != 0) units.push_back(b);
    return units;
}

QObject* Find(QWidget* window, const SettingsWindow& row, const Control& c)
{
    auto at = [&](const auto& list) -> QObject* {
        return c.Index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(c.Index)] : nullptr;
    };
    switch (c.What) {
    case Kind::Check: return at(Visible<QCheckBox>(window));
    case Kind::Option: return at(Visible<QRadioButton>(window));
    case Kind::Units: return at(UnitsOf(window, row));
    case Kind::Combo: return at(Visible<QComboBox>(window));
    case Kind::Slider: {
        std::vector<QAbstractSlider*> sliders;
        for (QAbstractSlider* s : Visible<QAbstractSlider>(window))
            if (qobject_cast<QScrollBar*>(s) == nullptr) sliders.push_back(s);
        return at(sliders);
    }
    case Kind::Spin: return at(Visible<QSpinBox>(window));
    case Kind::List: return at(Visible<QListWidget>(window));
    case Kind::MenuCheck: return at(MenuChecks(window));
    }
    return nullptr;
}

// What the control shows, as text, to compare before the save and after the reopening.
std::string StateOf(QObject* o)
{
    if (auto* b = qobject_cast<QPushButton*>(o); b != nullptr && !b->isCheckable()) return b->text().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->isChecked() ? "on" : "off";
    if (auto* c = qobject_cast<QComboBox*>(o)) return std::to_string(c->currentIndex());
    if (auto* s = qobject_cast<QAbstractSlider*>(o)) return std::to_string(s->value());
    if (auto* s = qobject_cast<QSpinBox*>(o)) return std::to_string(s->value());
    if (auto* l = qobject_cast<QListWidget*>(o)) {
        std::string rows;
        for (int i = 0; i < l->count(); ++i) rows += l->item(i)->isSelected() ? '1' : '0';
        return rows;
    }
    if (auto* a = qobject_cast<QAction*>(o)) {
        // A menu sets its checks as it opens: read them as the user sees them.
        for (QObject* m = a->parent(); m != nullptr; m = m->parent())
            if (auto* menu = qobject_cast<QMenu*>(m)) emit menu->aboutToShow();
        return a->isChecked() ? "on" : "off";
    }
    return "?";
}

// Changes the control as the user does; false when it offers no other value.
bool ChangeThroughTheWindow(QObject* o)
{
    if (auto* r = qobject_cast<QRadioButton*>(o)) {
        if (r->isChecked()) return false;   // another option of its group changes it
        QTest::mouseClick(r, Qt::LeftButton);
        return true;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        QTest::mouseClick(b, Qt::LeftButton);
        return true;
    }
    if (auto* c = qobject_cast<QComboBox*>(o)) {
        if (c->count() < 2) return false;
        const int next = (c->currentIndex() + 1) % c->count();
        c->setCurrentIndex(next);
        emit c->activated(next);
        return true;
    }
    if (auto* s = qobject_cast<QAbstractSlider*>(o)) {
        if (s->minimum() == s->maximum()) return false;
        s->triggerAction(s->value() < s->maximum() ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
        return true;
    }
    if (auto* s = qobject_cast<QSpinBox*>(o)) {
        if (s->minimum() == s->maximum()) return false;
        s->stepBy(s->value() < s->maximum() ? 1 : -1);
        return true;
    }
    if (auto* l = qobject_cast<QListWidget*>(o)) {
        if (l->count() == 0) return false;
        QListWidgetItem* item = l->item(l->count() - 1);
        l->scrollToItem(item);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(item).center());
        return true;
    }
    if (auto* a = qobject_cast<QAction*>(o)) {
        a->trigger();
        return true;
    }
    return false;
}

// The game as a save would write it, the main window's menu checks and place included.
Bytes LiveBytes()
{
    auto image = std::make_unique<GameFileImage>();
    CaptureGameImage(*image);
    if (InstalledGameFileHooks().CaptureMainWindow) InstalledGameFileHooks().CaptureMainWindow(image->MainWindow);
    return EncodeGameFile(*image);
}

std::string FirstDifference(const Bytes& a, const Bytes& b)
{
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) return "record " + std::to_string(i / 256 + 1) + " byte " + std::to_string(i % 256);
    return a.size() == b.size() ? "none" : "lengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}

class WindowSettings : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override
    {
        ResetAllState();
        Core.ProgramFolder = Core.DataFolder = Temp.Slashed();
        Core.EventsLogPath = Core.DataFolder + "Events Log.txt";
        Core.NoticeMask = 0;
        saved_ = InstalledGameFileHooks();
        InstallGameFileHooks({});
        InstallWindowLayoutRestore();
        // Two players, so that the player lists have entries to choose.
        Game.PlayerNames[2] = "Ann";
        Game.PlayerNames[5] = "Bo";
        AutoPlay.AutoPlayPlayerMask = 1 << 2;   // the Auto-Play window's settings are open to change
        // A modal box or dialog a control opens is closed, never left waiting.
        closer_.setInterval(20);
        QObject::connect(&closer_, &QTimer::timeout, [] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal != dialog.get() && modal != permissions.get()) modal->close();
        });
        closer_.start();
    }
    void TearDown() override
    {
        closer_.stop();
        dialog.reset();
        permissions.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != mainWindow.get()) w->close();
        mainWindow.reset();
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
        InstallGameFileHooks(saved_);
        ResetAllState();
    }

    TempFolder Temp{"window-settings"};
    ScriptedMessageBox Box;
    GameFileHooks saved_;
    QTimer closer_;
};

TEST_P(WindowSettings, EverySettingAControlChangesSurvivesTheDefaultGame)
{
    const std::string defaultGame = Core.DataFolder + "default.crp";
    // The game starts as a saved game opens, with the main window in its place.
    MainWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return Table.WindowWidth > 0 && Table.TableSize != 0; }));   // the table fitted to the window
    for (int settle = 0; settle < 2; ++settle) {
        ASSERT_TRUE(SaveDefaultGame());
        ASSERT_EQ(OpenGame(defaultGame), -1);
        QApplication::processEvents();
    }
    int tried = 0;
    std::vector<std::string> faults;
    {
        const SettingsWindow& row = Windows()[GetParam()];
        QWidget* window = row.Open();
        ASSERT_NE(window, nullptr) << row.Name;
        QApplication::processEvents();
        const std::vector<Control> controls = ControlsOf(window, row);
        for (const Control& c : controls) {
            const std::string what = std::string(row.Name) + ", " + c.Name;
            window = row.Open();
            QApplication::processEvents();
            QObject* control = Find(window, row, c);
            if (control == nullptr || !Reachable(control, window)) continue;
            auto before = std::make_unique<GameFileImage>();
            CaptureGameImage(*before);
            const Bytes unchanged = LiveBytes();
            const std::string was = StateOf(control);
            const QPointer<QObject> changing(control);
            if (!ChangeThroughTheWindow(control)) continue;
            QApplication::processEvents();
            if (changing.isNull()) continue;   // the change rebuilt the window's controls
            const std::string shown = StateOf(control);
            if (shown == was) continue;   // an option already chosen
            ++tried;
            // The window closes before the game is saved, keeping its place and options; the
            // main window stays.
            const QPointer<QWidget> closing(window);
            if (window != mainWindow.get()) window->close();
            QApplication::processEvents();   // a window deleted on closing is closed
            if (!closing.isNull() && closing != mainWindow.get() && closing->isVisible()) {
                faults.push_back(what + ": the window does not close (" + (Box.Shown.empty() ? std::string() : Box.Shown.back().Text) + ")");
                continue;
            }
            const Bytes changed = LiveBytes();
            if (changed == unchanged) {
                faults.push_back(what + ": the change is kept nowhere in the game file (it shows " + shown + ")");
                continue;
            }
            Box.Shown.clear();
            ASSERT_TRUE(SaveDefaultGame()) << what;
            CommitGameImage(*before);   // the old value live again: only the file brings the new one
            ASSERT_EQ(OpenGame(defaultGame), -1) << what << ": " << Game.LastErrorText;
            QApplication::processEvents();
            for (const ShownMessage& m : Box.Shown) faults.push_back(what + ": opening told \"" + m.Text + "\"");
            const Bytes reopened = LiveBytes();
            if (reopened != changed) {
                const std::string at = FirstDifference(changed, reopened);
                std::size_t i = 0;
                while (i < changed.size() && i < reopened.size() && changed[i] == reopened[i]) ++i;
                i -= i % 4;
                std::int32_t a = 0, b = 0;   // the four bytes about the difference, as a Long
                if (i + 4 <= changed.size() && i + 4 <= reopened.size()) {
                    std::memcpy(&a, changed.data() + i, 4);
                    std::memcpy(&b, reopened.data() + i, 4);
                }
                faults.push_back(what + ": the game opens differently, first at " + at + " (" + std::to_string(a) + " saved, " +
                                 std::to_string(b) + " opened)");
            }
            window = row.Open();
            QApplication::processEvents();
            QObject* again = Find(window, row, c);
            if (again == nullptr) {
                faults.push_back(what + ": gone after the reopening");
                continue;
            }
            if (StateOf(again) != shown) faults.push_back(what + ": shows " + StateOf(again) + " after the reopening, " + shown + " before");
        }
    }
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
    EXPECT_GT(tried, 0) << "no setting of the window was changed";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowSettings, ::testing::Range<std::size_t>(0, Windows().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             std::string name;
                             for (char c : std::string(Windows()[info.param].Name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
