#pragma once
// Turns the colours and fonts of cell texts into Qt's at the GUI boundary. System colours come
// from the palette of the widget that draws, so cells follow the desktop's colour scheme.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <cstdint>
#include <string>

#include "cells/cmcFont.h"

QColor CellColorToQColor(std::uint32_t color, const QPalette& palette);

// The text colour, or the nearest one that reaches the minimum contrast on the background.
QColor ReadableTextOn(const QColor& text, const QColor& background);

// Face, pixel height, styles and pitch; an empty face or a zero height keep the application
// font's. The font colour is not part of a QFont: map `font.color` with CellColorToQColor.
QFont CellFontToQFont(const cmcFont& font);

// The font of a cell text parsed on its own (no model, no counters), for instance line 0 of
// "GI_Form_Main_BasicCell"; the application font when the text sets none.
QFont CellTextFont(const std::string& cellText);
