#pragma once

#include "controls/colour_picker/palette_settings.h"

#include <QDialog>
#include <QTimer>

#include <array>

namespace zento::colour_picker {

/// The drop-down palette. It closes on a choice, Esc, a click outside it, or five seconds without mouse movement.
class frmTintraette : public QDialog {
    Q_OBJECT

public:
    enum Cell : int {
        no_cell = 0,
        default_cell = 1,
        first_grid_cell = 2,
        first_recent_cell = 50,
        normal_colours_cell = 58,
        system_colours_cell = 59,
        more_colours_cell = 60,
    };

    frmTintraette(const PaletteSettings& settings, QWidget* parent);

    /// Empty for a cell that is not shown.
    QRect cell_rect(int cell) const { return cells_.at(cell); }

    Colour SelectedColor = white;
    bool IsCanceled = true;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void lay_out();
    int cell_at(QPoint position) const;
    Colour colour_of(int cell) const;
    QString caption_of(int cell) const;
    void paint_cell(QPainter& painter, int cell) const;
    void choose(int cell);
    void choose_in_dialog();

    PaletteSettings settings_;
    std::array<QRect, more_colours_cell + 1> cells_;
    QList<int> separators_;
    int hot_ = no_cell;
    int pressed_ = no_cell;
    bool button_went_down_ = false;
    bool system_mode_ = false;
    QTimer close_timer_;
};

} // namespace zento::colour_picker
