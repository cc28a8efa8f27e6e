/*
 * Fills a list with a row for each logger that answers a scan of the USB bus, and runs the popup
 * commands for the row last asked about. A scan goes from Get_Map through List_USB_Loggers to
 * add_row, while a click or a menu request rereads the state of a single row through refresh_row.
 * Both paths turn back when device_busy() says so and hold a DeviceBusy during their own exchange.
 * The popup and its commands are tied together by RealTimeSerial, which has to be set before the
 * menu opens.
 */
#include "app/vt9000/windows/explorer_window.h"
#include "app/vt9000/logger_status.h"

#include "app/core/device_busy.h"
#include "app/core/form_registry.h"
#include "app/core/local_dates.h"
#include "app/core/logger_types.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/core/windows/please_wait.h"
#include "app/core/windows/wait_cursor.h"
#include "app/loggers/shown_download.h"
#include "app/vt9000/windows/hosted_control.h"
#include "app/vt9000/windows/logger_commands.h"
#include "app/vt9000/windows/read_progress.h"
#include "app/vt9000/windows/real_time_window.h"
#include "platform/clock.h"

#include <QAction>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>

namespace zento {
namespace {

constexpr QSize opening_size(900, 400);
constexpr QSize row_icon_size(24, 24);
constexpr QColor due_soon_colour(255, 105, 0);
constexpr QColor problem_colour(0xC8, 0x37, 0x2D);

QString text(const char* key)
{
    return language_text("USB_MAP_FORM", key);
}

QString serial_of(const QTreeWidgetItem& row)
{
    return row.data(frmUSB_MAP::Serial, Qt::UserRole).toString();
}

void show_activity(QTreeWidgetItem& row, const Vt9000Activity& activity)
{
    row.setText(frmUSB_MAP::Status, activity.status_text());
    row.setText(frmUSB_MAP::Readings, activity.readings_text());
    if (activity.has_alarm())
        row.setIcon(frmUSB_MAP::Serial, QIcon(":/icons/alarm_bell.svg"));
}

// The menu items belong to the shell and serve all rows, so their captions and enabled states are
// set anew before each popup. A caption "Download" for serial 1234 becomes "Download  1234".
void prepare_popup(const QString& serial, const Vt9000Activity& activity)
{
    const auto prepare = [&](MenuItem item, const QString& caption, bool enabled) {
        shell().action(item).setText(caption + "  " + serial);
        shell().action(item).setEnabled(enabled);
    };
    // Configuring is offered whatever the logger is doing; the other three depend on the activity
    // that was just read.
    prepare(MenuItem::mnuVT9000_Config, text("Configure"), true);
    prepare(MenuItem::mnuVT9000_Download, text("Download"), activity.can_download());
    prepare(MenuItem::mnuVT9000_RealTime, text("REALTIME"), activity.has_live_values());
    prepare(MenuItem::mnuVT9000_Manifest, language_text("GRAPH_TREE", "USER_MANIFEST"), activity.has_manifest());
}

// True when a graph or configuration window is loaded. The main menus are then left for it to
// release, and this window can go.
bool has_successor()
{
    return Is_Form_Loaded("frmNewGraph") || Is_Form_Loaded("frmNew_Config");
}

} // namespace

frmUSB_MAP::frmUSB_MAP()
    : ChildForm("frmUSB_MAP", Frame::Sizable), USBListView(new QTreeWidget), lblProblem(new QLabel),
      lblDownload_info1(new QLabel), ProgressBar11(new QProgressBar), cmdScan(new QPushButton(text("cmdScan")))
{
    setWindowTitle(text("TITLE"));
    build_layout();
    route_popup_commands();

    connect(cmdScan, &QPushButton::clicked, this, &frmUSB_MAP::Get_Map);
    // A plain click only brings the row up to date, so the activity that refresh_row returns is
    // dropped here.
    connect(USBListView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* row) { refresh_row(*row); });
    // The mouse asks the viewport for a menu, the keyboard the list itself.
    USBListView->installEventFilter(this);
    USBListView->viewport()->installEventFilter(this);
}

void frmUSB_MAP::build_layout()
{
    // The labels come first because they create the columns, which the resize modes for single
    // columns below need.
    USBListView->setHeaderLabels({text("Serial"), text("Description"), text("Location"), text("Status"),
                                  text("Readings"), text("BATTERY"), text("CAL_DATE")});
    USBListView->setRootIsDecorated(false);
    USBListView->setAllColumnsShowFocus(true);
    USBListView->setIconSize(row_icon_size);
    USBListView->header()->setSectionResizeMode(QHeaderView::Stretch);
    USBListView->header()->setMinimumSectionSize(USBListView->fontMetrics().horizontalAdvance("ZZZZZZZZZZZZZZ"));
    // Set after the general Stretch, which would override it. These columns fit their contents and
    // the others share the width that is left.
    for (const Column column : {Serial, Status, Readings})
        USBListView->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);

    QPalette alerting = lblProblem->palette();
    alerting.setColor(QPalette::WindowText, problem_colour);
    lblProblem->setPalette(alerting);
    // Serials and other inserted text are shown as they are, never taken for markup.
    lblProblem->setTextFormat(Qt::PlainText);
    lblProblem->setWordWrap(true);
    lblDownload_info1->setAlignment(Qt::AlignCenter);
    lblDownload_info1->setFrameShape(QFrame::StyledPanel);
    lblDownload_info1->setMargin(4);
    ProgressBar11->setTextVisible(false);
    cmdScan->setIcon(QIcon(":/icons/refresh.svg"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ProgressBar11, 1);
    bottom->addWidget(cmdScan);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(USBListView, 1);
    layout->addWidget(lblProblem);
    layout->addWidget(lblDownload_info1);
    layout->addLayout(bottom);
}

// Each command reads RealTimeSerial when it runs, not when it is routed here, so one routing at
// construction serves every later popup. When run_guarded returns false, resume() gives back a
// window that a broken-off read may have left disabled.
void frmUSB_MAP::route_popup_commands()
{
    const auto route = [this](MenuItem item, std::function<void()> command) {
        on_command(item, [this, command = std::move(command)] {
            if (!run_guarded(command))
                resume();
        });
    };
    route(MenuItem::mnuVT9000_Config, [this] { configure_logger(*this, RealTimeSerial); });
    route(MenuItem::mnuVT9000_Download, [this] { download_logger(*this, RealTimeSerial); });
    route(MenuItem::mnuVT9000_RealTime, [this] { frmRealTime(RealTimeSerial).show_modal(); });
    route(MenuItem::mnuVT9000_Manifest, [this] { show_manifest_text(RealTimeSerial); });
}

QSize frmUSB_MAP::sizeHint() const
{
    return opening_size;
}

void frmUSB_MAP::on_load()
{
    shown_download().graph_title.clear();
    // The speed and time-outs have to be in place before the scan at the end of this method talks
    // to the loggers.
    set_up_link(ctlVT90001());
    // A change of the device list calls for a new scan, for as long as the list is on show.
    connect(&ctlVT90001(), &vt9000::ctlVT9000::UpdatedFTDeviceClass, this, [this] {
        // The connection outlasts an unload, so a change that arrives while the form is not loaded
        // is ignored.
        if (is_loaded())
            Get_Map();
    });
    // The bar and the text below the list follow the read that runs from it.
    connect(&vt9000_read_progress(), &Vt9000ReadProgress::advanced, this, [this](int Max, int Min, int Value) {
        ProgressBar11->setRange(Min, Max);
        ProgressBar11->setValue(Value);
    });
    connect(&vt9000_read_progress(), &Vt9000ReadProgress::stage_shown, lblDownload_info1, &QLabel::setText);
    // Locks the main menus until on_unload releases them or a successor takes them over.
    shell().Set_Main_Menu_State(name(), false);
    Get_Map();
}

void frmUSB_MAP::on_unload()
{
    if (!has_successor())
        shell().Set_Main_Menu_State(name(), true);
}

bool frmUSB_MAP::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return ChildForm::eventFilter(watched, event);

    const auto* request = static_cast<QContextMenuEvent*>(event);
    // The event may come from the list or from its viewport, whose origins differ. Going by way of
    // the global position gives viewport coordinates, as itemAt expects, in both cases.
    const QPoint pointer = USBListView->viewport()->mapFromGlobal(request->globalPos());
    // From the keyboard the menu is for the current row, since the mouse pointer may rest
    // anywhere.
    const bool by_keyboard = request->reason() == QContextMenuEvent::Keyboard;
    if (QTreeWidgetItem* row = by_keyboard ? USBListView->currentItem() : USBListView->itemAt(pointer))
        Show_USB_Logger_Menu(*row);
    // The request counts as handled even where there is no row, so it does not go on to the
    // widget's own handling.
    return true;
}

void frmUSB_MAP::Get_Map()
{
    // A scan asked for during another exchange is dropped, not put off.
    if (device_busy())
        return;
    resume();
    const CalibrationState most_urgent = List_USB_Loggers();
    show();
    Select_First_Device();

    // One box speaks for the whole list and comes last, when the rows can be seen. With one logger
    // due soon and another overdue, only the overdue text is shown.
    if (most_urgent != CalibrationState::Valid) {
        const bool overdue = most_urgent == CalibrationState::Overdue;
        show_information(language_text("CALIBRATION_WARNINGS", overdue ? "OVERDUE" : "DUESOON"));
    }
}

void frmUSB_MAP::Select_First_Device()
{
    // With an empty list topLevelItem(0) is null, which leaves no row current.
    USBListView->setCurrentItem(USBListView->topLevelItem(0));
    USBListView->setFocus();
}

// This also wipes the problem line, so a caller that has a failure to report calls show_problem
// afterwards.
void frmUSB_MAP::resume()
{
    unload_form("frmNewGraphLoading");
    setEnabled(true);
    ProgressBar11->reset();
    lblDownload_info1->setText(text("SELECT"));
    show_problem({});
}

void frmUSB_MAP::show_problem(const QString& text)
{
    lblProblem->setText(text);
    // Hidden while empty, so that the line takes no room in the layout.
    lblProblem->setHidden(text.isEmpty());
}

CalibrationState frmUSB_MAP::List_USB_Loggers()
{
    // Held until the scan returns, so that a click or a change of the device list in the meantime
    // starts no second exchange.
    const DeviceBusy busy;
    const WaitCursor hourglass;
    show_form<frmPleaseWait>();
    // Closes the wait window on every way out, an exception included.
    const auto end_of_wait = qScopeGuard([] { unload_form<frmPleaseWait>(); });

    USBListView->clear();
    USBListView->viewport()->update(); // Or the old rows stay on the screen for as long as the scan takes.
    // The std::max below relies on the values of CalibrationState rising with urgency, from Valid
    // up to Overdue.
    CalibrationState most_urgent = CalibrationState::Valid;
    // Serials that are on the bus but could not be read. They get no row and are named below the
    // list instead.
    QStringList silent;
    const std::vector<vt9000::FT_Device_Class> USB_Device_Map = ctlVT90001().Get_FT_Map();
    for (const vt9000::FT_Device_Class& device : USB_Device_Map) {
        Vt9000Listing listing;
        if (read_listing(ctlVT90001(), device.Serial, listing))
            most_urgent = std::max(most_urgent, add_row(device.Serial, listing));
        else
            silent += device.Serial;
    }
    if (USB_Device_Map.empty())
        show_problem(text("NO_LOGGERS"));
    else if (!silent.isEmpty())
        show_problem(text("NO_ANSWER").arg(silent.join(", ")));
    return most_urgent;
}

CalibrationState frmUSB_MAP::add_row(const QString& serial, const Vt9000Listing& listing)
{
    auto* row = new QTreeWidgetItem(USBListView);
    // The bare serial is kept apart from the shown text, which is padded with two spaces;
    // serial_of reads this one for the driver.
    row->setData(Serial, Qt::UserRole, serial);
    row->setText(Serial, "  " + serial);
    row->setIcon(Serial, QIcon(":/icons/logger_qmx.svg"));
    row->setText(Description, Get_Branded_Model_Name(listing.identity).trimmed());
    row->setText(Location, listing.activity.parameters.LOCATION_STRING);
    // Comes after the ordinary icon is set, which would otherwise cover the alarm bell.
    show_activity(*row, listing.activity);

    row->setText(Battery, text(listing.system.BAT_LOW ? "Low" : "OK"));
    if (listing.system.BAT_LOW)
        row->setForeground(Battery, Qt::red);

    const DayNumber calibrated = listing.calibration.DATE_OF_CAL;
    const auto state = calibration_state(calibrated, Software_Settings.cal_interval_months, the_clock().now());
    row->setText(CalibrationDate, Format_Local_Date(calibrated, false));
    if (state != CalibrationState::Valid)
        row->setForeground(CalibrationDate, state == CalibrationState::Overdue ? Qt::red : due_soon_colour);
    return state;
}

// Empty when the driver is busy or the logger does not answer. In the second case the row keeps
// its former texts and the line below the list names the logger.
std::optional<Vt9000Activity> frmUSB_MAP::refresh_row(QTreeWidgetItem& row)
{
    if (device_busy())
        return std::nullopt;
    const DeviceBusy busy;
    const WaitCursor hourglass;
    // Makes the row current, so that the highlight shows which logger a popup is for.
    USBListView->setCurrentItem(&row);

    Vt9000Activity activity;
    if (!read_activity(ctlVT90001(), serial_of(row), activity)) {
        show_problem(text("NO_ANSWER").arg(serial_of(row)));
        return std::nullopt;
    }
    show_problem({});
    show_activity(row, activity);
    return activity;
}

void frmUSB_MAP::Show_USB_Logger_Menu(QTreeWidgetItem& row)
{
    // Read afresh, because the activity decides which commands the menu enables; without an answer
    // no menu opens.
    const std::optional<Vt9000Activity> activity = refresh_row(row);
    if (!activity)
        return;
    ProgressBar11->reset();
    RealTimeSerial = serial_of(row);
    prepare_popup(RealTimeSerial, *activity);
    shell().popup(MenuItem::mnuPopVT9000);

    // Left loaded while hidden, it would keep the main menus locked for good.
    if (has_successor() || isHidden())
        unload();
}

} // namespace zento
