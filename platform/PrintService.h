// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <memory>

// The print service that libcups and Qt print through (CUPS_SERVER,
// client.conf or the local default), asked over a connection of its own on
// which connecting and every wait for an answer give up after a time limit:
// a service that hangs then costs seconds, not minutes. Ask it before any Qt
// call that reaches the service, since Qt's own calls wait without a limit.
class TPrintService
{
public:
    // How long connecting, and each wait for an answer, may take: 3 s, or
    // QUORVEL_PRINT_TIME_LIMIT_MS where it is set, for tests of a hung service.
    static int TimeLimitMs();

    enum class EState {
        Answering,
        NotRunning, // nothing takes the connection, or it was dropped
        NotAnswering, // no answer within the time limit
    };

    // What the service says about one printer.
    struct TPrinterState {
        EState Service = EState::NotRunning;
        bool Exists = false;
        bool Stopped = false;
        bool AcceptingJobs = false;
        // Why the service would not say, when it answered with a refusal.
        QString Refusal;
    };

    explicit TPrintService(int timeLimitMs = TimeLimitMs());
    ~TPrintService();
    TPrintService(const TPrintService &) = delete;
    TPrintService &operator=(const TPrintService &) = delete;

    // Whether the service answers at all.
    EState State();
    // A printer by the name Qt gives it (an instance, "name/instance", is its printer's).
    TPrinterState Printer(const QString &name);

private:
    class TConnection;
    std::unique_ptr<TConnection> m_connection;
    int m_timeLimitMs;
};
