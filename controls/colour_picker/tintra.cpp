/*
 * Paints a button filled with its colour and runs the palette dialog that changes it. A click
 * reaches ShowPalette, which blocks in the dialog, takes a pick over through set_Color and then
 * emits NewColor. Saving and loading walk one shared list of properties, so the two directions
 * cannot drift apart in keys or defaults.
 */
#include "controls/colour_picker/tintra.h"

#include "controls/colour_picker/palette_window.h"

#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace zento::colour_picker {
namespace {

constexpr int swatch_inset = 3;

/// Calls `visit` with the key, the value and the default of each saved property.
template <typename Settings, typename Value, typename Visit>
void for_each_property(Settings& settings, Value& colour, Visit visit)
{
    // A key that is absent from a saved map stands for the default below, so changing a default
    // also changes what existing maps load as.
    const PaletteSettings defaults;
    visit("Value", colour, white);
    visit("DefaultColor", settings.DefaultColor, defaults.DefaultColor);
    visit("ShowDefault", settings.ShowDefault, defaults.ShowDefault);
    visit("ShowCustomColors", settings.ShowCustomColors, defaults.ShowCustomColors);
    visit("ShowMoreColors", settings.ShowMoreColors, defaults.ShowMoreColors);
    visit("ShowSysColorButton", settings.ShowSysColorButton, defaults.ShowSysColorButton);
    visit("DefaultCaption", settings.DefaultCaption, defaults.DefaultCaption);
    visit("MoreColorsCaption", settings.MoreColorsCaption, defaults.MoreColorsCaption);
    visit("NormalColorsCaption", settings.NormalColorsCaption, defaults.NormalColorsCaption);
    visit("SystemColorsCaption", settings.SystemColorsCaption, defaults.SystemColorsCaption);
}

} // namespace

Tintra::Tintra(QWidget* parent) : QAbstractButton(parent)
{
    // With a fixed policy a layout gives the button exactly its sizeHint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] { ShowPalette(screen()->geometry().center()); });
}

void Tintra::set_Color(Colour colour)
{
    colour_ = colour;
    update();
}

void Tintra::ShowPalette(QPoint top_left)
{
    frmTintraette palette(*this, this);
    const QRect room = screen()->geometry();
    // On a screen 1080 high, a palette 200 high asked for at 950 would end at 1150; with the
    // button at 900 it moves up to 700, and in no case above the screen's top.
    if (top_left.y() + palette.height() > room.y() + room.height())
        top_left.setY(qMax(room.y(), mapToGlobal(QPoint()).y() - palette.height()));
    palette.move(qMin(top_left.x(), room.x() + room.width() - palette.width()), top_left.y());
    palette.exec();

    if (!palette.IsCanceled)
        set_Color(palette.SelectedColor);
    // The same conversion as in paintEvent, so listeners get the colour that is on show.
    emit NewColor(int(from_qcolor(to_qcolor(colour_))));
}

QVariantMap Tintra::write_properties() const
{
    QVariantMap properties;
    for_each_property(*this, colour_, [&](const char* key, const auto& value, const auto& fallback) {
        if (value != fallback)
            properties.insert(key, value);
    });
    return properties;
}

void Tintra::read_properties(const QVariantMap& properties)
{
    // A missing key resets its property to the default instead of leaving the present value.
    for_each_property(*this, colour_, [&]<typename Value>(const char* key, Value& value, const Value& fallback) {
        value = qvariant_cast<Value>(properties.value(key, fallback));
    });
    update();
}

QSize Tintra::sizeHint() const
{
    return {64, 21};
}

void Tintra::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelButtonCommand, option);
    painter.fillRect(rect().adjusted(swatch_inset, swatch_inset, -swatch_inset, -swatch_inset), to_qcolor(colour_));
}

} // namespace zento::colour_picker
