/*
 * Lets the user pick a logger family, then the reader and the port that go with it. A click on a
 * family button writes the reader type into Software_Settings straight away, and the reader list
 * is refilled from that type, followed by the port list and the picture. The chosen adapter and
 * port stay in the combo boxes until store() copies them out. The rate limit, like the reader
 * type, is changed directly in Software_Settings, after a password. Refilling runs in one
 * direction, from type to reader to port, so a selection has to be restored in that order too.
 */
#include "app/shell/windows/config/device_page.h"

#include "app/core/ini_values.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/core/windows/named_widget.h"
#include "app/core/windows/password_prompt.h"
#include "app/onewire/onewire_texts.h"
#include "app/reading/windows/serial_port_list.h"
#include "app/shell/windows/config/config_captions.h"
#include "app/shell/windows/reader_status.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace zento {
namespace {

constexpr int inductive_reader_text = 1433;
constexpr int usb_port_text = 1447;

// Ports of the USB adapter are offered as 0 to 15.
constexpr int usb_adapter_ports = 16;
constexpr int picture_size = 100;

// The values serve both as button ids and as indexes into families, so the two must keep the same
// order. Id 3, for instance, is vt9000_button and must find the QMX-xxx row at families[3].
enum FamilyButton { inductive_button, infrared_button, onewire_button, vt9000_button, onewire_usb_button };

/// A button stands for a reader, and stores its type code as the reader type.
struct Family {
    FamilyButton button;
    LOGGER_TYPE_CODE reader_type;
    const char* caption = nullptr; ///< None: the button is hidden.
    const char* icon = nullptr;
};

// The two 1-Wire rows share TYPE_VT61T and family_of() returns the first match, so onewire_button
// has to stand before onewire_usb_button.
constexpr Family families[] = {
    {inductive_button, TYPE_VT450_MK1, "VT45x Mk3", ":/icons/logger_vt45x.svg"},
    {infrared_button, TYPE_VT410, "KPX-x", ":/icons/logger_kpx.svg"},
    {onewire_button, TYPE_VT61T, "WNT-x", ":/icons/logger_wnt.svg"},
    {vt9000_button, TYPE_VT9000, "QMX-xxx", ":/icons/logger_qmx.svg"},
    {onewire_usb_button, TYPE_VT61T},
};

/// The button of a reader type's reader, the first of those that share it; nothing for a type without a reader.
std::optional<FamilyButton> family_of(LOGGER_TYPE_CODE reader_type)
{
    // Readers are compared, not type codes, so a type that is not in the table still finds its
    // button through the reader it shares with one that is.
    const ReaderKind reader = reader_kind_of(reader_type);
    const auto found = std::ranges::find_if(
        families, [&](const Family& family) { return reader_kind_of(family.reader_type) == reader; });
    return found != std::end(families) ? std::optional(found->button) : std::nullopt;
}

// Decides which settings hold the connection: onewire_adapter with onewire_port, or serial_port
// alone.
bool on_onewire_adapter(LOGGER_TYPE_CODE reader_type)
{
    return reader_kind_of(reader_type) == ReaderKind::OneWireAdapter;
}

// Refines family_of(), which cannot tell the two 1-Wire buttons apart because they store the same
// type. The language file settles it: "0" gives onewire_button and any other text gives
// onewire_usb_button. store_button_type() writes this entry.
std::optional<FamilyButton> button_of(LOGGER_TYPE_CODE reader_type)
{
    const auto family = family_of(reader_type);
    if (family != onewire_button)
        return family;
    return Read_Ini_String(Get_Language_Ini_Path(), "ZYNTRA_CONFIG", "BUTTON_TYPE") == "0" ? onewire_button
                                                                                           : onewire_usb_button;
}

// The adapter matters only for a 1-Wire reader. A type without a reader gives null, which leaves
// the picture empty.
const char* reader_picture(LOGGER_TYPE_CODE reader_type, int adapter)
{
    switch (reader_kind_of(reader_type)) {
    case ReaderKind::OneWireAdapter:
        return adapter == ADAPTER_DS9490R ? ":/icons/adapter_usb.svg" : ":/icons/adapter_serial.svg";
    case ReaderKind::UsbCable:
        return ":/icons/cable_usb.svg";
    case ReaderKind::InductiveReader:
        return ":/icons/reader_inductive.svg";
    case ReaderKind::InfraRedReader:
        return ":/icons/reader_infrared.svg";
    case ReaderKind::None:
        break;
    }
    return nullptr;
}

} // namespace

DevicePage::DevicePage()
    : fraLogger_Type(new QGroupBox), optLogger_Type(new QButtonGroup(this)), fraReaderType(new QGroupBox),
      lblInterfaceTitle(new QLabel), cmbReaderType(named<QComboBox>("cmbReaderType")), lblPortNumbertitle(new QLabel),
      cmbSerial_Port(named<QComboBox>("cmbSerial_Port")), picReader(new QLabel),
      chkVT60LimitedButtonRates(named<QCheckBox>("chkVT60LimitedButtonRates")),
      fraVT60enclosures(named<QGroupBox>("fraVT60enclosures")),
      optVT60enclosure(named<QRadioButton>("optVT60enclosure")),
      cmdVT60enclosureHelp(named<QPushButton>("cmdVT60enclosureHelp"))
{
    add_family_buttons();
    build_reader_frame();
    build_enclosure_frame();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraLogger_Type);
    layout->addWidget(fraReaderType, 1);
    layout->addWidget(fraVT60enclosures);

    chkVT60LimitedButtonRates->setChecked(Software_Settings.limit_fast_rates);
    // The clicked signal comes from the user and not from setChecked(), so the calls in
    // toggle_rate_limit() do not start it again.
    connect(chkVT60LimitedButtonRates, &QCheckBox::clicked, this, &DevicePage::toggle_rate_limit);
    connect(cmbReaderType, &QComboBox::currentIndexChanged, this, &DevicePage::fill_port_list);
    // Only a click changes the reader type: the stored one stays as it is until the user chooses another family.
    if (const auto stored = button_of(Software_Settings.reader_type))
        optLogger_Type->button(*stored)->setChecked(true);
    // Fills the reader and port lists for the first time. The button has to be checked by now, as
    // Fill_OneWire_Adapter_List() asks the group which one it is.
    show_family();
    connect(optLogger_Type, &QButtonGroup::idClicked, this, &DevicePage::choose_family);
}

void DevicePage::add_family_buttons()
{
    auto* row = new QHBoxLayout(fraLogger_Type);
    for (const Family& family : families) {
        auto* button = named<QToolButton>(QString("optLogger_Type%1").arg(family.button));
        button->setCheckable(true);
        button->setText(family.caption);
        button->setIcon(QIcon(family.icon));
        button->setIconSize({48, 48});
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        optLogger_Type->addButton(button, family.button);
        row->addWidget(button);
        // Comes after addWidget(), which gives the button its parent. Shown without one, it would
        // open as a window of its own.
        button->setVisible(family.caption != nullptr);
    }
}

void DevicePage::build_reader_frame()
{
    picReader->setAlignment(Qt::AlignCenter);
    picReader->setMinimumWidth(2 * picture_size);

    auto* lists = new QVBoxLayout;
    lists->addWidget(lblInterfaceTitle);
    lists->addWidget(cmbReaderType);
    lists->addSpacing(8);
    lists->addWidget(lblPortNumbertitle);
    lists->addWidget(cmbSerial_Port);

    auto* grid = new QGridLayout(fraReaderType);
    grid->setVerticalSpacing(12);
    grid->addLayout(lists, 0, 0);
    grid->addWidget(picReader, 0, 1);
    grid->addWidget(chkVT60LimitedButtonRates, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    // The empty third row takes the spare height and keeps the lists at the top.
    grid->setRowStretch(2, 1);
}

void DevicePage::build_enclosure_frame()
{
    // This is the only choice in the frame and it is checked once here, so store() finds it
    // checked and writes an enclosure correction of 0.
    optVT60enclosure->setChecked(true);
    cmdVT60enclosureHelp->setIcon(QIcon(":/icons/help.svg"));
    // An auto-default button in a dialog can answer the Return key, which the help button should
    // not do.
    cmdVT60enclosureHelp->setAutoDefault(false);
    auto* row = new QHBoxLayout(fraVT60enclosures);
    row->addWidget(optVT60enclosure);
    row->addStretch();
    row->addWidget(cmdVT60enclosureHelp);
    fraVT60enclosures->hide();
    connect(cmdVT60enclosureHelp, &QPushButton::clicked, this,
            [] { show_information(language_text("ZYNTRA_CONFIG", "VT60_ENCLOSURE_HELP")); });
}

void DevicePage::load_captions()
{
    fraLogger_Type->setTitle(resource_text(config_caption::data_logger));
    fraReaderType->setTitle(resource_text(config_caption::reader_type));
    lblInterfaceTitle->setText(resource_text(config_caption::communication_interface));
    lblPortNumbertitle->setText(resource_text(config_caption::port_name));
    cmbSerial_Port->setToolTip(resource_text(config_caption::serial_port_hint));
    chkVT60LimitedButtonRates->setText(language_text("ZYNTRA_CONFIG", "SUPPRESS_FAST_BUTTON_RATES"));
    fraVT60enclosures->setTitle(language_text("ZYNTRA_CONFIG", "VT60_ENC_TITLE"));
    optVT60enclosure->setText(language_text("ZYNTRA_CONFIG", "VT60_ENC_NONE"));
    cmdVT60enclosureHelp->setText(language_text("ZYNTRA_CONFIG", "VT60_ENCLOSURE_BUTTON_HELP"));

    // Refilling the lists selects the stored settings again, so a choice that is not stored yet is
    // noted first. The reader is noted by position, since the same type and button give the same
    // entries in the same order, and the port by its data.
    const int reader = cmbReaderType->currentIndex();
    const QVariant port = cmbSerial_Port->currentData();
    Show_Reader_Interfaces();
    // The reader goes first: when its index changes, fill_port_list() runs and would discard a
    // port selected earlier. A port that has gone from the list gives -1 from findData(), and the
    // first entry is taken.
    cmbReaderType->setCurrentIndex(reader);
    cmbSerial_Port->setCurrentIndex(std::max(0, cmbSerial_Port->findData(port)));
}

void DevicePage::choose_family(int button)
{
    // Another type of the same family, such as a VT451 tag on the inductive reader, is kept.
    const FamilyButton chosen = families[button].button;
    // family_of() answers onewire_button for either 1-Wire button, so a click on the USB one needs
    // its own test. With a 1-Wire type stored and id 4 clicked, now is onewire_button, the second
    // test holds and the type stays.
    const auto now = family_of(Software_Settings.reader_type);
    const bool same_family = now == chosen || (now == onewire_button && chosen == onewire_usb_button);
    if (!same_family)
        Software_Settings.reader_type = families[button].reader_type;
    // Needed even when the type stays, because the two 1-Wire buttons offer different adapters.
    show_family();
    emit family_changed();
}

void DevicePage::show_family()
{
    chkVT60LimitedButtonRates->setVisible(on_onewire_adapter(Software_Settings.reader_type));
    Show_Reader_Interfaces();
}

void DevicePage::Show_Reader_Interfaces()
{
    {
        // Clearing and adding can change the current index and so start fill_port_list() on a
        // half-filled list. The blocker holds that back until the block ends, and the single call
        // after it fills the ports for the finished list.
        const QSignalBlocker filling(cmbReaderType);
        cmbReaderType->clear();
        switch (reader_kind_of(Software_Settings.reader_type)) {
        case ReaderKind::OneWireAdapter:
            Fill_OneWire_Adapter_List();
            break;
        case ReaderKind::UsbCable:
            cmbReaderType->addItem(language_text("ZYNTRA_CONFIG", "VT9000_READER_TYPE"));
            break;
        case ReaderKind::InductiveReader:
            cmbReaderType->addItem(resource_text(inductive_reader_text));
            break;
        case ReaderKind::InfraRedReader:
            cmbReaderType->addItem("KPX-COM Interface");
            break;
        case ReaderKind::None:
            break;
        }
    }
    fill_port_list();
}

void DevicePage::Fill_OneWire_Adapter_List()
{
    // The USB button leaves out the DS9097U adapter, so the DS9490R is then the only entry.
    if (optLogger_Type->checkedId() != onewire_usb_button)
        cmbReaderType->addItem(resource_text(onewire_text::ds9097u_adapter), ADAPTER_DS9097U);
    cmbReaderType->addItem(resource_text(onewire_text::ds9490r_adapter), ADAPTER_DS9490R);
    select_value_or_last(*cmbReaderType, Software_Settings.onewire_adapter);
    // Passes on the adapter that ended up selected, which differs from the stored one when the
    // list does not offer that.
    show_onewire_adapter(cmbReaderType->currentData().toInt());
}

void DevicePage::fill_port_list()
{
    const LOGGER_TYPE_CODE type = Software_Settings.reader_type;
    // An entry without data, as the other readers have, or an empty list gives 0 here.
    const int adapter = cmbReaderType->currentData().toInt();
    picReader->setPixmap(QIcon(reader_picture(type, adapter)).pixmap(picture_size));

    cmbSerial_Port->clear();
    if (reader_kind_of(type) == ReaderKind::UsbCable) {
        cmbSerial_Port->addItem("USB", 0);
    } else if (adapter == ADAPTER_DS9490R) {
        for (int port = 0; port < usb_adapter_ports; ++port)
            cmbSerial_Port->addItem(resource_text(usb_port_text) + QString::number(port), port);
    } else {
        Fill_Serial_Port_List(*cmbSerial_Port);
        // Port 0 is a real port of the USB adapter, and both adapters share onewire_port. The
        // serial entry with data 0 therefore gets onewire_port_not_set instead, so that it is not
        // taken for USB port 0. Without such an entry findData() gives -1 and nothing changes.
        if (on_onewire_adapter(type))
            cmbSerial_Port->setItemData(cmbSerial_Port->findData(0), onewire_port_not_set);
    }

    // 1-Wire adapters keep their port apart from the other readers, so a choice for one does not
    // disturb the other. Unless it is onewire_port_not_set, a stored port missing from the list
    // gives -1 from findData(), which max() turns into the first entry.
    const int stored = on_onewire_adapter(type) ? Software_Settings.onewire_port : Software_Settings.serial_port;
    if (stored == onewire_port_not_set)
        select_value_or_last(*cmbSerial_Port, stored);
    else
        cmbSerial_Port->setCurrentIndex(std::max(0, cmbSerial_Port->findData(stored)));
}

void DevicePage::toggle_rate_limit()
{
    bool& limited = Software_Settings.limit_fast_rates;
    // The click has already flipped the box, so it is set back to the stored value while the
    // password is asked for. Only when ask_software_password() returns true is the setting
    // inverted, and the box then follows it.
    chkVT60LimitedButtonRates->setChecked(limited);
    if (ask_software_password())
        limited = !limited;
    chkVT60LimitedButtonRates->setChecked(limited);
}

void DevicePage::store(SOFTWARE_SETTINGS& settings) const
{
    const int port = cmbSerial_Port->currentData().toInt();
    // The type in settings picks the fields to write; those of the other kind of reader stay as
    // they were.
    if (on_onewire_adapter(settings.reader_type)) {
        settings.onewire_adapter = cmbReaderType->currentData().toInt();
        settings.onewire_port = port;
    } else {
        settings.serial_port = port;
    }
    if (optVT60enclosure->isChecked())
        settings.enclosure_correction = 0;
}

// Reports success without writing when the reader is not 1-Wire, so the remembered button survives
// while another family is in use. The USB button is kept as "1" and the other as "0", the form
// that button_of() reads.
bool DevicePage::store_button_type() const
{
    return !on_onewire_adapter(Software_Settings.reader_type) ||
           Write_Ini_String(Get_Language_Ini_Path(), "ZYNTRA_CONFIG", "BUTTON_TYPE",
                            optLogger_Type->checkedId() == onewire_usb_button ? "1" : "0");
}

} // namespace zento
