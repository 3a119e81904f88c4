#pragma once
// A test fixture whose suite runs inside one QApplication, for tests of widgets.
#include <gtest/gtest.h>

#include <QApplication>

class WidgetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

private:
    static QApplication* app_;
};
