#include "ui/QtPlatform.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <vector>

#ifdef KOLVARIN_HAVE_QTMULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#endif

#include "core/Amounts.h"
#include "core/CodePage.h"
#include "core/CoreState.h"
#include "core/MessageBox.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/canvas/Canvas.h"
#include "platform/qt/QtPrintDevice.h"
#include "ui/ModalWait.h"
#include "ui/TextBoxes.h"
#include "ui/main/SystemEnd.h"

QString ToQt(const std::string& text)
{
    QString q = QString::fromStdString(TextFromFileBytes(text));
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return q;
}

std::string FromQt(const QString& text) { return text.toStdString(); }

namespace {

// A date or time pattern of the locale with each run of one unquoted letter handed to `field`,
// which gives the run's replacement, or a null text to drop the run with what stood only for
// it: the brackets around it ("(t)", "[t]"); for a run that leads the pattern, what joins it to
// the next field up to the last blank or comma ("dddd, 'den' d." gives "d."); for one that ends
// it, whatever follows it and what stands before it from the last comma after the field before
// ("HH:mm:ss, t", "d, dddd 'gaz'"; "yyyy, 'de' dddd" gives "yyyy", "d 'd'., dddd" keeps "d 'd'."),
// without a comma the blanks and hyphens before it; for one between fields, the blanks and
// commas before it. Quoted text is kept as it stands.
QString RewriteFields(const QString& pattern, const std::function<QString(const QString& run)>& field)
{
    // The pattern in pieces: a run of one field letter (Qt's are ASCII; other letters stand for
    // themselves), a quoted text, or one other character.
    struct Piece {
        QString Text;
        bool Field = false;
        bool Dropped = false;
    };
    std::vector<Piece> pieces;
    for (qsizetype i = 0; i < pattern.size();) {
        qsizetype end = i + 1;
        const QChar c = pattern[i];
        const bool field = c.isLetter() && c.unicode() < 0x80;
        if (c == QLatin1Char('\'')) {
            while (end < pattern.size() && pattern[end] != QLatin1Char('\'')) ++end;
            end = std::min(end + 1, pattern.size());
        } else if (field) {
            while (end < pattern.size() && pattern[end] == c) ++end;
        }
        pieces.push_back({pattern.mid(i, end - i), field, false});
        i = end;
    }
    const auto isComma = [](const Piece& p) {
        if (p.Field || p.Text.size() != 1) return false;
        const QChar c = p.Text[0];
        // 0x060C and 0x1363: the Arabic and the Ethiopic comma.
        return c == QLatin1Char(',') || c == QChar(0x060C) || c == QChar(0x1363);
    };
    const auto isJoin = [&](const Piece& p) {
        return isComma(p) || (!p.Field && p.Text.size() == 1 && (p.Text[0].isSpace() || p.Text[0] == QLatin1Char('-')));
    };
    const auto closing = [](const Piece& p) -> QString {
        if (p.Field || p.Text.size() != 1) return {};
        const char16_t c = p.Text[0].unicode();
        return c == u'(' ? QStringLiteral(")") : c == u'[' ? QStringLiteral("]") : c == u'\xFF08' ? QStringLiteral("\xFF09") : QString();
    };
    const auto count = static_cast<std::ptrdiff_t>(pieces.size());
    const auto at = [&](std::ptrdiff_t j) -> Piece& { return pieces[static_cast<std::size_t>(j)]; };
    const auto keptFieldIn = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
        for (std::ptrdiff_t j = from; j < to; ++j)
            if (at(j).Field && !at(j).Dropped) return true;
        return false;
    };
    for (std::ptrdiff_t k = 0; k < count; ++k) {
        if (!at(k).Field) continue;
        at(k).Text = field(at(k).Text);
        if (!at(k).Text.isNull()) continue;
        at(k).Dropped = true;
        std::ptrdiff_t before = k - 1, after = k + 1;
        if (before >= 0 && after < count && !closing(at(before)).isEmpty() && at(after).Text == closing(at(before))) {
            at(before--).Dropped = true;
            at(after++).Dropped = true;
        }
        if (!keptFieldIn(0, k)) {
            // Up to the last blank or comma before the next field (what touches that field is its own).
            std::ptrdiff_t next = after, lastJoin = -1;
            for (; next < count && !at(next).Field; ++next)
                if (isJoin(at(next))) lastJoin = next;
            for (const std::ptrdiff_t end = lastJoin >= 0 ? lastJoin + 1 : next; after < end; ++after) at(after).Dropped = true;
            continue;
        }
        if (!keptFieldIn(after, count)) {
            // From the last comma after the field before it, else from its blanks: what follows
            // that comma joins this run alone ("yyyy, 'de' dddd"), what precedes it is the
            // field's own ("d 'd'., dddd").
            std::ptrdiff_t from = before;
            while (from >= 0 && !at(from).Field && !isComma(at(from))) --from;
            if (from >= 0 && !at(from).Field)
                for (; before >= from; --before) at(before).Dropped = true;
            for (; after < count; ++after) at(after).Dropped = true;
        }
        for (; before >= 0 && isJoin(at(before)); --before) at(before).Dropped = true;
    }
    QString out;
    for (const Piece& piece : pieces)
        if (!piece.Dropped) out += piece.Text;
    return out;
}

std::string PlainBlanks(QString text)
{
    for (QChar& c : text)
        if (c.isSpace()) c = QLatin1Char(' ');
    return FromQt(text.trimmed());
}

}  // namespace

std::string LocaleShortDate(const QLocale& locale, int year, int month, int day)
{
    const QString pattern = RewriteFields(locale.dateFormat(QLocale::ShortFormat), [](const QString& run) {
        return run == QStringLiteral("yy") ? QStringLiteral("yyyy") : run;
    });
    return PlainBlanks(locale.toString(QDate(year, month, day), pattern));
}

std::string LocaleLongTime(const QLocale& locale, int hour, int minute, int second)
{
    const QString pattern = RewriteFields(locale.timeFormat(QLocale::LongFormat), [](const QString& run) {
        if (run.startsWith(QLatin1Char('t'))) return QString();
        // The day period of the locale's data ("B"), which Qt would write as the letter: the
        // locale's AM and PM in its place.
        if (run.startsWith(QLatin1Char('B'))) return QStringLiteral("AP");
        return run;
    });
    return PlainBlanks(locale.toString(QTime(hour, minute, second), pattern));
}

std::string LocaleMediumDate(const QLocale& locale, int year, int month, int day)
{
    const QDate date(year, month, day);
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return PlainBlanks(locale.toString(date, QStringLiteral("dd-MMM-yy")));
    const QString pattern = RewriteFields(locale.dateFormat(QLocale::LongFormat), [](const QString& run) {
        if (run.startsWith(QLatin1Char('d')) && run.size() >= 3) return QString();   // the weekday
        if (run == QStringLiteral("MMMM")) return QStringLiteral("MMM");
        return run;
    });
    return PlainBlanks(locale.toString(date, pattern));
}

namespace {

#ifdef KOLVARIN_HAVE_QTMULTIMEDIA
// One sound at a time, as the program's sounds are played.
QSoundEffect* CurrentSound = nullptr;

void StopCurrentSound()
{
    if (CurrentSound) {
        CurrentSound->stop();
        CurrentSound->deleteLater();
        CurrentSound = nullptr;
    }
}

void PlayWithQtMultimedia(const std::string& path, bool synchronous)
{
    if (!FileExists(path)) return;                  // a missing file plays nothing
    StopCurrentSound();
    CurrentSound = new QSoundEffect(qApp);
    CurrentSound->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    CurrentSound->setVolume(static_cast<float>(MasterVolumeLevel()));
    CurrentSound->play();
    if (!synchronous) return;
    // Wait for the end, keeping the windows alive; a sound that cannot load ends the wait.
    QSoundEffect* sound = CurrentSound;
    QEventLoop loop;
    QObject::connect(sound, &QSoundEffect::playingChanged, &loop, [&] {
        if (!sound->isPlaying()) loop.quit();
    });
    QObject::connect(sound, &QSoundEffect::statusChanged, &loop, [&] {
        if (sound->status() == QSoundEffect::Error) loop.quit();
    });
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    if (sound->status() != QSoundEffect::Error) loop.exec();
}

void ApplyMasterVolume()
{
    if (CurrentSound) CurrentSound->setVolume(static_cast<float>(MasterVolumeLevel()));
}
#endif

bool AudioAvailable()
{
    if (qEnvironmentVariableIsSet("KOLVARIN_NO_SOUND")) return false;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return false;
#ifdef KOLVARIN_HAVE_QTMULTIMEDIA
    return !QMediaDevices::audioOutputs().isEmpty();
#else
    return false;
#endif
}

} // namespace

std::string HelpPageFor(int contextId)
{
    const std::string folder = WithTrailingSlash(Core.HelpFilePath.empty() ? Core.ProgramFolder + "help" : Core.HelpFilePath);
    for (const std::string& name : {std::to_string(contextId) + ".html", std::string("index.html")})
        if (FileExists(folder + name)) return folder + name;
    return {};
}

void ShowHelpPage(int contextId)
{
    const std::string page = HelpPageFor(contextId);
    if (!page.empty() && QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(page)))) return;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Help"),
                    page.empty() ? QStringLiteral("No help is installed with this copy of Kolvarin.")
                                 : QStringLiteral("The help page could not be opened:\n%1").arg(QString::fromStdString(page)),
                    QMessageBox::Ok, DialogOwner());
    ExecAfterWriteBeforeWaiting(box);
}

bool AddPrivateFontFile(const std::string& path) { return !LoadPrivateFont(path).empty(); }

void ReadScreenUnitsPerPixel(double& unitsX, double& unitsY)
{
    unitsX = unitsY = 15;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        if (screen->logicalDotsPerInchX() > 0) unitsX = 1440.0 / screen->logicalDotsPerInchX();
        if (screen->logicalDotsPerInchY() > 0) unitsY = 1440.0 / screen->logicalDotsPerInchY();
    }
}

int AskStandardYesNo(const std::string& text, const std::string& title)
{
    QMessageBox box(QMessageBox::Question, ToQt(title), ToQt(text), QMessageBox::Yes | QMessageBox::No, DialogOwner());
    box.setDefaultButton(QMessageBox::No);
    ExecAfterWriteBeforeWaiting(box);
    return box.clickedButton() == box.button(QMessageBox::Yes) ? AnswerYes : AnswerNo;
}

void YieldToWindowEvents()
{
    // Hyper-Drive yields after every roll: the event queue is looked at every 2 ms at most,
    // so a click still takes effect at once and the rolls between pay nothing for it.
    static QElapsedTimer since;
    if (since.isValid() && since.nsecsElapsed() < 2000000) return;
    // What processEvents(AllEvents, 20) does, a pass at a time for at most 20 ms, asking before
    // each pass whether the X connection is still there: handed its events once it is lost, the
    // window system's library ends the program there, in the middle of a roll.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QElapsedTimer budget;
    budget.start();
    while (dispatcher != nullptr && !EndIfTheWindowSystemIsLost() && dispatcher->processEvents(QEventLoop::AllEvents) &&
           budget.elapsed() <= 20) {
    }
    since.start();
}

void InstallQtPlatform()
{
    InstallYieldHook(YieldToWindowEvents);
    InstallPrintDevice(MakeQtPrintDevice());

#ifdef KOLVARIN_HAVE_QTMULTIMEDIA
    if (AudioAvailable()) {
        InstallSoundBackend({PlayWithQtMultimedia, StopCurrentSound});
        InstallMasterVolumeHook(ApplyMasterVolume);
    } else
        InstallSoundBackend({});
#else
    InstallSoundBackend({});
#endif

    InstallHelpViewer([](std::int32_t contextId) { ShowHelpPage(contextId); });

    InstallClipboard({[] { return QGuiApplication::clipboard()->text().toStdString(); },
                      [](const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }});

    InstallWorkAreaQuery([] {
        WorkArea area;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect r = screen->availableGeometry();
            area = {r.left(), r.top(), r.width(), r.height()};
        }
        return area;
    });

    InstallTextWidthMeasurer([](const std::string& text, int pointSize) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(pointSize);
        return QFontMetrics(font).horizontalAdvance(QString::fromStdString(text));
    });

    InstallSystemQuestion(AskStandardYesNo);

    // What the user types follows his locale: its decimal comma is the point of every amount.
    InstallUserDecimalMarkOfLocale();

    InstallDateTimeForms({[](int year, int month, int day) { return LocaleShortDate(QLocale(), year, month, day); },
                          [](int hour, int minute, int second) { return LocaleLongTime(QLocale(), hour, minute, second); },
                          [](int year, int month, int day) { return LocaleMediumDate(QLocale(), year, month, day); }});
}
