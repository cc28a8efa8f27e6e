/*
 * Lets the user choose the language and enter the company name, writing both to
 * `Software_Settings` while the page is still open. Choosing a language sets the offset and emits
 * `language_changed()`, and `load_captions()` then can be called to fetch the texts again. The
 * name is written when editing finishes, and again by `store()`. `validate()` catches a name with
 * forbidden characters that was already in the settings, since the field itself refuses them from
 * the keyboard.
 */
#include "app/shell/windows/config/language_page.h"

#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/core/windows/named_widget.h"
#include "app/core/windows/refusal_tip.h"
#include "app/shell/windows/config/config_captions.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace zento {
namespace {

constexpr int invalid_characters_text = 265;
constexpr int no_commas_or_quotes_text = 266;

constexpr int longest_company_name = 28;

// Matches a double quote, a comma or an apostrophe. The validator in the constructor spells out
// the same three characters the other way round, so both have to change together.
const QRegularExpression& forbidden_in_name()
{
    static const QRegularExpression forbidden("[\",']");
    return forbidden;
}

struct Option {
    int text_id;
    std::optional<LanguageOffset> offset; ///< None: there is no translation, and the option is disabled.
};
// The position in this table is the button's id in `optLang` and its place in the grid. Spanish
// keeps its place without an offset, so that the ids after it do not shift.
constexpr Option options[] = {{config_caption::english, ENGLISH},       {config_caption::french, FRENCH},
                              {config_caption::german, GERMAN},         {config_caption::spanish, {}},
                              {config_caption::portuguese, PORTUGUESE}, {config_caption::dutch, DUTCH}};
constexpr int option_count = std::size(options);

// Turns a stored offset into a position in `options`. A stored 1 gives French and a stored 5 gives
// Dutch without a look at the table; a value found nowhere gives 0, English.
int option_of(int offset)
{
    // Earlier releases stored the number of the option for these two.
    if (offset == 1 || offset == 5)
        return offset;
    for (int index = 0; index < option_count; ++index) {
        // An option without an offset equals no number, so Spanish is never the result.
        if (options[index].offset == offset)
            return index;
    }
    return 0;
}

} // namespace

LanguagePage::LanguagePage()
    : fraLanguage_Settings(new QGroupBox), optLang(new QButtonGroup(this)), fraCompany_Name(new QGroupBox),
      lblCompanyName_Info(new_paragraph()), txtCompany_Name(named<QLineEdit>("txtCompany_Name"))
{
    add_language_options();

    txtCompany_Name->setMaxLength(longest_company_name);
    // Blanks around the name are removed first, so they do not use up the 28 characters; what is
    // longer is cut off.
    txtCompany_Name->setText(Software_Settings.company_name.trimmed());
    txtCompany_Name->installEventFilter(this);
    // The characters that the name may not hold cannot be typed or pasted, and the box says why; leaving it says
    // nothing, so that no message takes the keys meant for the next field. OK checks a name stored earlier.
    txtCompany_Name->setValidator(new QRegularExpressionValidator(QRegularExpression("[^\",']*"), txtCompany_Name));
    explain_refusals(*txtCompany_Name,
                     resource_text(invalid_characters_text) + '\n' + resource_text(no_commas_or_quotes_text));
    // A name from the settings can still hold a forbidden character, because `setText()` does not
    // ask the validator. Such a name is not written back here.
    connect(txtCompany_Name, &QLineEdit::editingFinished, this, [this] {
        if (!txtCompany_Name->text().contains(forbidden_in_name()))
            store(Software_Settings);
    });

    auto* company = new QVBoxLayout(fraCompany_Name);
    company->addWidget(lblCompanyName_Info);
    company->addWidget(txtCompany_Name);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraLanguage_Settings);
    layout->addWidget(fraCompany_Name);
    layout->addStretch();
}

void LanguagePage::add_language_options()
{
    constexpr int columns = 3;
    auto* grid = new QGridLayout(fraLanguage_Settings);
    grid->setSpacing(12);
    for (int index = 0; index < option_count; ++index) {
        auto* option = named<QRadioButton>(QString("optLang%1").arg(index));
        option->setEnabled(options[index].offset.has_value());
        optLang->addButton(option, index);
        // Three to a row: option 4 goes to row 1, column 1.
        grid->addWidget(option, index / columns, index % columns);
    }

    // A change of language toggles two buttons, the old one off and the new one on. Acting on the
    // second alone gives one signal per change.
    connect(optLang, &QButtonGroup::idToggled, this, [this](int index, bool selected) {
        if (!selected)
            return;
        Software_Settings.language_offset = options[index].offset.value_or(ENGLISH);
        emit language_changed();
    });
    // Comes after the connection on purpose: checking the button runs the handler, which replaces
    // an old or unknown stored value by the offset of the option shown. The signal sent here
    // reaches nobody outside, as the page is still being constructed.
    optLang->button(option_of(Software_Settings.language_offset))->setChecked(true);
}

// The first click into the name selects all of it and goes no further, since passing it on would
// place the cursor and drop the selection. With text selected, a click works as usual. `watched`
// is not compared because this class installs the filter on the name field alone.
bool LanguagePage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || txtCompany_Name->hasSelectedText())
        return ConfigPage::eventFilter(watched, event);
    txtCompany_Name->selectAll();
    return true;
}

void LanguagePage::load_captions()
{
    fraLanguage_Settings->setTitle(resource_text(config_caption::language_settings));
    fraCompany_Name->setTitle(resource_text(config_caption::company_name));
    lblCompanyName_Info->setText(resource_text(config_caption::company_name_hint));
    for (int index = 0; index < option_count; ++index) {
        optLang->button(index)->setText(resource_text(options[index].text_id));
        optLang->button(index)->setToolTip(resource_text(config_caption::select_language));
    }
}

// False means that the name has to be corrected first; the user has then been told why, and the
// cursor is in the field.
bool LanguagePage::validate()
{
    if (!txtCompany_Name->text().contains(forbidden_in_name()))
        return true;
    show_warning(resource_text(invalid_characters_text) + '\n' + resource_text(no_commas_or_quotes_text));
    txtCompany_Name->setFocus();
    return false;
}

void LanguagePage::store(SOFTWARE_SETTINGS& settings) const
{
    settings.company_name = txtCompany_Name->text();
}

} // namespace zento
