#pragma once

#include "app/core/windows/form.h"

#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zento {

// Declared with the driver's records in logger_status.h; the shell opens this window without seeing them.
enum class CalibrationState;
struct Vt9000Activity;
struct Vt9000Listing;

/// Lists the VT9000 loggers on USB. The popup menu of a row is the way to every other command for them.
class frmUSB_MAP : public ChildForm {
    Q_OBJECT

public:
    enum Column { Serial, Description, Location, Status, Readings, Battery, CalibrationDate };

    frmUSB_MAP();

    QSize sizeHint() const override;

    /// Scans the bus and fills the list anew.
    void Get_Map();
    void Select_First_Device();

    /// Makes the window usable again after a read that opened no other.
    void resume();
    /// Says what went wrong, until the next scan or click.
    void show_problem(const QString& text);

    /// The logger whose popup menu was opened last: the one that the menu's commands are for.
    QString RealTimeSerial;

    QTreeWidget* const USBListView;
    QLabel* const lblProblem;
    QLabel* const lblDownload_info1;
    QProgressBar* const ProgressBar11;
    QPushButton* const cmdScan;

protected:
    void on_load() override;
    void on_unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_layout();
    void route_popup_commands();
    CalibrationState List_USB_Loggers();
    CalibrationState add_row(const QString& serial, const Vt9000Listing& listing);
    std::optional<Vt9000Activity> refresh_row(QTreeWidgetItem& row);
    void Show_USB_Logger_Menu(QTreeWidgetItem& row);
};

} // namespace zento
