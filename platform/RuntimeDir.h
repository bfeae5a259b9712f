// SPDX-License-Identifier: MIT
#pragma once

// Gives the program a private runtime folder when the session has none
// (XDG_RUNTIME_DIR unset, as for root without a login session), before the
// application object exists: Qt would otherwise warn and pick one itself.
// Returns the folder in use.
const char *EnsureRuntimeDir();
