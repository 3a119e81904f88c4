/*
 * Provides one QApplication per suite, made before its first test and deleted after its last.
 */
#include "support/ui/WidgetTest.h"

QApplication* WidgetTest::app_ = nullptr;

void WidgetTest::SetUpTestSuite()
{
    // These are static because QApplication keeps referring to argc and argv.
    static int argc = 1;
    static char name[] = "widget_test";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
}

void WidgetTest::TearDownTestSuite()
{
    delete app_;
    app_ = nullptr;
}
