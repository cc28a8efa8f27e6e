#include "tests/support/sandbox.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    zento::test::run_without_display();
    const QApplication application(argc, argv);

    // A test without a fixture must not reach the user's files either.
    const zento::test::Sandbox sandbox;
    return RUN_ALL_TESTS();
}
