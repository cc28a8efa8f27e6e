#include "tests/support/sandbox.h"

#include <QApplication>

#include <sys/stat.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    // Files that others may write are not trusted with codes, so the tests must not depend on the caller's umask.
    ::umask(022);
    zento::test::run_without_display();
    const QApplication application(argc, argv);

    // A test without a fixture must not reach the user's files either.
    const zento::test::Sandbox sandbox;
    return RUN_ALL_TESTS();
}
