#include "sheets/ui/CellFontCache.h"

#include "cells/ui/CellQtLook.h"

const CachedFont& CellFontCache::Get(const cmcFont& font)
{
    for (const CachedFont& cached : fonts_)
        if (cached.source == font)
            return cached;
    const QFont qtFont = CellFontToQFont(font);
    return fonts_.emplace_back(CachedFont{font, qtFont, device_ ? QFontMetrics(qtFont, device_) : QFontMetrics(qtFont)});
}
