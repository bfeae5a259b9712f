// SPDX-License-Identifier: MIT
// Preloaded into a Qt program by bench/first-paint: the first time a window's
// pixels go to the screen, it writes one byte to the descriptor that
// FIRST_PAINT_FD names. The same for any program, so that two are timed alike.
#include <QBackingStore>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

void QBackingStore::flush(const QRegion &region, QWindow *window, const QPoint &offset)
{
    using Flush = void (*)(QBackingStore *, const QRegion &, QWindow *, const QPoint &);
    static const auto real
        = reinterpret_cast<Flush>(dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    real(this, region, window, offset);
    static bool told = false;
    if (told)
        return;
    told = true;
    if (const char *fd = std::getenv("FIRST_PAINT_FD")) [[maybe_unused]]
        const auto written = ::write(static_cast<int>(std::strtol(fd, nullptr, 10)), "1", 1);
}
