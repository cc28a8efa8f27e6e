/*
 * Declares the page on which a logger's gain and offset are viewed, typed or generated for each
 * channel. The owner builds it with the current calibration, calls unlock before anything can be
 * changed, and asks new_calibration for the outcome. The channel picked by the radio button links
 * the readings, the generated result and the boxes that receive it.
 */
#pragma once

#include "app/issuing/user_calibration.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace zento {

class FieldChecks;

/// The user calibration of a 1-Wire logger: typed, or generated from two reference points.
class CalibrationPage : public QWidget {
public:
    CalibrationPage(const UserCalibration& current, bool has_humidity, FieldChecks& checks);

    /// Nothing can be changed before.
    void unlock();
    bool is_unlocked() const;

    /// Nothing when the logger's calibration can stay.
    std::optional<UserCalibration> new_calibration() const;

private:
    struct Boxes {
        QLineEdit* gain = nullptr;
        QLineEdit* offset = nullptr;
    };
    // One column of the two-point frame: high is the box for point 1 and low the one for point 2.
    struct Points {
        QLineEdit* high;
        QLineEdit* low;
    };

    void build_two_point_frame();
    QGroupBox* build_channel_frame(CalibrationChannel channel, GainAndOffset current, FieldChecks& checks);
    UserCalibration typed_calibration() const;

    CalibrationChannel channel() const;
    void show_channel();
    void show_generated(std::optional<GainAndOffset> generated);
    std::optional<Range> read_points(const Points& boxes) const;
    void generate();
    void apply();

    bool has_humidity_;
    // Read back from the boxes after they are filled, so it holds rounded values and not the exact
    // ones passed in.
    UserCalibration current_;
    // Empty whenever the apply button is disabled.
    std::optional<GainAndOffset> generated_;
    QRadioButton* humidity_choice_;
    QGroupBox* fraTwoPointCal;
    QLabel* lblCal_Reference;
    QLabel* lblCal_Device;
    QLabel* generated_offset_title_;
    Points reference_;
    Points logger_;
    QLabel* txtUserCalCalc_Gain;
    QLabel* txtUserCalCalc_Offset;
    QPushButton* cmdGenerateUserCal;
    QPushButton* cmdApplyCal;
    QStackedWidget* channel_frames_;
    std::array<Boxes, 2> new_values_; ///< by CalibrationChannel
};

} // namespace zento
