#pragma once

#include "app/issuing/family.h"
#include "app/issuing/mission.h"

#include <QWidget>

class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;

namespace zento {

/// The first tab of an issue window: which logger this is, its sample rate and log size, and the times that follow.
class GeneralPage : public QWidget {
    Q_OBJECT

public:
    explicit GeneralPage(const LoggerOnReader& logger);

    /// For the rows that only some families have.
    QFormLayout& logger_form() { return *logger_form_; }
    QFormLayout& mission_form() { return *mission_form_; }
    QComboBox& factory_information() { return *cmbFactory_Info; }

    std::int32_t tag_number() const { return tag_number_; }

    /// Leaves none selected.
    void set_sample_rates(const std::vector<Choice>& rates);
    /// Selects the entry for `seconds`, or else the next slower one. False when there is none.
    bool select_sample_rate(int seconds);
    /// Nothing while no entry is selected.
    std::optional<int> sample_seconds() const;
    QString sample_rate_text() const;

    /// With `largest`, a click on the size asks for another.
    void set_log_size(int size, std::optional<int> largest = {});
    int log_size() const { return log_size_; }

    void show_start(const QString& date, const QString& time);
    void show_end(const QString& date, const QString& time);
    void show_duration(const QString& text);

signals:
    void sample_rate_changed();

private:
    void set_tag_number(std::int32_t number);

    QFormLayout* logger_form_;
    QFormLayout* mission_form_;
    QPushButton* lblCustomer_Serial;
    QComboBox* cmbFactory_Info;
    QComboBox* cmbSample_Rate;
    QPushButton* lblLog_Size;
    QLabel* lblRead_Start_Date;
    QLabel* lblRead_Start_Time;
    QLabel* lblCalculated_End_Date;
    QLabel* lblCalculated_End_Time;
    QLabel* lblLog_Length;
    std::int32_t tag_number_ = 0;
    int log_size_ = 0;
    std::optional<int> largest_log_size_;
};

} // namespace zento
