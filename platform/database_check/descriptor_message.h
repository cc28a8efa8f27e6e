#pragma once

#include <sys/socket.h>

#include <cstring>

/// How the program gives the checking process a file to check: one byte, with the open file beside it.
namespace zento::checking {

/// Where the checking process takes the files from; standard input and output carry the requests and answers.
inline constexpr int descriptor_channel = 3;

/// A message with room for one descriptor, for `sendmsg` and `recvmsg`.
class DescriptorMessage {
public:
    DescriptorMessage()
    {
        header_.msg_iov = &part_;
        header_.msg_iovlen = 1;
        header_.msg_control = control_;
        header_.msg_controllen = sizeof control_;
    }
    DescriptorMessage(const DescriptorMessage&) = delete;
    DescriptorMessage& operator=(const DescriptorMessage&) = delete;

    /// To be sent, with the descriptor.
    explicit DescriptorMessage(int descriptor) : DescriptorMessage()
    {
        cmsghdr* entry = CMSG_FIRSTHDR(&header_);
        entry->cmsg_level = SOL_SOCKET;
        entry->cmsg_type = SCM_RIGHTS;
        entry->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(entry), &descriptor, sizeof descriptor);
    }

    msghdr* header() { return &header_; }

    /// The descriptor that came with a message received; -1 when none came.
    int descriptor()
    {
        int descriptor = -1;
        for (cmsghdr* entry = CMSG_FIRSTHDR(&header_); entry; entry = CMSG_NXTHDR(&header_, entry)) {
            if (entry->cmsg_level == SOL_SOCKET && entry->cmsg_type == SCM_RIGHTS &&
                entry->cmsg_len == CMSG_LEN(sizeof(int)))
                std::memcpy(&descriptor, CMSG_DATA(entry), sizeof descriptor);
        }
        return descriptor;
    }

private:
    char byte_ = 0;
    iovec part_{&byte_, 1};
    alignas(cmsghdr) char control_[CMSG_SPACE(sizeof(int))] = {};
    msghdr header_{};
};

} // namespace zento::checking
