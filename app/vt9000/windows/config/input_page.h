#pragma once

#include "controls/channel_setup/ctl_channel_setup.h"

#include <QWidget>

#include <array>

namespace zento {
struct VT9000_Class;
struct Vt9000Issue;
} // namespace zento

namespace zento::vt9000_config {

/// The nine channel rows under their column titles.
class InputPage : public QWidget {
    Q_OBJECT

public:
    using Row = channel_setup::ctlChannelSetup;

    InputPage();

    /// Raises a Failure for a set-up that the rows cannot show.
    void fill(const VT9000_Class& logger, bool fahrenheit);
    void read(Vt9000Issue& issue);

    void enable_first_channel();
    int enabled_channel_count() const;
    bool has_trigger() const;
    void set_delayed_start(bool delayed);

signals:
    void calculator_wanted(zento::channel_setup::ctlChannelSetup* row);

private:
    void require_external_temperature();

    std::array<Row*, 9> rows_;
    bool fahrenheit_ = false;
};

} // namespace zento::vt9000_config
