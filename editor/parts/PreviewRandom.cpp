#include "editor/parts/PreviewRandom.h"

#include <mutex>
#include <random>

namespace preview_random {

namespace {

// Parts are also made on the download worker (download copies).
struct Source {
    std::mutex lock;
    std::minstd_rand engine{std::random_device{}()};
};

Source& TheSource()
{
    static Source source;
    return source;
}

} // namespace

int Next(int bound)
{
    if (bound <= 0)
        return 0;
    Source& s = TheSource();
    std::lock_guard guard(s.lock);
    return static_cast<int>(s.engine() % static_cast<unsigned>(bound));
}

void Seed(uint32_t seed)
{
    Source& s = TheSource();
    std::lock_guard guard(s.lock);
    s.engine.seed(seed);
}

} // namespace preview_random
