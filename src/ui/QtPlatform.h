// Installs the window system's services behind the engine's platform hooks: event yielding,
// sound (Qt Multimedia, or silence without audio), the help viewer, the clipboard, the
// screen's work area, Arial text widths, the standard Yes/No question and the locale's date
// and time forms.
#pragma once

#include <string>

class QLocale;
class QString;
class QWidget;

void InstallQtPlatform();

// The yield of long loops: lets pending window events run, at most every 2 ms.
void YieldToWindowEvents();

// The help viewer: opens the page for a context id from the program's help folder
// (Core.HelpFilePath: "<id>.html", else "index.html"); says plainly when no help is installed.
void ShowHelpPage(int contextId);
// The help page file for a context id, empty when none is installed.
std::string HelpPageFor(int contextId);

// The private font file of the table lettering; true when the font system took a face from it.
bool AddPrivateFontFile(const std::string& path);

// The screen's window units (1/1440 inch) per pixel.
void ReadScreenUnitsPerPixel(double& unitsX, double& unitsY);

// The standard system Yes/No question (6 Yes, 7 No).
int AskStandardYesNo(const std::string& text, const std::string& title);

// Text of the engine (CR line breaks) for a Qt label, and back. A text that is not valid UTF-8
// (a file's name on disk written by an older program) shows as it reads in Windows-1252.
QString ToQt(const std::string& text);
std::string FromQt(const QString& text);

// A date in the locale's short date form and a time in its long time form, as the program
// writes them into its logs: the year always in four digits (the short form of some locales
// has two: en_US "12/27/2026"), the time without its time zone and what stood only for it
// (en_US "10:11:38 PM", es_ES "13:50:36", not "13:50:36 ()"), and every kind of space a plain
// blank.
std::string LocaleShortDate(const QLocale& locale, int year, int month, int day);
std::string LocaleLongTime(const QLocale& locale, int hour, int minute, int second);
// The medium date of the printed reports: in English (and the C locale) the day, the month's
// abbreviated name and the year in two digits joined by hyphens ("28-Dec-26"); otherwise the
// locale's long date without its weekday and what joined only the weekday ("Montag, ", ", de
// lunis") and with the month's abbreviated name ("28. Dez. 2026", "28 déc. 2026",
// "2026年12月28日"), in the locale's words and digits.
std::string LocaleMediumDate(const QLocale& locale, int year, int month, int day);
