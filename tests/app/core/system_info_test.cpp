/*
 * Compares the reported computer name with the kernel's own entry under /proc, trimmed because
 * that text ends in a newline.
 */
#include "app/core/system_info.h"
#include "platform/files.h"

#include <gtest/gtest.h>

namespace zento::test {
namespace {

TEST(SystemInfo, TheComputerIsNamedAsTheKernelNamesIt)
{
    const QString kernel_name = QString::fromUtf8(read_file("/proc/sys/kernel/hostname")).trimmed();
    EXPECT_FALSE(Get_Computer_Name().isEmpty());
    EXPECT_EQ(Get_Computer_Name(), kernel_name);
}

} // namespace
} // namespace zento::test
