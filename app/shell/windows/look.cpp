#include "app/shell/windows/look.h"

#include "app/core/settings.h"
#include "app/core/texts.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QProxyStyle>
#include <QTranslator>

#include <map>

namespace zento {
namespace {

/// Fusion without its own pictures on OK and Cancel, which do not match the program's icons, and with drop-down
/// lists that scroll instead of filling the screen.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        const bool unwanted = hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_ComboBox_Popup;
        return unwanted ? 0 : QProxyStyle::styleHint(hint, option, widget, result);
    }
};

QPalette light_palette()
{
    const QColor ink(0x1d, 0x28, 0x33);
    const QColor faded_ink(0x93, 0x9d, 0xa8);
    const QColor window(0xf3, 0xf5, 0xf8);
    const QColor accent(0x1f, 0x6f, 0xb2);

    QPalette palette(QColor(0xee, 0xf1, 0xf5), window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, ink);
        palette.setColor(QPalette::Disabled, role, faded_ink);
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::PlaceholderText, faded_ink);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, faded_ink);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, accent);
    return palette;
}

} // namespace

void apply_program_look()
{
    QApplication::setStyle(new ProgramStyle);
    QApplication::setPalette(light_palette());
    QApplication::setWindowIcon(QIcon(":/icons/app.svg"));
}

void translate_toolkit_texts()
{
    // The toolkit's own catalogues as the system ships them; a locale's catalogue names the others that it needs.
    static const std::map<int, QLocale> locales = {{DUTCH, QLocale(QLocale::Dutch, QLocale::Netherlands)},
                                                   {FRENCH, QLocale(QLocale::French, QLocale::France)},
                                                   {GERMAN, QLocale(QLocale::German, QLocale::Germany)},
                                                   {PORTUGUESE, QLocale(QLocale::Portuguese, QLocale::Portugal)}};

    // A translator takes itself out of use when it is deleted.
    delete qApp->findChild<QTranslator*>({}, Qt::FindDirectChildrenOnly);
    const auto locale = locales.find(Software_Settings.language_offset);
    if (locale == locales.end())
        return;
    auto* translator = new QTranslator(qApp);
    if (translator->load(locale->second, "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace zento
