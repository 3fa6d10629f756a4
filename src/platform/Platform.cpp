#include "platform/Platform.h"

#include <chrono>

namespace {
std::function<void()> YieldHook;
SoundBackend Sound;
}

std::int64_t MillisecondClock()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void InstallYieldHook(std::function<void()> hook) { YieldHook = std::move(hook); }

void YieldToEvents()
{
    if (YieldHook) YieldHook();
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
