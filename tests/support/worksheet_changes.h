// SPDX-License-Identifier: MIT
#pragma once

// Changes of a worksheet as a view makes them: one option at a time,
// through the model's one setter.
#include "worksheet/Worksheet.h"

// The worksheet with one option set to value.
template <typename T, typename V> TChange setOption(TWorksheet &worksheet, T TOptions::*member, V value)
{
    TOptions options = worksheet.Options();
    options.*member = static_cast<T>(value);
    return worksheet.SetOptions(options);
}

// A new sheet of the pattern, drawn even where the pattern stays.
inline TChange newSheet(TWorksheet &worksheet, int pattern)
{
    const TChange change = setOption(worksheet, &TOptions::Pattern, pattern);
    return change.NewSheet ? change : worksheet.NewSheet();
}

// A new sheet of the lesson, drawn even where the lesson stays.
inline TChange setLesson(TWorksheet &worksheet, TLesson lesson)
{
    TOptions options = worksheet.Options();
    SetLesson(options, lesson);
    const TChange change = worksheet.SetOptions(options);
    return change.NewSheet ? change : worksheet.NewSheet();
}
