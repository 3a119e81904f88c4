#include "sheets/ui/CellFontCache.h"

#include "cells/ui/CellQtLook.h"

namespace {

// Enough for every distinct value a sheet shows at once; beyond it the cache starts over.
constexpr qsizetype MaxCachedWidths = 4096;

} // namespace

int CachedFont::Width(const QString& text) const
{
    const auto found = widths_.constFind(text);
    if (found != widths_.constEnd())
        return *found;
    if (widths_.size() >= MaxCachedWidths)
        widths_.clear();
    const int width = metrics.horizontalAdvance(text);
    widths_.insert(text, width);
    return width;
}

const CachedFont& CellFontCache::Get(const cmcFont& font)
{
    for (const CachedFont& cached : fonts_)
        if (cached.source == font)
            return cached;
    const QFont qtFont = CellFontToQFont(font);
    return fonts_.emplace_back(font, qtFont, device_ ? QFontMetrics(qtFont, device_) : QFontMetrics(qtFont));
}
