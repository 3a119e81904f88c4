/*
 * Checks that text handed to QtClipboard as Windows-1252 bytes reaches the system clipboard as the
 * matching Unicode text.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include "model/ui/QtClipboard.h"

TEST(QtClipboard, PutsWindows1252TextOnTheSystemClipboard)
{
    int argc = 1;
    char name[] = "clipboard_test";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QtClipboard clipboard;
    clipboard.SetText("0010110000012 \xE9");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("0010110000012 \xC3\xA9"));
}
