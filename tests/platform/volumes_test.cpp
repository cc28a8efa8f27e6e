/*
 * Checks how the program lists volumes, finds the one a path lies on, and puts questions to a
 * volume that may never answer. The first two tests feed mounted_volumes() a fixed table and pass
 * its list to volume_of(), so the machine's own mounts play no part. The last two drive
 * answer_within() with a semaphore in place of a dead share: the question blocks until the test
 * releases it. State used by such a question is held by shared pointers, because its thread can
 * outlast the call and the test.
 */
#include "platform/volumes.h"
#include "tests/support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>

#include <atomic>

#include <memory>

namespace zento::test {
namespace {

// Pseudo file systems such as proc, tmpfs and overlay must drop out of the list, and so must the
// damaged line. fusectl is there because it starts like fuse.sshfs but is no share. The doubled
// backslash leaves \040 in the text, the table's octal escape for a space, so that root must come
// out as "/mnt/dead share".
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
                               "32 22 0:45 / /net rw,relatime - autofs systemd-1 rw,fd=5\n"
                               "33 22 0:46 / /gpfs/fs1 rw - gpfs gpfs0 rw\n"
                               "34 22 0:47 / /mnt/orange rw - orangefs tcp://filer:3334/orangefs rw\n"
                               "35 22 0:48 / /mnt/pvfs rw - pvfs2 tcp://filer:3334/pvfs2-fs rw\n"
                               "36 22 0:49 / /coda rw - coda coda rw\n"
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
    const QStringList shares{"/mnt/dead share", "/home/ann/remote", "/media/smb", "/net",
                             "/gpfs/fs1",       "/mnt/orange",      "/mnt/pvfs",  "/coda"};
    // The list keeps the order of the table: the root, three shares, the USB stick, then the other
    // five shares.
    EXPECT_EQ(roots, QStringList{"/"} + shares.mid(0, 3) + QStringList{"/media/usb"} + shares.mid(3));
    EXPECT_EQ(hanging, shares);

    // The deepest root that holds the path wins, and it must end at a folder boundary: "/mnt/dead
    // shared" merely begins like the share and so belongs to "/". An empty list gives no volume.
    EXPECT_EQ(volume_of("/mnt/dead share/Logger Files", volumes)->type, "nfs4");
    EXPECT_EQ(volume_of("/mnt/dead shared", volumes)->root, "/");
    EXPECT_EQ(volume_of("/media/usb", volumes)->source, "/dev/sdb1");
    EXPECT_FALSE(volume_of("/home", {}));
}

TEST(Volumes, ALinkIsJudgedByTheVolumeThatItLeadsTo)
{
    const Sandbox sandbox;
    const QList<Volume> volumes = mounted_volumes(mount_table);
    // A failed ASSERT_TRUE leaves just this lambda, so the test goes on to its expectations.
    const auto link = [&](const char* name, const QString& target) {
        ASSERT_TRUE(QFile::link(target, sandbox.path(name)));
    };
    // Links may be made before their targets exist. "hop" takes two steps to the share, "usb" has
    // a relative target with ".." in it, and "loop" and "round" lead to each other.
    link("share", "/mnt/dead share/Logger Files");
    link("hop", "share");
    link("usb", "folder/../stick");
    link("stick", "/media/usb");
    link("loop", "round");
    link("round", "loop");
    EXPECT_EQ(volume_of(sandbox.path("share/FREEZER.SDB"), volumes)->type, "nfs4");
    EXPECT_EQ(volume_of(sandbox.path("hop"), volumes)->type, "nfs4");
    EXPECT_EQ(volume_of(sandbox.path("usb"), volumes)->source, "/dev/sdb1");
    // A circle of links must end the search, and the path then counts as lying on "/".
    EXPECT_EQ(volume_of(sandbox.path("loop"), volumes)->root, "/");
    // Nothing on a share is read, not even its links.
    EXPECT_EQ(volume_of("/net/filer/logs", volumes)->type, "autofs");
}

int threads_of_this_program()
{
    // Linux shows one folder here for each thread of the process.
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

TEST(Volumes, AShareThatStoppedAnsweringHoldsOneThreadHoweverOftenItIsAsked)
{
    const auto release = std::make_shared<QSemaphore>();
    const auto asked = std::make_shared<std::atomic<int>>(0);
    const int threads_before = threads_of_this_program();
    // The questions name no volume, so they all count against the same one. The first blocks its
    // thread; the other 19 must come back empty without starting a thread or running their
    // function.
    for (int question = 0; question < 20; ++question) {
        EXPECT_EQ(answer_within(std::chrono::milliseconds(5),
                                [release, asked] {
                                    ++*asked;
                                    release->acquire(); // as a share that stopped answering
                                    // Passes the permit on, so that a single release at the end
                                    // would free any number of waiting threads.
                                    release->release();
                                    return true;
                                }),
                  std::nullopt);
    }
    EXPECT_LE(threads_of_this_program(), threads_before + 1);
    EXPECT_EQ(*asked, 1);
    // Another volume is still asked meanwhile.
    EXPECT_EQ(answer_within(
                  std::chrono::hours(1), [] { return false; }, "/media/smb"),
              false);
    release->release();
}

TEST(Volumes, AQuestionThatIsNotAnsweredInTimeIsGivenUp)
{
    // The thread that was left behind outlives this test.
    const auto release = std::make_shared<QSemaphore>();
    EXPECT_EQ(answer_within(
                  std::chrono::milliseconds(20),
                  [release] {
                      release->acquire(); // as a share that stopped answering
                      return true;
                  },
                  "/mnt/dead share"),
              std::nullopt);
    // Frees the abandoned thread, which then ends with the answer true.
    release->release();
    // Once the share answers, it is asked again.
    std::optional<bool> answer;
    // That thread may need a moment to finish, and until then a new question can still come back
    // empty.
    while (!answer)
        answer = answer_within(
            std::chrono::hours(1), [] { return false; }, "/mnt/dead share");
    // The late true of the abandoned question must not be handed to the new one.
    EXPECT_EQ(answer, false);
}

} // namespace
} // namespace zento::test
