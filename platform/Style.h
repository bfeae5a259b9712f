// SPDX-License-Identifier: MIT
#pragma once

class QStyle;

// Qt's Fusion style draws a group box's frame from a picture in Qt's
// resources, read with its format guessed: that first loads every
// image-format plugin installed, libjpeg with them: a millisecond and a
// half of the window's start. The style made here is Fusion, with
// that picture read as the PNG it is: the same frame, no plugin.
QStyle *NewFusionStyle();

// Makes that the application's style when the desktop's is Fusion; any other
// style stays as it is.
void UseFusionWithoutImagePlugins();
