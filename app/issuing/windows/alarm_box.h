#pragma once

#include "app/issuing/mission.h"

#include <QGroupBox>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace zento {

class FieldChecks;

/// The two alarms with their set-points and delays. Each issue window adds its own checks to the fields.
class AlarmBox : public QGroupBox {
    Q_OBJECT

public:
    struct Side {
        bool is_high;
        QLineEdit* set_point;
        QLabel* unit;
        QLabel* delay_title;
        QComboBox* delay; ///< entry n is a delay of n samples

        /// As shown, so in °F where that is the scale.
        std::optional<double> value() const;
        void set_value(double value) const;
        bool is_off() const;
    };

    /// Set-points of a `temperature` are shown in the scale in force.
    AlarmBox(bool temperature, FieldChecks& checks);

    const Side high;
    const Side low;
    const Side& other(const Side& side) const { return side.is_high ? low : high; }

    /// Keeps the selected entries, or the last one where the new list is shorter.
    void set_delays(const QStringList& texts);
    void hide_delays();
    /// Says after each delay list what its entries count.
    void set_delay_unit(const QString& unit);
    void set_unit(const QString& unit);
    /// Puts a widget beside the button "Disable Alarms".
    void add_option(QWidget* option);

    void show_alarm(const Side& side, const Alarm& alarm);
    Alarm alarm(const Side& side) const;
    void disable_alarms();

    /// Whether the alarms may be issued; if not, says why. A set-point that is no number is switched off.
    bool check();

signals:
    void alarms_disabled();

private:
    bool check_number(const Side& side);

    bool temperature_;
    QGridLayout* grid_;
};

} // namespace zento
