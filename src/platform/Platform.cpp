/*
 * Stands between the engine and the running program: a service looks for its installed function at
 * the moment it is called, and falls back to a simple default when there is none. The hooks and
 * the volume are shared by the whole program, and installing a hook replaces the one before it.
 * Waiting by the clock goes through MillisecondClock, so it follows an installed clock too.
 */
#include "platform/Platform.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <utility>

namespace {
std::function<void()> YieldHook;
std::function<std::int64_t()> ClockHook;
std::function<void(std::int64_t)> WaitHook;
SoundBackend Sound;
std::uint32_t Volume = 0xFFFFFFFFu;
std::function<void()> VolumeHook;
std::function<void(std::int32_t)> HelpViewer;
ClipboardBackend Clipboard;
std::string LocalClipboard;       // stands in for the clipboard when no backend is installed
std::function<WorkArea()> WorkAreaQuery;
DateTimeForms DateTimeForm;
}

std::int64_t MillisecondClock()
{
    if (ClockHook) return ClockHook();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void InstallClockHook(std::function<std::int64_t()> clock) { ClockHook = std::move(clock); }

void InstallYieldHook(std::function<void()> hook) { YieldHook = std::move(hook); }

bool YieldHookInstalled() { return static_cast<bool>(YieldHook); }

void YieldToEvents()
{
    if (YieldHook) YieldHook();
}

void WaitMilliseconds(std::int64_t milliseconds)
{
    // Only the clock ends this loop, so an installed clock has to move on while it runs. A wait of
    // zero or less returns without yielding.
    const std::int64_t start = MillisecondClock();
    while (MillisecondClock() - start < milliseconds) {
        YieldToEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void InstallWaitHook(std::function<void(std::int64_t maxMs)> hook) { WaitHook = std::move(hook); }

void WaitForEvents(std::int64_t maxMs)
{
    if (WaitHook) {
        // The hook stands for the whole wait: neither the sleep nor YieldToEvents follows it.
        WaitHook(maxMs);
        return;
    }
    // A long wait is cut short, so a caller with more time to spend has to call again: 250 sleeps
    // 10 ms, 4 sleeps 4 ms, and 0 only yields.
    if (maxMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(maxMs < 10 ? maxMs : 10));
    YieldToEvents();
}

void InstallSoundBackend(SoundBackend backend) { Sound = std::move(backend); }

void PlaySoundFile(const std::string& path, bool synchronous)
{
    if (path.empty() || !Sound.Play) return;
    Sound.Play(path, synchronous);
}

void StopSound()
{
    if (Sound.Stop) Sound.Stop();
}

void SetMasterVolume(std::uint32_t volume)
{
    Volume = volume;
    // Called after the new value is stored, since the hook gets no argument and has to read the
    // volume back.
    if (VolumeHook) VolumeHook();
}

std::uint32_t MasterVolume() { return Volume; }

void InstallMasterVolumeHook(std::function<void()> changed) { VolumeHook = std::move(changed); }

double MasterVolumeLevel()
{
    // For example, 0x4000FFFF holds left 65535 and right 16384, so the level is 1.0.
    const std::uint32_t left = Volume & 0xFFFFu, right = Volume >> 16;
    return static_cast<double>(left > right ? left : right) / 65535.0;
}

void InstallHelpViewer(std::function<void(std::int32_t)> viewer) { HelpViewer = std::move(viewer); }

void ShowHelpTopic(std::int32_t contextId)
{
    if (HelpViewer) HelpViewer(contextId);
}

void InstallClipboard(ClipboardBackend backend) { Clipboard = std::move(backend); }

std::string GetClipboardText() { return Clipboard.GetText ? Clipboard.GetText() : LocalClipboard; }

void SetClipboardText(const std::string& text)
{
    if (Clipboard.SetText)
        Clipboard.SetText(text);
    else
        LocalClipboard = text;
}

void InstallWorkAreaQuery(std::function<WorkArea()> query) { WorkAreaQuery = std::move(query); }

WorkArea ScreenWorkArea() { return WorkAreaQuery ? WorkAreaQuery() : WorkArea{}; }

double SecondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // What the whole seconds leave over. At 10:11:38.25 PM the sum below is 79200 + 660 + 38 +
    // 0.25 = 79898.25.
    const double fraction = duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

void InstallDateTimeForms(DateTimeForms forms) { DateTimeForm = std::move(forms); }

std::string ShortDateText(int year, int month, int day)
{
    if (DateTimeForm.ShortDate) return DateTimeForm.ShortDate(year, month, day);
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

std::string MediumDateText(int year, int month, int day)
{
    if (DateTimeForm.MediumDate) return DateTimeForm.MediumDate(year, month, day);
    static const char* const Months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[32];
    // A month outside 1 to 12 is written as Jan, which keeps the index inside the table.
    std::snprintf(text, sizeof text, "%02d-%s-%02d", day, Months[month >= 1 && month <= 12 ? month - 1 : 0], year % 100);
    return text;
}

std::string LongTimeText(int hour, int minute, int second)
{
    if (DateTimeForm.LongTime) return DateTimeForm.LongTime(hour, minute, second);
    char text[32];
    // Hour 0 gives 12 AM, hour 12 gives 12 PM and hour 22 gives 10 PM.
    std::snprintf(text, sizeof text, "%d:%02d:%02d %s", hour % 12 == 0 ? 12 : hour % 12, minute, second,
                  hour < 12 ? "AM" : "PM");
    return text;
}
