#pragma once
// Qt fonts and their metrics, made once per distinct cell font rather than per painted cell.
// Sheets have a handful of fonts, so a short list searched in order is enough.
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>
#include <deque>

#include "cells/cmcFont.h"

struct CachedFont {
    CachedFont(const cmcFont& from, const QFont& qtFont, const QFontMetrics& fontMetrics)
        : source(from), font(qtFont), metrics(fontMetrics)
    {
    }

    cmcFont source;
    QFont font;
    QFontMetrics metrics;

    // Sheets repeat the same few values down their columns; measuring each once saves shaping
    // the text twice per painted cell.
    int Width(const QString& text) const;

private:
    mutable QHash<QString, int> widths_;
};

class CellFontCache {
public:
    // Metrics are those of `device` (a printer measures differently), or of the screen.
    explicit CellFontCache(QPaintDevice* device = nullptr) : device_(device) {}

    // The entry stays valid as long as the cache.
    const CachedFont& Get(const cmcFont& font);

private:
    QPaintDevice* device_;
    std::deque<CachedFont> fonts_;
};
