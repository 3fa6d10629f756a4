// The few services the engine takes from the platform: a millisecond clock, a yield that
// keeps the windows alive during long loops, and sound. The program installs real
// backends; engine tests run with the defaults (steady clock, no-op yield, silence).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Milliseconds from an arbitrary start, monotonic (the timeGetTime stand-in).
std::int64_t MillisecondClock();

// Lets pending window events run. A no-op until the program installs its hook.
void YieldToEvents();
void InstallYieldHook(std::function<void()> hook);

// Sounds. A missing or empty path plays nothing.
struct SoundBackend {
    std::function<void(const std::string& path, bool synchronous)> Play;
    std::function<void()> Stop;
};
void InstallSoundBackend(SoundBackend backend);
void PlaySoundFile(const std::string& path, bool synchronous);
void StopSound();
