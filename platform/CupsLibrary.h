// SPDX-License-Identifier: MIT
#pragma once

#include <cups/cups.h>

// libcups, opened on first use instead of at start: a PDF file or the window
// alone never loads it and the dozen libraries it pulls in (about 10 ms of
// every start). Only what the program calls itself.
struct TCupsLibrary {
    decltype(&::httpConnect2) HttpConnect2;
    decltype(&::httpSetTimeout) HttpSetTimeout;
    decltype(&::httpClose) HttpClose;
    decltype(&::httpAssembleURIf) HttpAssembleURIf;
    decltype(&::cupsServer) CupsServer;
    decltype(&::cupsEncryption) CupsEncryption;
    decltype(&::cupsDoRequest) CupsDoRequest;
    decltype(&::cupsLastError) CupsLastError;
    decltype(&::cupsLastErrorString) CupsLastErrorString;
    decltype(&::ippPort) IppPort;
    decltype(&::ippNewRequest) IppNewRequest;
    decltype(&::ippAddString) IppAddString;
    decltype(&::ippAddStrings) IppAddStrings;
    decltype(&::ippDelete) IppDelete;
    decltype(&::ippGetStatusCode) IppGetStatusCode;
    decltype(&::ippFindAttribute) IppFindAttribute;
    decltype(&::ippGetInteger) IppGetInteger;
    decltype(&::ippGetBoolean) IppGetBoolean;
    decltype(&::ippErrorString) IppErrorString;
};

// The library, or null when it cannot be loaded (then there is no print service).
const TCupsLibrary *Cups();
