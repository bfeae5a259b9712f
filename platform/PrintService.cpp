// SPDX-License-Identifier: MIT
#include "PrintService.h"

#include <QElapsedTimer>

#include "CupsLibrary.h"

#include <array>

namespace {

// Called by libcups when a wait for the service runs out: give up.
int giveUp(http_t * /*http*/, void *timedOut)
{
    *static_cast<bool *>(timedOut) = true;
    // Zero tells libcups to stop waiting; any other value would start another wait of the same
    // length.
    return 0;
}

// Answers that refuse the question: the service is there, it just said no.
bool isRefusal(ipp_status_t status)
{
    // Ask counts these as an answer even when no response comes with them, so a service that says
    // no is not mistaken for one that is down.
    switch (status) {
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
    case IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED:
        return true;
    default:
        return false;
    }
}

} // namespace

// One connection and its time limit. TPrintService makes it on the first question and keeps it for
// the later ones; Ask turns each outcome into an EState.
class TPrintService::TConnection
{
public:
    TConnection(const TCupsLibrary &cups, int timeLimitMs)
        : m_cups(cups)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        m_http = m_cups.HttpConnect2(m_cups.CupsServer(), m_cups.IppPort(), nullptr, AF_UNSPEC,
            m_cups.CupsEncryption(), 1, timeLimitMs, nullptr);
        // The callback exists only once there is a connection, so a failed connect is judged by
        // the clock: with a limit of 3000, failing after 20 ms means NotRunning, after 3000 ms
        // NotAnswering.
        if (m_http)
            m_cups.HttpSetTimeout(m_http, timeLimitMs / 1000.0, giveUp, &m_timedOut);
        else
            m_timedOut = elapsed.elapsed() >= timeLimitMs;
    }
    // A copy would close the same m_http twice, and libcups holds the address of this object's
    // m_timedOut.
    TConnection(const TConnection &) = delete;
    TConnection &operator=(const TConnection &) = delete;
    ~TConnection()
    {
        if (m_http)
            m_cups.HttpClose(m_http);
    }

    // Sends the request, which it takes over; the answer (for the caller to
    // delete), or null with state saying why there is none.
    ipp_t *Ask(ipp_t *request, EState &state, QString &refusal)
    {
        // cupsDoRequest frees the request it is given; on this path it is never reached, so the
        // request is deleted here.
        if (!m_http) {
            m_cups.IppDelete(request);
            state = m_timedOut ? EState::NotAnswering : EState::NotRunning;
            return nullptr;
        }
        ipp_t *response = m_cups.CupsDoRequest(m_http, request, "/");
        if (response || isRefusal(m_cups.CupsLastError())) {
            state = EState::Answering;
            if (!response)
                refusal = QString::fromUtf8(m_cups.CupsLastErrorString());
            return response;
        }
        // giveUp runs inside the request, so by now the flag tells a wait that ran out from a
        // connection that was dropped.
        state = m_timedOut ? EState::NotAnswering : EState::NotRunning;
        return nullptr;
    }

private:
    const TCupsLibrary &m_cups;
    http_t *m_http = nullptr;
    bool m_timedOut = false;
};

int TPrintService::TimeLimitMs()
{
    bool set = false;
    // Unset, not a number, zero or negative all give 3000; "250" gives 250.
    const int limit = qEnvironmentVariableIntValue("QUORVEL_PRINT_TIME_LIMIT_MS", &set);
    return set && limit > 0 ? limit : 3000;
}

TPrintService::TPrintService(int timeLimitMs)
    : m_timeLimitMs(timeLimitMs)
{
}

// Defaulted here rather than in the header, because unique_ptr needs the complete TConnection to
// delete it.
TPrintService::~TPrintService() = default;

TPrintService::EState TPrintService::State()
{
    const TCupsLibrary *cups = Cups();
    if (!cups)
        return EState::NotRunning;
    if (!m_connection)
        m_connection = std::make_unique<TConnection>(*cups, m_timeLimitMs);
    ipp_t *request = cups->IppNewRequest(IPP_OP_CUPS_GET_DEFAULT);
    cups->IppAddString(
        request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    EState state = EState::NotRunning;
    // Ask needs somewhere to put the words, but only the state is returned: a refusal counts as
    // Answering too.
    QString refusal;
    // Any answer will do, "no default printer" included.
    cups->IppDelete(m_connection->Ask(request, state, refusal));
    return state;
}

TPrintService::TPrinterState TPrintService::Printer(const QString &name)
{
    const TCupsLibrary *cups = Cups();
    if (!cups)
        return {};
    if (!m_connection)
        m_connection = std::make_unique<TConnection>(*cups, m_timeLimitMs);
    // "Office/draft" asks about the queue "Office".
    const QByteArray queue = name.section(u'/', 0, 0).toUtf8();
    std::array<char, HTTP_MAX_URI> uri {};
    cups->HttpAssembleURIf(HTTP_URI_CODING_ALL, uri.data(), static_cast<int>(uri.size()), "ipp", nullptr,
        "localhost", cups->IppPort(), "/printers/%s", queue.constData());
    ipp_t *request = cups->IppNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups->IppAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.data());
    static const char *const wanted[] = {"printer-state", "printer-is-accepting-jobs"};
    // The 2 is the number of entries in wanted and must change with them.
    cups->IppAddStrings(
        request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);

    // Without a response, Exists stays false while Service and Refusal, filled in by Ask, say why.
    TPrinterState printer;
    ipp_t *response = m_connection->Ask(request, printer.Service, printer.Refusal);
    if (!response)
        return printer;
    const ipp_status_t status = cups->IppGetStatusCode(response);
    if (status == IPP_STATUS_OK || status == IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED
        || status == IPP_STATUS_OK_CONFLICTING) {
        printer.Exists = true;
        printer.AcceptingJobs = true; // unless it says otherwise
        if (ipp_attribute_t *state = cups->IppFindAttribute(response, "printer-state", IPP_TAG_ENUM))
            printer.Stopped = cups->IppGetInteger(state, 0) == IPP_PSTATE_STOPPED;
        if (ipp_attribute_t *accepting
            = cups->IppFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
            printer.AcceptingJobs = cups->IppGetBoolean(accepting, 0) != 0;
    } else if (status != IPP_STATUS_ERROR_NOT_FOUND) {
        // An unknown printer leaves both Exists false and Refusal empty, which lets
        // TPrinter::checkDestination, testing Refusal first, report NotFound rather than Refused.
        printer.Refusal = QString::fromUtf8(cups->IppErrorString(status));
    }
    cups->IppDelete(response);
    return printer;
}
