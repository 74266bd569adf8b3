#include "memory_limit.h"

#include <sys/resource.h>

#include <cstdio>
#include <system_error>
#include <thread>

namespace app {

std::optional<int> refuseTightMemoryLimit()
{
    try {
        std::thread([] {}).join();
        return std::nullopt;
    } catch (const std::system_error&) {
    }
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    const unsigned long long kib = limit.rlim_cur == RLIM_INFINITY ? 0 : limit.rlim_cur / 1024;
    std::fprintf(stderr,
                 "hakaridon: the memory limit (ulimit -v %llu) leaves too little memory to "
                 "start; allow more (メモリーの制限が小さすぎます)\n",
                 kib);
    return 2;
}

} // namespace app
