#pragma once

#include "app/shell/windows/config/config_page.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;

namespace zento {

/// The language, which changes at once, and the company name.
class LanguagePage : public ConfigPage {
    Q_OBJECT

public:
    /// Also turns a `language_offset` that is none of the five into one that is.
    LanguagePage();

    void load_captions() override;
    bool validate() override;
    void store(SOFTWARE_SETTINGS& settings) const override;

signals:
    void language_changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void add_language_options();

    QGroupBox* fraLanguage_Settings;
    QButtonGroup* optLang;
    QGroupBox* fraCompany_Name;
    QLabel* lblCompanyName_Info;
    QLineEdit* txtCompany_Name;
};

} // namespace zento
