/*
 * Classifies keys and focus reasons for the keyboard's handling of menus, as plain tests on
 * toolkit values that keep no state.
 */
#include "sheets/ui/KeyRoles.h"


bool IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

bool IsMenuFocusReason(Qt::FocusReason reason)
{
    return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

bool IsContextMenuKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Shift+F10 counts only while Ctrl and Alt are up; Meta is not in the mask, so Shift+Meta+F10
    // also counts.
    constexpr Qt::KeyboardModifiers held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return key == Qt::Key_Menu || (key == Qt::Key_F10 && (modifiers & held) == Qt::ShiftModifier);
}
