#include <QCoreApplication>
#include <gtest/gtest.h>

// Tests of the non-widget libraries still get an application object, so that
// QtCore facilities that need one (timers, event loops) work.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
