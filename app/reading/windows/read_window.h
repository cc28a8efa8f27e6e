#pragma once

#include "app/core/windows/form.h"
#include "app/loggers/logger_family.h"

class QLabel;
class QProgressBar;

namespace zento {

/// Shows how far the reading of a logger has come.
class frmRead_Tag : public ChildForm {
    Q_OBJECT

public:
    frmRead_Tag();

    /// The bar, and a line with the count and the time that is left.
    void show_download_progress(int readings_done, int readings_in_all, double days_remaining);

    /// Says that the download is being converted, and runs the bar to its end.
    void finish_progress();
    void show_step(const QString& step);

    QProgressBar* const prgRead_Progress;

protected:
    void on_unload() override;

private:
    QLabel* const status_;
};

/// Begins a read: what the last one left on show, and its error, go.
frmRead_Tag& show_read_window();

/// The read window following a read, for as long as it stays loaded.
ReadWatch read_window_watch(frmRead_Tag& window);

} // namespace zento
