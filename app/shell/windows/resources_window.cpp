/*
 * Shows the versions and regional settings of this installation as rows of title and value, and
 * can print the window or open the main ini file. resources() collects fresh values at each call,
 * and Refresh_Resources_List() puts them into labels that it creates on its first run and reuses
 * later. The constructor fills the rows once before the layout is built; a timer owned by the
 * window then repeats this for as long as the window exists.
 */
#include "app/shell/windows/resources_window.h"

#include "app/core/ini_values.h"
#include "app/core/locale_info.h"
#include "app/core/machine.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/system_info.h"
#include "app/core/texts.h"
#include "app/core/windows/named_widget.h"
#include "app/core/windows/text_viewer.h"
#include "app/onewire/onewire_adapter.h"
#include "app/vt9000/vt9000_driver.h"
#include "platform/printer.h"
#include "platform/version.h"

#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include <chrono>

namespace zento {
namespace {

constexpr std::chrono::seconds first_refresh{1};
constexpr std::chrono::seconds later_refreshes{5};

QString caption(const char* key)
{
    return language_text("RESOURCES_FORM", key);
}

// A library without version information gets the translated "not applicable" text, so its row
// stays in the list.
QString version_of_library(const QString& name)
{
    const std::optional<ComponentVersion> library = library_version(name);
    return library ? library->version : language_text("GRAPH_TREE", "NOT_APPLICABLE");
}

// The number and order of these rows must be the same at every call, because the refresh finds the
// label of a value by its position alone. A row added only under some condition would put later
// values beside the wrong titles.
QList<std::pair<QString, QString>> resources()
{
    // The character is kept as its code: 46 gives "Char46 [ .]".
    const int decimal = Machine_Info.decimal_char;
    const Vt9000DriverVersions vt9000 = vt9000_driver_versions();
    return {
        {caption("COUNTRY"), QLocale().nativeTerritoryName()},
        {caption("LANGUAGENAME"), QLocale().nativeLanguageName()},
        {caption("DECIMALPOINT"), QString("Char%1 [ %2]").arg(decimal).arg(QChar(decimal))},
        {"WNT/" + caption("VT6xDRIVER"), onewire_adapter_interface_version()},
        {caption("VT9000OCX"), vt9000.control},
        {caption("SERIAL_LIBRARY"), vt9000.serial_library},
        {"QMX/" + caption("VT9000DRIVER"), vt9000.usb_driver},
        {caption("WINDOWS"), operating_system_line()},
        {caption("WNT_LIBRARY"), onewire_library_version()},
        {caption("CHART_LIBRARY"), version_of_library("libQCustomPlotQt6")},
        {caption("DRAWING_LIBRARY"), version_of_library("libQt6Gui")},
        {caption("LANGUAGE_FILE"), language_text("LANG", "VERSION").trimmed()},
    };
}

} // namespace

frmResources::frmResources() : DialogForm("frmResources"), rows_(new QFormLayout)
{
    setWindowTitle(caption("FORM_TITLE"));
    rows_->setLabelAlignment(Qt::AlignRight);
    rows_->setHorizontalSpacing(16);
    // Creates the labels while rows_ has no parent yet; they become children of the window when
    // its layout takes rows_ in below.
    Refresh_Resources_List();

    auto* buttons = new QHBoxLayout;
    const auto add_button = [&](const char* name, const QString& text, const char* icon, auto action) {
        auto* button = named<QPushButton>(name);
        button->setText(text);
        button->setIcon(QIcon(icon));
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
        return button;
    };
    add_button("cmdOpenIniConfigFile", caption("CONFIG_FILE"), ":/icons/settings.svg", &frmResources::open_main_ini);
    buttons->addStretch();
    add_button("cmdPrint", caption("PRINT"), ":/icons/print.svg", [this] { run_guarded([this] { print(); }); });
    QPushButton* cmdClose = add_button("cmdClose", caption("CLOSE"), ":/icons/cancel.svg", &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // The window keeps to the size its contents need, so it grows when a refresh brings a longer
    // value, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(20, 16, 20, 12);
    layout->addLayout(rows_);
    layout->addSpacing(16);
    layout->addLayout(buttons);
    cmdClose->setFocus();

    // A driver that is loaded meanwhile shows up.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        // Changing the interval of a running timer restarts it, so the first refresh comes after 1
        // second and the following ones 5 seconds apart.
        timer->setInterval(later_refreshes);
        Refresh_Resources_List();
    });
    timer->start(first_refresh);
}

// On the first run row equals rowCount() at each step, so a label is added for each entry: with 0
// rows, entry 0 adds the first. Later runs find all 12 rows and only replace the values; titles
// are not set again.
void frmResources::Refresh_Resources_List()
{
    int row = 0;
    for (const auto& [title, value] : resources()) {
        if (row == rows_->rowCount()) {
            auto* label = new QLabel;
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            rows_->addRow(title.endsWith(':') ? title : title + ':', label);
        }
        // The cast holds because each row of rows_ is added above with a QLabel as its field.
        static_cast<QLabel*>(rows_->itemAt(row++, QFormLayout::FieldRole)->widget())->setText(value);
    }
}

void frmResources::print()
{
    constexpr double margin = 0.1;

    // The print dialog comes up only when no printer is set; cancelling it ends here, before a job
    // is started.
    if (printer_name().isEmpty() && !choose_print(windowTitle(), 1))
        return;
    const QPixmap picture = grab();
    PrintJob job(windowTitle());
    const QRectF sheet = job.begin_sheet();
    // Leaves a tenth of the sheet free on each side: a sheet of 200 by 300 offers 160 by 240,
    // where a picture of 400 by 300 becomes 160 by 120.
    const QSizeF size = QSizeF(picture.size()).scaled(sheet.size() * (1 - 2 * margin), Qt::KeepAspectRatio);
    const QPointF corner = sheet.topLeft() + QPointF(sheet.width(), sheet.width()) * margin;
    job.painter().drawPixmap(QRectF(corner, size), picture, picture.rect());
    job.finish();
}

void frmResources::open_main_ini()
{
    // The window closes only if the text was shown; otherwise it stays open.
    if (show_text_file(Main_Ini_File(), text_viewer_missing_text()))
        accept();
}

} // namespace zento
