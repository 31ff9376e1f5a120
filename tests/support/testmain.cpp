// Test main for tests that need a QApplication: headless unless a platform is set.
#include "clockahead.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests find the program folder (BaseDatos.sqlite) here; the working directory is the same.
    if (qEnvironmentVariableIsEmpty("ARCILEX_PROGRAM_DIR"))
        qputenv("ARCILEX_PROGRAM_DIR", ARCILEX_TEST_PROGRAM_DIR);
    // Catalogues are written a moment before they are read: they need not wait to be quiet.
    ClockAhead::setAsDefault();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
