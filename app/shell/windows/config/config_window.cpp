/*
 * Lets the user edit the shared Software_Settings on six tab pages and then saves or drops the
 * changes. on_load() makes the pages, lays them out and loads their texts, in that order. OK
 * validates each page, stores them all, saves and applies the reader settings; Cancel just
 * unloads. Both ways end in on_unload(), which reads the saved settings back, so the file decides
 * what stays in force. Neither button does anything while a device is busy.
 */
#include "app/shell/windows/config/config_window.h"

#include "app/core/device_busy.h"
#include "app/core/ini_values.h"
#include "app/core/log.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/core/windows/named_widget.h"
#include "app/core/windows/settings_warning.h"
#include "app/loggers/logger_family.h"
#include "app/onewire/onewire_adapter.h"
#include "app/output/windows/archive_window.h"
#include "app/shell/windows/config/calibration_interval_page.h"
#include "app/shell/windows/config/config_captions.h"
#include "app/shell/windows/config/device_page.h"
#include "app/shell/windows/config/file_page.h"
#include "app/shell/windows/config/graph_page.h"
#include "app/shell/windows/config/language_page.h"
#include "app/shell/windows/config/reader_changes.h"
#include "app/shell/windows/config/security_page.h"
#include "app/tag_report/windows/report_commands.h"
#include "platform/failure.h"

#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zento {
namespace {

// The title of a tab is this number plus its index, so the graph page at index 3 takes 1478. The
// order in add_pages() must therefore match the string table.
constexpr int first_page_title = 1475;

} // namespace

frmConfig::frmConfig()
    : ChildForm("frmConfig"), SSTab1(named<QTabWidget>("SSTab1")), cmdOK_Form(named<QPushButton>("cmdOK_Form")),
      cmdExit_Form(named<QPushButton>("cmdExit_Form"))
{
    SSTab1->setMinimumSize(660, 450);
    cmdOK_Form->setText("OK");
    cmdOK_Form->setIcon(QIcon(":/icons/ok.svg"));
    cmdExit_Form->setIcon(QIcon(":/icons/cancel.svg"));
    connect(cmdOK_Form, &QPushButton::clicked, this, [this] { run_guarded([this] { confirm(); }, Icon::Error); });
    // Cancel has its own handler because its message is a fixed text; the source of the failure is
    // added as a detail only when the exception is a Failure.
    connect(cmdExit_Form, &QPushButton::clicked, this, [this] {
        try {
            cancel();
        } catch (const std::exception& failure) {
            const auto* known = dynamic_cast<const Failure*>(&failure);
            show_message(message_text("CONFIG_CANCEL_FAILED"), Icon::Error, Buttons::Ok,
                         known ? known->source() : QString());
        }
    });
}

void frmConfig::on_load()
{
    Append_Log_Line("Open Config Form");
    unload_form("frmGraph_Info");
    if (reader_kind_of(Software_Settings.reader_type) == ReaderKind::OneWireAdapter)
        close_onewire_port();
    shell().Set_Main_Menu_State(name(), false);
    add_pages();
    build_layout();
    Load_Resource_Captions();
    for (const char* line :
         {"Load Resource Strings", "Set default cal period", "Set default file filter period", "Set VT60 correction"})
        Append_Log_Line(line);

    // Enter belongs to the box or the tree that is being edited.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    // The device page is selected before the signal is connected. Otherwise this first switch
    // would count as leaving the file page and validate it.
    SSTab1->setCurrentWidget(device_page_);
    // The lambda remembers the page shown before, since the signal tells only the new one. The
    // result of validate() is ignored here: the user is told of a problem but may still change
    // tabs.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this, previous = SSTab1->currentWidget()]() mutable {
        if (std::exchange(previous, SSTab1->currentWidget()) == file_page_)
            file_page_->validate();
    });
    Append_Log_Line("Config Form Load Done");
}

void frmConfig::add_pages()
{
    file_page_ = new FilePage;
    calibration_page_ = new CalibrationIntervalPage;
    device_page_ = new DevicePage;
    auto* graph_page = new GraphPage;
    Append_Log_Line("Load Graph Option Treeview");
    auto* language_page = new LanguagePage;

    SSTab1->addTab(file_page_, QIcon(":/icons/folder.svg"), {});
    SSTab1->addTab(calibration_page_, QIcon(":/icons/calendar.svg"), {});
    SSTab1->addTab(device_page_, QIcon(":/icons/usb.svg"), {});
    SSTab1->addTab(graph_page, QIcon(":/icons/graph.svg"), {});
    SSTab1->addTab(language_page, QIcon(":/icons/globe.svg"), {});
    SSTab1->addTab(new SecurityPage, QIcon(":/icons/lock.svg"), {});

    // The lambda outlives this function, so it holds the page pointer by value. It reads the
    // shared settings and not the device page, so they must already hold the new reader type when
    // family_changed is emitted.
    const auto follow_family = [graph_page] {
        // The single-trace options are those of the graph of a download kept as an older record.
        const bool older_records = is_kept_as_older_record(Software_Settings.reader_type);
        graph_page->Enable_Legacy_Graph_Options(older_records);
    };
    follow_family();
    connect(device_page_, &DevicePage::family_changed, this, follow_family);
    connect(language_page, &LanguagePage::language_changed, this, &frmConfig::Load_Resource_Captions);
    connect(file_page_, &FilePage::archive_requested, this, &frmConfig::show_archive);
}

void frmConfig::build_layout()
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK_Form);
    buttons->addWidget(cmdExit_Form);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);
}

// Gives the pages in tab order. The cast is unchecked and relies on add_pages() adding nothing but
// ConfigPage objects.
QList<ConfigPage*> frmConfig::pages() const
{
    QList<ConfigPage*> pages;
    for (int index = 0; index < SSTab1->count(); ++index)
        pages.append(static_cast<ConfigPage*>(SSTab1->widget(index)));
    return pages;
}

// Runs at load and again whenever the language page reports a change, so the main window's texts
// follow the choice before it is saved.
void frmConfig::Load_Resource_Captions()
{
    setWindowTitle(resource_text(config_caption::configuration_title));
    cmdExit_Form->setText(resource_text(config_caption::close_configuration));
    for (ConfigPage* page : pages()) {
        const int index = SSTab1->indexOf(page);
        SSTab1->setTabText(index, resource_text(first_page_title + index));
        page->load_captions();
    }
    shell().Load_Resource_Captions();
}

// Validation is a pass of its own, so that no page has written to the settings when a later one
// refuses. False leaves the window open.
bool frmConfig::store_settings()
{
    for (ConfigPage* page : pages()) {
        if (!page->validate()) {
            // validate() has already told the user. Without the blocker, switching away from the
            // file page would validate it again and could show a second warning.
            const QSignalBlocker already_warned(SSTab1);
            SSTab1->setCurrentWidget(page);
            return false;
        }
    }

    // Keeps a copy of the settings and puts it back on any exit before commit(), be it a failed
    // save or an exception from a page.
    QScopedValueRollback unless_saved(Software_Settings);
    for (const ConfigPage* page : pages())
        page->store(Software_Settings);
    if (!Save_Config(calibration_page_->new_passcode())) {
        warn_settings_not_saved();
        return false;
    }
    unless_saved.commit();

    // The button type is saved apart from the settings. They are already on disk at this point, so
    // a failure here only warns and OK still succeeds.
    if (!device_page_->store_button_type())
        warn_settings_not_saved(Get_Language_Ini_Path());
    return true;
}

void frmConfig::confirm()
{
    if (device_busy() || !store_settings())
        return;
    apply_reader_settings();
    if (shell().session().shows(OnShow::Report)) {
        hide();
        ReDraw_Graph();
    }
    unload();
}

void frmConfig::cancel()
{
    // The reader is restored only once the window has agreed to unload; if it refuses, it stays
    // open and the reader is left alone.
    if (!device_busy() && unload())
        restore_reader();
}

void frmConfig::on_unload()
{
    // After OK this reads back what was just saved; after Cancel it discards what was changed in
    // memory. The captions come next because the language may have gone back too.
    if (!Load_Config())
        warn_settings_not_saved();
    shell().Load_Resource_Captions();
    shell().Set_Main_Menu_State(name(), true);
    show_stored_reader();
}

void frmConfig::show_archive()
{
    hide();
    // The guard covers only the archive window, so a failure there is dealt with before show()
    // brings this window back.
    run_guarded([] { frmBasicArchive().show_modal(); });
    show();
}

} // namespace zento
