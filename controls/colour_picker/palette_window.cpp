/*
 * Shows a popup palette and leaves the picked colour in SelectedColor and the outcome in
 * IsCanceled. lay_out() gives each offered cell a rectangle once; painting and hit testing both go
 * by these, and an empty rectangle means that the cell is not offered. A press marks a cell, and a
 * release on the same cell hands it to choose(), which switches the colour set, opens the colour
 * dialog or closes with a result. A timer rejects the window when the mouse rests too long.
 */
#include "controls/colour_picker/palette_window.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <chrono>
#include <utility>

namespace zento::colour_picker {
namespace {

using namespace std::chrono_literals;

constexpr int margin = 4;
// Eight swatches fill it exactly: seven pitches of 17 and a last swatch of 16 make 135.
constexpr int inner_width = 135;
constexpr int columns = 8;
constexpr int pitch = 17;
constexpr QSize swatch_size(16, 16);
constexpr QSize mode_button_size(64, 20);
constexpr int button_pitch = 22;

} // namespace

frmTintraette::frmTintraette(const PaletteSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Popup), settings_(settings), close_timer_(this)
{
    QFont caption_font("Liberation Sans");
    caption_font.setPixelSize(11);
    setFont(caption_font);
    // Without tracking, moves would arrive only while a button is down, and neither the highlight
    // nor the timer would follow the mouse.
    setMouseTracking(true);
    lay_out();

    close_timer_.setSingleShot(true);
    connect(&close_timer_, &QTimer::timeout, this, &QDialog::reject);
    close_timer_.start(5s);
}

// Here height is the lower edge of what has been placed so far, so the sections must be added from
// top to bottom.
void frmTintraette::lay_out()
{
    int height = 0;
    const auto add_separator = [&] {
        separators_.append(height + 2);
        height += 3;
    };

    if (settings_.ShowDefault) {
        cells_[default_cell] = {margin, margin, inner_width, button_pitch};
        height = margin + button_pitch;
    }
    for (int i = 0; i < first_recent_cell - first_grid_cell; ++i)
        cells_[first_grid_cell + i] = {{margin + pitch * (i % columns), height + margin + pitch * (i / columns)},
                                       swatch_size};
    // Without the default cell the last row starts at 89 and the grid ends at 105; with it, at 115
    // and 131.
    height = cells_[first_recent_cell - 1].top() + swatch_size.height();

    if (settings_.ShowCustomColors) {
        add_separator();
        for (int i = 0; i < recent_colour_slots; ++i)
            cells_[first_recent_cell + i] = {{margin + pitch * i, height + 2}, swatch_size};
        height += swatch_size.height() + 2;
    }
    if (settings_.ShowMoreColors || settings_.ShowSysColorButton)
        add_separator();
    if (settings_.ShowSysColorButton) {
        cells_[normal_colours_cell] = {{margin, height + 2}, mode_button_size};
        cells_[system_colours_cell] = {{margin + inner_width - mode_button_size.width(), height + 2}, mode_button_size};
        height += button_pitch;
    }
    if (settings_.ShowMoreColors) {
        cells_[more_colours_cell] = {margin, height + 2, inner_width, mode_button_size.height()};
        height += button_pitch;
    }
    setFixedSize(inner_width + 2 * margin, height + margin);
}

int frmTintraette::cell_at(QPoint position) const
{
    for (int cell = default_cell; cell <= more_colours_cell; ++cell) {
        // One pixel is added at the right and the bottom, so the gap between swatches of 16 at a
        // pitch of 17 belongs to a cell too.
        if (!cells_[cell].isEmpty() && cells_[cell].adjusted(0, 0, 1, 1).contains(position))
            return cell;
    }
    return no_cell;
}

// Meant for colour cells only; the caption buttons have no colour and are sorted out by the
// callers.
Colour frmTintraette::colour_of(int cell) const
{
    if (cell == default_cell)
        return settings_.DefaultColor;
    if (cell >= first_recent_cell) {
        const int slot = cell - first_recent_cell;
        // Slots not yet filled show white, and picking one returns white.
        return slot < std::ssize(recent_colours()) ? recent_colours()[slot] : white;
    }
    const int place = cell - first_grid_cell;
    if (!system_mode_)
        return basic_colours()[place];
    // The 25 system colours take places 0 to 24; the rest of the grid is white.
    return place < system_colour_count ? first_system_colour + place : white;
}

QString frmTintraette::caption_of(int cell) const
{
    return cell == normal_colours_cell   ? settings_.NormalColorsCaption
           : cell == system_colours_cell ? settings_.SystemColorsCaption
                                         : settings_.MoreColorsCaption;
}

void frmTintraette::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette());
    // These are the offsets noted by lay_out(), so the lines appear only between sections that
    // exist.
    for (const int y : std::as_const(separators_))
        qDrawShadeLine(&painter, margin, y + 1, margin + inner_width, y + 1, palette());
    for (int cell = default_cell; cell <= more_colours_cell; ++cell) {
        if (!cells_[cell].isEmpty())
            paint_cell(painter, cell);
    }
}

void frmTintraette::paint_cell(QPainter& painter, int cell) const
{
    const QRect& rect = cells_[cell];
    const QColor grey = palette().color(QPalette::Disabled, QPalette::Text).darker(130);
    const auto paint_swatch = [&](const QRect& area) {
        const QBrush fill(to_qcolor(colour_of(cell)));
        qDrawPlainRect(&painter, area, grey, 1, &fill);
    };

    painter.setPen(palette().color(QPalette::ButtonText));
    if (cell == default_cell) {
        qDrawPlainRect(&painter, rect.adjusted(3, 3, -3, -3), grey);
        paint_swatch({rect.topLeft() + QPoint(5, 5), QSize(12, 12)});
        painter.drawText(rect.adjusted(pitch, 3, -2, -3), Qt::AlignCenter, settings_.DefaultCaption);
    } else if (cell < normal_colours_cell) {
        paint_swatch(rect.adjusted(2, 2, -2, -2));
    } else {
        // The caption moves by a pixel with the sunken edge drawn below, so that the button seems
        // to go down.
        painter.drawText(cell == pressed_ ? rect.translated(1, 1) : rect, Qt::AlignCenter, caption_of(cell));
    }
    if (cell == hot_)
        qDrawShadePanel(&painter, rect, palette(), cell == pressed_);
}

void frmTintraette::mouseMoveEvent(QMouseEvent* event)
{
    // Each move starts the five seconds afresh.
    close_timer_.start();
    // While a cell is pressed the highlight stays on it, wherever the mouse is dragged.
    if (pressed_ == no_cell)
        hot_ = cell_at(event->pos());
    update();
}

void frmTintraette::mousePressEvent(QMouseEvent* event)
{
    // Any button counts here, but only the left one can press a cell.
    button_went_down_ = true;
    if (event->button() == Qt::LeftButton)
        pressed_ = hot_ = cell_at(event->pos());
    update();
}

void frmTintraette::mouseReleaseEvent(QMouseEvent* event)
{
    // The release of the double-click that opened the palette must not close it.
    if (!button_went_down_)
        return;
    // Cleared before choose(), which may stay in the colour dialog for long.
    const int pressed = std::exchange(pressed_, no_cell);
    update();
    // Dragging off the pressed cell cancels the pick: a release elsewhere in the window does
    // nothing, one outside closes it.
    if (pressed != no_cell && pressed == cell_at(event->pos()))
        choose(pressed);
    else if (!rect().adjusted(0, 0, 1, 1).contains(event->pos()))
        reject();
}

void frmTintraette::choose(int cell)
{
    if (cell == normal_colours_cell || cell == system_colours_cell) {
        // The window stays open. The repaint requested on release is carried out later and so
        // already shows the new set.
        system_mode_ = cell == system_colours_cell;
    } else if (cell == more_colours_cell) {
        choose_in_dialog();
    } else {
        // The result is complete before accept() announces it.
        SelectedColor = colour_of(cell);
        IsCanceled = false;
        accept();
    }
}

void frmTintraette::choose_in_dialog()
{
    // A popup keeps the mouse to itself, so it goes before the dialog comes.
    close_timer_.stop();
    // Closes the window before there is a result: SelectedColor and IsCanceled hold the outcome
    // only once this method returns.
    accept();
    // The custom colours of QColorDialog are shared by the whole program, so what another use left
    // there is blacked out.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::black);
    // The palette is hidden by now, so the dialog belongs to its parent.
    const QColor chosen = QColorDialog::getColor(Qt::black, parentWidget());
    IsCanceled = !chosen.isValid();
    // A cancelled dialog gives an invalid colour, which is stored as 0xFFFFFFFF and kept out of
    // the recent colours.
    SelectedColor = IsCanceled ? Colour(-1) : from_qcolor(chosen);
    if (!IsCanceled)
        add_recent_colour(SelectedColor);
}

} // namespace zento::colour_picker
