/*
 * Lays out three framed forms for the logger, the mission and its times, and keeps the tag number
 * and log size that the user can change by clicking on them. The page works out no times itself:
 * its owner supplies the rates, the size and the finished date and duration texts. A change of
 * sample rate is passed on as a signal, whereas a new tag number or log size is only stored and
 * has to be read back.
 */
#include "app/issuing/windows/general_page.h"

#include "app/core/logger_types.h"
#include "app/core/texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/issuing/model_rules.h"
#include "app/issuing/windows/issue_captions.h"
#include "app/issuing/windows/mission_questions.h"
#include "app/issuing/windows/page_widgets.h"
#include "app/output/text_ids.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace zento {
namespace {

// The layouts take care of ownership: the form becomes the frame's own layout, and the grid gives
// the frame to the widget it lays out.
QFormLayout* framed_form(QGridLayout& grid, int row, int column, int columns = 1)
{
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    grid.addWidget(frame, row, column, 1, columns);
    return new QFormLayout(frame);
}

} // namespace

GeneralPage::GeneralPage(const LoggerOnReader& logger)
    : lblCustomer_Serial(value_button("lblCustomer_Serial")), cmbFactory_Info(named<QComboBox>("cmbFactory_Info")),
      cmbSample_Rate(named<QComboBox>("cmbSample_Rate")), lblLog_Size(value_button("lblLog_Size")),
      lblRead_Start_Date(value_label("lblRead_Start_Date")), lblRead_Start_Time(value_label("lblRead_Start_Time")),
      lblCalculated_End_Date(value_label("lblCalculated_End_Date")),
      lblCalculated_End_Time(value_label("lblCalculated_End_Time")), lblLog_Length(value_label("lblLog_Length"))
{
    auto* grid = new QGridLayout(this);
    logger_form_ = framed_form(*grid, 0, 0);
    mission_form_ = framed_form(*grid, 0, 1);
    QFormLayout* times_form = framed_form(*grid, 1, 0, 2);
    // Spare height goes to the upper two frames, so the times below keep their natural height.
    grid->setRowStretch(0, 1);

    QLabel* lblManuf_Serial_No = value_label("lblManuf_Serial_No");
    lblManuf_Serial_No->setText(logger.serial_no);
    cmbFactory_Info->addItems(logger.factory_information);
    set_tag_number(logger.mission.tag_number);
    logger_form_->addRow(resource_text(issue_caption::manufacturer_serial), lblManuf_Serial_No);
    logger_form_->addRow(resource_text(text_id::tag_number), lblCustomer_Serial);
    logger_form_->addRow(resource_text(issue_caption::factory_information), cmbFactory_Info);
    // The row must have been added before it can be hidden. A hidden tag number is still held, and
    // tag_number() returns it.
    logger_form_->setRowVisible(lblCustomer_Serial,
                                model_rules(logger.mission.logger_type).has_tag_number(logger.mission.logger_type));
    lblCustomer_Serial->setToolTip(resource_text(text_id::customer_tag_number));

    mission_form_->addRow(resource_text(issue_caption::sample_rate), cmbSample_Rate);
    mission_form_->addRow(resource_text(issue_caption::log_size), lblLog_Size);
    times_form->addRow(resource_text(issue_caption::start_time),
                       row_of({lblRead_Start_Date, lblRead_Start_Time}, true));
    times_form->addRow(resource_text(issue_caption::calculated_full_time),
                       row_of({lblCalculated_End_Date, lblCalculated_End_Time}, true));
    times_form->addRow(resource_text(issue_caption::log_duration), lblLog_Length);

    connect(cmbSample_Rate, &QComboBox::currentIndexChanged, this, &GeneralPage::sample_rate_changed);
    connect(lblCustomer_Serial, &QPushButton::clicked, this,
            [this] { set_tag_number(ask_tag_number(tag_number_).value_or(tag_number_)); });
    connect(lblLog_Size, &QPushButton::clicked, this, [this] {
        if (largest_log_size_)
            set_log_size(ask_log_size(*largest_log_size_), largest_log_size_);
    });
}

void GeneralPage::set_tag_number(std::int32_t number)
{
    tag_number_ = number;
    lblCustomer_Serial->setText(QString::number(number));
}

void GeneralPage::set_sample_rates(const std::vector<Choice>& rates)
{
    set_choices(*cmbSample_Rate, rates);
    // Qt selects the first entry when an empty list is filled, so that choice is undone here. The
    // change of index also emits sample_rate_changed(), and sample_seconds() is then empty.
    cmbSample_Rate->setCurrentIndex(-1);
}

bool GeneralPage::select_sample_rate(int seconds)
{
    for (int entry = 0; entry < cmbSample_Rate->count(); ++entry) {
        const int rate = cmbSample_Rate->itemData(entry).toInt();
        // Takes the first match, so the rates must be listed in rising order. Among 60, 300 and
        // 600, a request for 120 selects 300, and one for 900 selects nothing and keeps the
        // current entry. Disabled sampling needs an exact match, so that it is not swapped for a
        // real rate.
        if (seconds == sampling_disabled ? rate == seconds : rate >= seconds) {
            cmbSample_Rate->setCurrentIndex(entry);
            return true;
        }
    }
    return false;
}

std::optional<int> GeneralPage::sample_seconds() const
{
    // With no entry selected, currentData() is an invalid QVariant, which toInt() would turn into
    // 0.
    const QVariant seconds = cmbSample_Rate->currentData();
    return seconds.isValid() ? std::optional(seconds.toInt()) : std::nullopt;
}

QString GeneralPage::sample_rate_text() const
{
    return cmbSample_Rate->currentText();
}

void GeneralPage::set_log_size(int size, std::optional<int> largest)
{
    log_size_ = size;
    largest_log_size_ = largest;
    lblLog_Size->setText(QString::number(size));
    // Without a limit the button looks like a plain label and the Tab key passes it by; the click
    // handler then does nothing either.
    lblLog_Size->setFlat(!largest);
    lblLog_Size->setIcon(largest ? QIcon(":/icons/edit.svg") : QIcon());
    lblLog_Size->setFocusPolicy(largest ? Qt::StrongFocus : Qt::NoFocus);
}

void GeneralPage::show_start(const QString& date, const QString& time)
{
    lblRead_Start_Date->setText(date);
    lblRead_Start_Time->setText(time);
}

void GeneralPage::show_end(const QString& date, const QString& time)
{
    lblCalculated_End_Date->setText(date);
    lblCalculated_End_Time->setText(time);
}

void GeneralPage::show_duration(const QString& text)
{
    lblLog_Length->setText(text);
}

} // namespace zento
