#pragma once

#include "app/shell/windows/config/config_page.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace zento {

/// The kind of logger, which changes at once, and the reader and port through which it is reached.
class DevicePage : public ConfigPage {
    Q_OBJECT

public:
    /// Shows the family of the stored `reader_type`, which only a click on another family changes.
    DevicePage();

    void load_captions() override;
    void store(SOFTWARE_SETTINGS& settings) const override;

    /// Remembers in the language file which button stands for the 1-Wire loggers; false when that failed.
    bool store_button_type() const;

signals:
    void family_changed();

private:
    void add_family_buttons();
    void build_reader_frame();
    void choose_family(int button);
    void show_family();
    void Show_Reader_Interfaces();
    void Fill_OneWire_Adapter_List();
    void fill_port_list();
    void toggle_rate_limit();
    void build_enclosure_frame();

    QGroupBox* fraLogger_Type;
    QButtonGroup* optLogger_Type;
    QGroupBox* fraReaderType;
    QLabel* lblInterfaceTitle;
    QComboBox* cmbReaderType; ///< For 1-Wire loggers, an entry's data is its adapter.
    QLabel* lblPortNumbertitle;
    QComboBox* cmbSerial_Port; ///< An entry's data is its port.
    QLabel* picReader;
    QCheckBox* chkVT60LimitedButtonRates;
    /// Kept hidden: 1-Wire readings are never compensated for an enclosure, so "None" is the only choice.
    QGroupBox* fraVT60enclosures;
    QRadioButton* optVT60enclosure;
    QPushButton* cmdVT60enclosureHelp;
};

} // namespace zento
