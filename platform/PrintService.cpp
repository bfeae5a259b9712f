// SPDX-License-Identifier: MIT
#include "PrintService.h"

#include <QElapsedTimer>

#include <cups/cups.h>

#include <array>

namespace {

// Called by libcups when a wait for the service runs out: give up.
int giveUp(http_t * /*http*/, void *timedOut)
{
    *static_cast<bool *>(timedOut) = true;
    return 0;
}

// Answers that refuse the question: the service is there, it just said no.
bool isRefusal(ipp_status_t status)
{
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

class TPrintService::TConnection
{
public:
    explicit TConnection(int timeLimitMs)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        m_http = httpConnect2(
            cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeLimitMs, nullptr);
        if (m_http)
            httpSetTimeout(m_http, timeLimitMs / 1000.0, giveUp, &m_timedOut);
        else
            m_timedOut = elapsed.elapsed() >= timeLimitMs;
    }
    TConnection(const TConnection &) = delete;
    TConnection &operator=(const TConnection &) = delete;
    ~TConnection()
    {
        if (m_http)
            httpClose(m_http);
    }

    // Sends the request, which it takes over; the answer (for the caller to
    // delete), or null with state saying why there is none.
    ipp_t *Ask(ipp_t *request, EState &state, QString &refusal)
    {
        if (!m_http) {
            ippDelete(request);
            state = m_timedOut ? EState::NotAnswering : EState::NotRunning;
            return nullptr;
        }
        ipp_t *response = cupsDoRequest(m_http, request, "/");
        if (response || isRefusal(cupsLastError())) {
            state = EState::Answering;
            if (!response)
                refusal = QString::fromUtf8(cupsLastErrorString());
            return response;
        }
        state = m_timedOut ? EState::NotAnswering : EState::NotRunning;
        return nullptr;
    }

private:
    http_t *m_http = nullptr;
    bool m_timedOut = false;
};

TPrintService::TPrintService(int timeLimitMs)
    : m_timeLimitMs(timeLimitMs)
{
}

TPrintService::~TPrintService() = default;

TPrintService::EState TPrintService::State()
{
    if (!m_connection)
        m_connection = std::make_unique<TConnection>(m_timeLimitMs);
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
    ippAddString(
        request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    EState state = EState::NotRunning;
    QString refusal;
    // Any answer will do, "no default printer" included.
    ippDelete(m_connection->Ask(request, state, refusal));
    return state;
}

TPrintService::TPrinterState TPrintService::Printer(const QString &name)
{
    if (!m_connection)
        m_connection = std::make_unique<TConnection>(m_timeLimitMs);
    const QByteArray queue = name.section(u'/', 0, 0).toUtf8();
    std::array<char, HTTP_MAX_URI> uri {};
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri.data(), static_cast<int>(uri.size()), "ipp", nullptr,
        "localhost", ippPort(), "/printers/%s", queue.constData());
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.data());
    static const char *const wanted[] = {"printer-state", "printer-is-accepting-jobs"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);

    TPrinterState printer;
    ipp_t *response = m_connection->Ask(request, printer.Service, printer.Refusal);
    if (!response)
        return printer;
    const ipp_status_t status = ippGetStatusCode(response);
    if (status == IPP_STATUS_OK || status == IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED
        || status == IPP_STATUS_OK_CONFLICTING) {
        printer.Exists = true;
        printer.AcceptingJobs = true; // unless it says otherwise
        if (ipp_attribute_t *state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
            printer.Stopped = ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
        if (ipp_attribute_t *accepting
            = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
            printer.AcceptingJobs = ippGetBoolean(accepting, 0) != 0;
    } else if (status != IPP_STATUS_ERROR_NOT_FOUND) {
        printer.Refusal = QString::fromUtf8(ippErrorString(status));
    }
    ippDelete(response);
    return printer;
}
