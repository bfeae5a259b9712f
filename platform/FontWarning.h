// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace japanese {

// Says once, beside the window, that Japanese texts cannot show and which
// package to install; the program goes on. Nothing when a face is there.
void WarnWhenNoGothicFace(QWidget *window);

} // namespace japanese
