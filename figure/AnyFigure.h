// SPDX-License-Identifier: MIT
#pragma once

#include "DivisionFigure.h"
#include "Figure.h"

#include <variant>

namespace hissan {

// A figure of either operation, as a sheet's places and pages hold them:
// what is the same for both (its size and its drawing) asked of whichever it is.
class TAnyFigure
{
public:
    TAnyFigure(TFigure figure)
        : m_figure(std::move(figure))
    {
    }
    TAnyFigure(TDivisionFigure figure)
        : m_figure(std::move(figure))
    {
    }

    int Width() const
    {
        return std::visit([](const auto &figure) { return figure.Width(); }, m_figure);
    }
    int Height() const
    {
        return std::visit([](const auto &figure) { return figure.Height(); }, m_figure);
    }
    void Draw(TCanvas &canvas, QColor background) const
    {
        std::visit([&](const auto &figure) { figure.Draw(canvas, background); }, m_figure);
    }

    // The figure as what it is; null when it is the other.
    const TFigure *Multiplication() const { return std::get_if<TFigure>(&m_figure); }
    const TDivisionFigure *Division() const { return std::get_if<TDivisionFigure>(&m_figure); }

private:
    std::variant<TFigure, TDivisionFigure> m_figure;
};

} // namespace hissan
