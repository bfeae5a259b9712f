// SPDX-License-Identifier: MIT
#include "print_service_fakes.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <csignal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Imitates two failures of a print service. A scheduler process is frozen with SIGSTOP while a
// watchdog thread waits to send SIGCONT, either when Continue() wakes it or when the limit runs
// out. The socket is bound to its path but never listened on.
StoppedScheduler::StoppedScheduler(qint64 pid, std::chrono::milliseconds limit)
    : m_pid(static_cast<pid_t>(pid))
    , m_stopped(::kill(m_pid, SIGSTOP) == 0)
{
    m_watchdog = std::thread([this, limit] {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate reads m_continued under the lock, so a Continue() that comes before this
        // wait still ends it at once.
        m_wake.wait_for(lock, limit, [this] { return m_continued; });
        ::kill(m_pid, SIGCONT);
    });
}

void StoppedScheduler::Continue()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_continued = true;
    }
    m_wake.notify_all();
    if (m_watchdog.joinable())
        m_watchdog.join();
}

DeafSocket::DeafSocket(const QString &path)
    : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    // A path that fills sun_path would leave no terminating zero, so it is refused and m_bound
    // stays false.
    if (m_fd < 0 || bytes.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return;
    std::copy(bytes.begin(), bytes.end(), address.sun_path);
    m_bound = ::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
}

DeafSocket::~DeafSocket()
{
    if (m_fd >= 0)
        ::close(m_fd);
}
