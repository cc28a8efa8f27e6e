#pragma once

#include "controls/colour_picker/palette_settings.h"

#include <QAbstractButton>
#include <QVariantMap>

namespace zento::colour_picker {

/// A colour swatch that drops down a palette when it is clicked.
class Tintra : public QAbstractButton, public PaletteSettings {
    Q_OBJECT

public:
    explicit Tintra(QWidget* parent = nullptr);

    Colour Color() const { return colour_; }
    void set_Color(Colour colour);

    /// Shows the palette with its corner at a screen position, and returns when it has closed.
    void ShowPalette(QPoint top_left);

    /// The properties that differ from their defaults, for a host that saves them, and the way back.
    QVariantMap write_properties() const;
    void read_properties(const QVariantMap& properties);

    QSize sizeHint() const override;

signals:
    /// After every showing of the palette, picked or not: the colour as 0x00BBGGRR.
    void NewColor(int nCOLOR);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colour colour_ = white;
};

} // namespace zento::colour_picker
