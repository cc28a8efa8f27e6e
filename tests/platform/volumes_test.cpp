#include "platform/volumes.h"

#include <gtest/gtest.h>

#include <QSemaphore>

#include <memory>

namespace zento::test {
namespace {

constexpr char mount_table[] = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                               "23 22 0:21 / /proc rw,nosuid - proc proc rw\n"
                               "24 22 0:5 / /dev rw - devtmpfs udev rw\n"
                               "25 22 0:22 / /run rw - tmpfs tmpfs rw\n"
                               "26 22 0:40 / /mnt/dead\\040share rw - nfs4 server:/export rw,vers=4.2\n"
                               "27 22 0:41 / /home/ann/remote rw,nosuid - fuse.sshfs ann@host: rw\n"
                               "28 22 0:42 / /media/smb rw - cifs //filer/logs rw\n"
                               "29 22 8:17 / /media/usb rw - vfat /dev/sdb1 rw\n"
                               "30 22 0:43 / /sys/fs/fuse/connections rw - fusectl fusectl rw\n"
                               "31 22 0:44 / /var/lib/docker/overlay rw - overlay overlay rw\n"
                               "damaged line\n";

TEST(Volumes, TheListComesFromTheMountTableAloneAndMarksWhatMayHang)
{
    const QList<Volume> volumes = mounted_volumes(mount_table);
    QStringList roots;
    QStringList hanging;
    for (const Volume& volume : volumes) {
        roots << volume.root;
        if (volume.may_hang)
            hanging << volume.root;
    }
    // None of these folders is on this machine: a share is listed without being asked anything.
    EXPECT_EQ(roots, (QStringList{"/", "/mnt/dead share", "/home/ann/remote", "/media/smb", "/media/usb"}));
    EXPECT_EQ(hanging, (QStringList{"/mnt/dead share", "/home/ann/remote", "/media/smb"}));

    EXPECT_EQ(volume_of("/mnt/dead share/Logger Files", volumes)->type, "nfs4");
    EXPECT_EQ(volume_of("/mnt/dead shared", volumes)->root, "/");
    EXPECT_EQ(volume_of("/media/usb", volumes)->source, "/dev/sdb1");
    EXPECT_FALSE(volume_of("/home", {}));
}

TEST(Volumes, AQuestionThatIsNotAnsweredInTimeIsGivenUp)
{
    // The thread that was left behind outlives this test.
    const auto release = std::make_shared<QSemaphore>();
    EXPECT_EQ(answer_within(std::chrono::milliseconds(20),
                            [release] {
                                release->acquire(); // as a share that stopped answering
                                return true;
                            }),
              std::nullopt);
    release->release();
    EXPECT_EQ(answer_within(std::chrono::hours(1), [] { return false; }), false);
}

} // namespace
} // namespace zento::test
