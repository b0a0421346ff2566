/*
 * Runs the tests inside a Qt application, with the window's preparation done before that
 * application is constructed.
 */
#include "platform/desktop/ui/GameWindow.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    desktop::GameWindow::prepare(true);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
