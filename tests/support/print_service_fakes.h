// SPDX-License-Identifier: MIT
// The print service failing as it can on a user's machine: a print scheduler
// that hangs, and a socket where the scheduler should be that nobody answers.
#pragma once

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/types.h>

// The print scheduler stopped as a hung one is: it takes connections but
// answers nothing. Should the program wait for it regardless, the scheduler
// goes on by itself after `limit`, so that the test fails instead of hanging.
class StoppedScheduler
{
public:
    StoppedScheduler(qint64 pid, std::chrono::milliseconds limit);
    StoppedScheduler(const StoppedScheduler &) = delete;
    StoppedScheduler &operator=(const StoppedScheduler &) = delete;
    ~StoppedScheduler() { Continue(); }

    bool Stopped() const { return m_stopped; }
    void Continue();

private:
    pid_t m_pid;
    bool m_stopped;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_continued = false;
    std::thread m_watchdog;
};

// A domain socket file that nobody listens on: connecting is refused.
class DeafSocket
{
public:
    explicit DeafSocket(const QString &path);
    DeafSocket(const DeafSocket &) = delete;
    DeafSocket &operator=(const DeafSocket &) = delete;
    ~DeafSocket();
    bool Bound() const { return m_bound; }

private:
    int m_fd;
    bool m_bound = false;
};
