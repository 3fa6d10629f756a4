// The services the engine takes from the platform: a millisecond clock, a yield that keeps
// the windows alive during long loops, sound, help, the clipboard and the screen's work area.
// The program installs real backends; engine tests run with the defaults (steady clock,
// no-op yield, silence, no help, an empty clipboard, a 1920 x 1040 work area).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Seconds since local midnight, with the fraction of the current second (the time of day).
double SecondsSinceMidnight();

// A date and a time of day as the user's system writes them: its short date form and its long
// time form, and the medium date form of the printed reports (the day, the month's abbreviated
// name and the year). The program installs the locale's forms; without them the US forms are
// written, "12/27/2026" and "10:11:38 PM" (month, day and hour without a leading zero), and
// the English medium date, "27-Dec-26".
struct DateTimeForms {
    std::function<std::string(int year, int month, int day)> ShortDate;
    std::function<std::string(int hour, int minute, int second)> LongTime;
    std::function<std::string(int year, int month, int day)> MediumDate;
};
void InstallDateTimeForms(DateTimeForms forms);
std::string ShortDateText(int year, int month, int day);
std::string LongTimeText(int hour, int minute, int second);
std::string MediumDateText(int year, int month, int day);

// Milliseconds from an arbitrary start, monotonic (the system millisecond clock). Tests may
// install a clock of their own; an empty hook restores the steady clock.
std::int64_t MillisecondClock();
void InstallClockHook(std::function<std::int64_t()> clock);

// Lets pending window events run. A no-op until the program installs its hook.
void YieldToEvents();
void InstallYieldHook(std::function<void()> hook);
// Whether YieldToEvents can run anything.
bool YieldHookInstalled();

// Waits about the given milliseconds by the clock, yielding to window events meanwhile.
void WaitMilliseconds(std::int64_t milliseconds);

// Lets window events run for up to maxMs milliseconds, returning early when one was
// handled: the timed waits of long loops (the Auto-Roll delay, the Hyper-Drive throttle)
// sleep here instead of spinning. Without a hook it sleeps min(maxMs, 10) ms and yields.
void WaitForEvents(std::int64_t maxMs);
void InstallWaitHook(std::function<void(std::int64_t maxMs)> hook);

// Sounds. A missing or empty path plays nothing, and so does a missing file; a synchronous
// play returns when the sound has ended.
struct SoundBackend {
    std::function<void(const std::string& path, bool synchronous)> Play;
    std::function<void()> Stop;
};
void InstallSoundBackend(SoundBackend backend);
void PlaySoundFile(const std::string& path, bool synchronous);
void StopSound();

// The program's own master volume over every sound it plays (the system mixer is left
// alone): the left channel in the low 16 bits, the right one in the high 16 bits, each
// 0..65535; full at start. It is not kept between runs.
void SetMasterVolume(std::uint32_t volume);
std::uint32_t MasterVolume();
// The level a backend plays at, 0.0 .. 1.0 (the louder channel; sounds play in mono).
double MasterVolumeLevel();
// The backend's hook that applies a changed master volume to a sound still playing.
void InstallMasterVolumeHook(std::function<void()> changed);

// Help: opens the help topic of a context id. The program installs its viewer.
void InstallHelpViewer(std::function<void(std::int32_t contextId)> viewer);
void ShowHelpTopic(std::int32_t contextId);

// The clipboard's text.
struct ClipboardBackend {
    std::function<std::string()> GetText;
    std::function<void(const std::string&)> SetText;
};
void InstallClipboard(ClipboardBackend backend);
std::string GetClipboardText();
void SetClipboardText(const std::string& text);

// The screen's work area (the screen less the task bar), in pixels.
struct WorkArea {
    int Left = 0;
    int Top = 0;
    int Width = 1920;
    int Height = 1040;
};
void InstallWorkAreaQuery(std::function<WorkArea()> query);
WorkArea ScreenWorkArea();
