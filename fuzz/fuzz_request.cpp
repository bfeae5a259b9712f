// SPDX-License-Identifier: MIT
// Any command line: it is refused with a reason, or read into a request
// whose every value is one the program can act on.
#include "CommandLine.h"

#include "worksheet/Patterns.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // One argument a line.
    QStringList arguments {QStringLiteral("quorvel")};
    for (const QByteArray &line :
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)).split('\n'))
        arguments << QString::fromLocal8Bit(line);
    const TRequest request = ParseRequest(arguments);
    if (!request.Error.isEmpty())
        return 0;
    const TOptions options = RequestedOptions(request, {});
    check(options.Pattern >= 0 && options.Pattern < PatternCount);
    check(options.Sheets >= 1 && options.Sheets <= MaxSheets);
    check(request.Codes.size() <= options.Sheets);
    check(DecimalsExist(Patterns()[static_cast<size_t>(options.Pattern)], options.Decimals));
    check(options.Division >= 0 && options.Division < DivisionPatternCount);
    // Choices typed make a sheet; a code's stand as they were made.
    check(!request.Codes.isEmpty() || Unworkable(options) == EUnworkable::None);
    check(request.Mode != TRequest::EMode::List || request.List);
    check(request.Mode != TRequest::EMode::Pdf || !request.PdfPath.isEmpty());
    check(options.Printer.isEmpty() || request.Mode == TRequest::EMode::Print);
    check((request.Mode == TRequest::EMode::Help || request.Mode == TRequest::EMode::Version)
        == !request.Text.isEmpty());
    return 0;
}
