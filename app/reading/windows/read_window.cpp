/*
 * Shows the progress of a read and links it to the code that does the reading. That code knows
 * only the callbacks of a ReadWatch, each of which changes the title, the status line or the bar.
 * During a download the bar counts readings or percent, and at the end it is run up to its maximum
 * while the title speaks of analysing.
 */
#include "app/reading/windows/read_window.h"

#include "app/core/local_dates.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

namespace zento {
namespace {

constexpr int analysing_text = 355;
constexpr int bar_width = 420;
constexpr int picture_size = 48;
constexpr int filling_steps = 40;
constexpr auto filling_step_time = 25ms;

} // namespace

frmRead_Tag::frmRead_Tag()
    : ChildForm("frmRead_Tag", Frame::Progress), prgRead_Progress(new QProgressBar),
      status_(new QLabel(language_text("READ_TAG", "KEEP_ON_READER")))
{
    // A graph that shows what was read takes this window's place.
    connect(&shell().session(), &Session::opened, this, [this](OnShow what) {
        // Hiding leaves the window loaded, so callbacks that still arrive find it.
        if (is_loaded() && (what == OnShow::Graph || what == OnShow::Overlay))
            hide();
    });
    const QIcon icon(":/icons/read.svg");
    setWindowIcon(icon);
    setWindowTitle(language_text("READ_TAG", "SEARCHING"));
    auto* picture = new QLabel;
    picture->setPixmap(icon.pixmap(picture_size));
    prgRead_Progress->setMinimumWidth(bar_width);
    prgRead_Progress->setValue(0);

    auto* layout = new QGridLayout(this);
    layout->addWidget(picture, 0, 0, 2, 1);
    layout->addWidget(status_, 0, 1);
    layout->addWidget(prgRead_Progress, 1, 1);
}

void frmRead_Tag::show_download_progress(int readings_done, int readings_in_all, double days_remaining)
{
    // The range is set at each call, as a percentage may have used the bar before. A total of 0
    // gives the range 0 to 0, which Qt draws as a busy bar.
    prgRead_Progress->setRange(0, readings_in_all);
    prgRead_Progress->setValue(readings_done);
    // Until some readings have come, neither the count nor the estimate is known.
    if (readings_done == 0)
        return;
    // The estimate comes as a fraction of a day: 0.001 is 86.4 seconds, shown as 86 seconds in
    // minutes and seconds.
    const QString remaining = Format_Seconds_As_Min_Sec(round_to_int(days_remaining * seconds_per_day));
    status_->setText(language_text("READ_TAG", "PROGRESS").arg(readings_done).arg(readings_in_all).arg(remaining));
}

void frmRead_Tag::show_step(const QString& step)
{
    status_->setText(step);
}

void frmRead_Tag::finish_progress()
{
    setWindowTitle(resource_text(analysing_text));
    QProgressBar& bar = *prgRead_Progress;
    // A range of 1000 moves by 25, so an empty bar fills in 40 steps of 25 ms, about a second. A
    // range of 10 would round to a step of 0 and the loop would not end, hence the minimum of 1.
    const int step = std::max(1, round_to_int(double(bar.maximum() - bar.minimum()) / filling_steps));
    while (bar.value() < bar.maximum()) {
        the_clock().pause(filling_step_time);
        // The cap matters for the last step: QProgressBar ignores a value above its maximum, so
        // the bar would stop short and the loop would go on for ever.
        bar.setValue(std::min(bar.value() + step, bar.maximum()));
    }
}

void frmRead_Tag::on_unload()
{
    shell().Set_Main_Menu_State(name(), true);
}

frmRead_Tag& show_read_window()
{
    unload_form("frmTag_Info");
    return *show_form<frmRead_Tag>();
}

ReadWatch read_window_watch(frmRead_Tag& window)
{
    // Each callback holds its own copy of this pointer, which turns null when the window is
    // destroyed. A watch may therefore outlive the window, and its calls then do nothing.
    const QPointer<frmRead_Tag> shown = &window;
    return {
        .reading =
            [shown] {
                if (shown)
                    shown->setWindowTitle(language_text("READ_TAG", "READING"));
            },
        .progress =
            [shown](int percent) {
                if (shown) {
                    shown->prgRead_Progress->setRange(0, 100);
                    shown->prgRead_Progress->setValue(percent);
                }
            },
        .step =
            [shown](const QString& step) {
                if (shown)
                    shown->show_step(step);
            },
        .download_progress =
            [shown](int current, int total, double remaining_days) {
                if (shown)
                    shown->show_download_progress(current, total, remaining_days);
            },
        .retrying =
            [shown] {
                // Each retry puts one more plus sign in front, so two retries show "++" before the
                // title, until another step sets the title anew.
                if (shown)
                    shown->setWindowTitle("+" + shown->windowTitle());
            },
        .converting =
            [shown] {
                if (shown)
                    shown->finish_progress();
            },
    };
}

} // namespace zento
