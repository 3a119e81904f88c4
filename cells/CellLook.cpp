/*
 * Maps one flag letter of a cell text onto a CellLook field. The alignment letters pick their enum
 * value whatever `clear` says; every other letter switches its flag on, or off after a "!".
 */
#include "cells/CellLook.h"

void CellLook::ApplyLetter(char letter, bool clear)
{
    const bool on = !clear;
    switch (letter) {
    case '<': hAlign = HAlign::Left; break;
    case '^': hAlign = HAlign::Centre; break;
    case '>': hAlign = HAlign::Right; break;
    case '~': vAlign = VAlign::Top; break;
    case '-': vAlign = VAlign::Middle; break;
    case '_': vAlign = VAlign::Bottom; break;
    case 'W': fitWidth = on; break;
    case 'H': fitHeight = on; break;
    case '+': joinedLeft = on; break;
    case 'B': bottomLine = on; break;
    case 'U': topLine = on; break;
    // "X" and "Q" share rightLine, so clearing either one sets it to None even when the other
    // letter had set it.
    case 'X': rightLine = on ? RightLine::Full : RightLine::None; break;
    case 'Q': rightLine = on ? RightLine::Lower : RightLine::None; break;
    case 'S': selectable = on; break;
    case 'T': tiedLeft = on; break;
    default: break;
    }
}
