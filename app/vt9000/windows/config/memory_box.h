#pragma once

#include <QGroupBox>

#include <array>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace zento {
struct MissionTiming;
struct VT9000_Class;
struct Vt9000Issue;
namespace channel_setup {
class EntryBox;
}
} // namespace zento

namespace zento::vt9000_config {

/// How many readings the log holds, and what the logger does when it is full.
class MemoryBox : public QGroupBox {
public:
    MemoryBox();

    void fill(const VT9000_Class& logger);
    void read(Vt9000Issue& issue) const;
    void describe(MissionTiming& timing) const;

    bool has_memory() const { return Total_Log_Memory > 0; }
    /// Shares the memory among so many channels, and brings a custom size within what each then has.
    void share_among(int Enabled_Channel_Count);

private:
    enum MemoryMode { StopWhenFull, WrapWhenFull };
    enum SizeOption { DefaultSize, CustomSize };

    void lay_out();
    void update_fields();
    int readings_per_channel(int channels) const;
    /// A custom size beyond each channel's share of the memory is cut to that share, with a word why.
    void bring_within_share();
    int log_size() const;

    std::array<QRadioButton*, 2> optMemMode;
    QCheckBox* chkWhenFullGotoNap;
    std::array<QRadioButton*, 2> optLogSize;
    QLabel* lblLogSizeDefault;
    channel_setup::EntryBox* txtLogSizeCustom;
    int Total_Log_Memory = 0;
    int Default_Log_Size = 0;
    bool can_nap_when_full_ = false;
};

} // namespace zento::vt9000_config
