/*
 * Draws a ChartScene with QCustomPlot, one axis rectangle per shown axis, stacked in a single
 * column. invalidate() only marks the picture stale; the next laid_out(), from a paint or from a
 * caller that needs the geometry, replots, and the library then calls updateLayout(), which plans
 * the frame, sizes the bands and records geometry_. Traces, levels and frame go into the library's
 * buffer during the replot, while notes, cursors and the rubber band are painted over it at each
 * paint. The scene is held by reference and must outlive the canvas.
 */
#include "platform/chart_canvas.h"

#include "platform/chart_annotations.h"
#include "platform/chart_frame.h"
#include "platform/chart_style.h"
#include "platform/chart_time_ticks.h"
#include "platform/chart_traces.h"

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace zento {
namespace {

constexpr int band_gap = 10;
constexpr int right_margin = 36; // Half a date label, so that the last one is not cut.
constexpr double lines_per_value_tick = 2.4;
constexpr double letters_per_time_tick = 14;
constexpr double export_detail = 3;

/// How many steps a value axis may have whose band is this many lines of text high.
int value_steps(double lines)
{
    // A band 13 lines high gets int(5.4) + 1 = 6 steps. A low one is held to one step per line: 3
    // lines give 3 steps, though 4 would count as comfortable. The quarter line lets 2.8 lines
    // pass as 3, and the result is at least 1.
    const int comfortable = std::clamp(int(lines / lines_per_value_tick) + 1, 4, 10);
    return std::clamp(int(lines + 0.25), 1, comfortable);
}

class TimeTicker : public QCPAxisTicker {
public:
    explicit TimeTicker(const ChartScene& scene) : scene_(scene) {}

    // Replaces the library's whole tick generation, because dates do not fall on evenly rounded
    // numbers. Without data there are no ticks, so the vectors are emptied before the early
    // return.
    void generate(const QCPRange& range, const QLocale&, QChar, int, QVector<double>& ticks, QVector<double>* halves,
                  QVector<QString>* labels) override
    {
        ticks.clear();
        if (labels)
            labels->clear();
        if (!scene_.data_dates())
            return;
        for (const TimeTick& tick : time_ticks({range.lower, range.upper}, tickCount(), scene_.date_text)) {
            ticks.append(tick.date);
            if (labels)
                labels->append(tick.label);
        }
        // One sub tick midway between each two neighbouring ticks, for the fine grid.
        if (halves)
            *halves = createSubTickVector(1, ticks);
    }

private:
    const ChartScene& scene_;
};

/// Two round values in the range, at least half of it apart.
QVector<double> two_ticks(const QCPRange& range)
{
    // For 0.3 to 1.4 the magnitude is 1. Steps 5, 2 and 1 give no two distinct values in order,
    // 0.5 gives 0.5 and 1, which is too close, and 0.25 gives 0.5 and 1.25. The last step suffices
    // for any range: rounding loses less than two steps, half a magnitude, and the range is at
    // least one magnitude.
    const double magnitude = std::pow(10, std::floor(std::log10(range.size())));
    QVector<double> ticks;
    for (const double round : {5.0, 2.0, 1.0, 0.5, 0.25}) {
        const double step = round * magnitude;
        // Adding 0.0 turns a negative zero, which ceil() gives for -0.3, into a plain one, so that
        // the label does not read "-0".
        ticks = {std::ceil(range.lower / step) * step + 0.0, std::floor(range.upper / step) * step};
        if (ticks[1] - ticks[0] >= range.size() / 2)
            break;
    }
    return ticks;
}

/// Takes the smallest round step that gives no more steps than asked for, but gives a band that has room for
/// two labels at least those: no scale can be read from one.
class ValueTicker : public QCPAxisTicker {
protected:
    int getSubTickCount(double) override { return 1; }

    // A range of 12 with 5 ticks asks for 2.4 and gets 2.5; a range of 37 asks for 7.4, above all
    // the listed values, and gets 10.
    double getTickStep(const QCPRange& range) override
    {
        double magnitude = 1;
        const double mantissa = getMantissa(range.size() / tickCount(), &magnitude);
        for (const double round : {1.0, 2.0, 2.5, 5.0}) {
            if (mantissa <= round)
                return round * magnitude;
        }
        return 10 * magnitude;
    }

    QVector<double> createTickVector(double step, const QCPRange& range) override
    {
        const QVector<double> ticks = QCPAxisTicker::createTickVector(step, range);
        // The library's vector may reach beyond the ends of the range, so only ticks inside it
        // count.
        const auto in_range = std::ranges::count_if(ticks, [&](double tick) { return range.contains(tick); });
        return in_range >= 2 || tickCount() < 2 ? ticks : two_ticks(range);
    }
};

// Hooks a function into the library's "main" layer, so that it runs in every replot and export,
// above the grid and below the axes. The plot is its parent and deletes it.
class Drawing : public QCPLayerable {
public:
    Drawing(QCustomPlot* plot, std::function<void(QCPPainter&)> draw)
        : QCPLayerable(plot, "main"), draw_(std::move(draw))
    {
    }

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override
    {
        painter->setRenderHint(QPainter::Antialiasing);
    }
    void draw(QCPPainter* painter) override { draw_(*painter); }

private:
    std::function<void(QCPPainter&)> draw_;
};

/// What the library's own buffer does, on an image: the traces are drawn on its pixels from several threads at once.
class ImageBuffer : public QCPAbstractPaintBuffer {
public:
    ImageBuffer(const QSize& size, double device_pixel_ratio) : QCPAbstractPaintBuffer(size, device_pixel_ratio)
    {
        // A base class constructor cannot reach this override, so the first image is made here.
        ImageBuffer::reallocateBuffer();
    }

    QCPPainter* startPainting() override { return new QCPPainter(&image_); }
    void draw(QCPPainter* painter) const override { painter->drawImage(QPointF(), image_); }
    void clear(const QColor& colour) override { image_.fill(colour); }

protected:
    void reallocateBuffer() override
    {
        setInvalidated();
        // The image is sized in device pixels and then told its ratio, so painters on it still
        // work in logical units. Its contents are undefined until clear() fills it.
        image_ = QImage(mSize * mDevicePixelRatio, QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(mDevicePixelRatio);
    }

private:
    QImage image_;
};

class PlotCanvas final : public QCustomPlot, public ChartCanvas {
public:
    PlotCanvas(const ChartScene& scene, QWidget* parent) : QCustomPlot(parent), scene_(scene)
    {
        // The mouse and the keyboard belong to the parent widget, which handles the gestures.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // Drawing waits for the paint event: drop the replot that the library queues for itself.
        QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
        setPlottingHint(QCP::phImmediateRefresh, false);
        QLocale numbers;
        numbers.setNumberOptions(QLocale::OmitGroupSeparator);
        setLocale(numbers);
        layer("overlay")->setMode(QCPLayer::lmLogical); // One paint buffer is enough.
        mPaintBuffers = {QSharedPointer<ImageBuffer>::create(viewport().size(), bufferDevicePixelRatio())};
        // Removes the library's default axis rectangle. The outer margins come from plan_frame(),
        // so the layout must not compute its own.
        plotLayout()->clear();
        plotLayout()->setAutoMargins(QCP::msNone);
        // Gives all bands the same left margin, that of the widest value labels, so that their
        // time axes line up.
        left_edges_ = new QCPMarginGroup(this);
        new Drawing(this, [this](QCPPainter& painter) {
            paint_traces(painter, scene_, geometry_, exporting_ ? export_detail : devicePixelRatioF());
            paint_levels(painter, scene_, geometry_);
            paint_frame(painter, scene_, geometry_, frame_);
        });
    }

    QWidget& widget() override { return *this; }

    void invalidate() override
    {
        stale_ = true;
        update();
    }

    const ChartGeometry& laid_out() override
    {
        // The flag is cleared before the replot, so a call from within finds nothing left to do.
        // The parent's size is used because this widget may not have been resized yet; the canvas
        // therefore needs a parent.
        if (std::exchange(stale_, false)) {
            setViewport(parentWidget()->rect());
            replot(rpQueuedRefresh);
        }
        return geometry_;
    }

    void set_rubber_band(const QRectF& area) override
    {
        rubber_band_ = area;
        update();
    }

    // Lays the scene out for `size` in logical units and scales that to the device. geometry_ then
    // describes the export, which the notes and cursors need, so the final invalidate() is what
    // brings back the layout for the screen.
    void draw_on(QPaintDevice& device, const QSize& size, double scale) override
    {
        QCPPainter painter(&device);
        painter.scale(scale, scale);
        painter.setModes(QCPPainter::pmVectorized | QCPPainter::pmNonCosmetic);
        // Must be set around toPainter(), during which the traces are drawn and read it to choose
        // their level of detail.
        exporting_ = true;
        toPainter(&painter, size.width(), size.height());
        exporting_ = false;
        paint_notes_and_cursors(painter, scene_, geometry_);
        invalidate();
    }

protected:
    void resizeEvent(QResizeEvent*) override { invalidate(); }

    bool event(QEvent* event) override
    {
        // A replot asks for a paint of its own, which the paint that replotted has done already.
        if (event->type() == QEvent::UpdateLater && std::exchange(painted_replot_, false))
            return true;
        return QCustomPlot::event(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        const bool whole = QRegion(rect()).subtracted(event->region()).isEmpty();
        // Must be worked out before laid_out() clears stale_. When only part of the widget is
        // being painted, the update that the replot asks for has to go through, or the rest would
        // keep the old picture.
        painted_replot_ = stale_ && whole && isVisible();
        laid_out();
        QCustomPlot::paintEvent(event);
        QPainter painter(this);
        paint_notes_and_cursors(painter, scene_, geometry_);
        paint_rubber_band(painter, rubber_band_);
    }

    // The library calls this in each replot and export. The order matters: bands must exist before
    // they are set up, and their rectangles and ticks are known only after the base class has run.
    // At least one shown axis is required, since the height is divided by their number.
    void updateLayout() override
    {
        const std::vector<int> axes = scene_.shown_axes();
        set_band_count(int(axes.size()));
        frame_ = plan_frame(scene_, viewport().size());
        plotLayout()->setMargins(frame_.margins);
        plotLayout()->setRowSpacing(band_gap);

        const QFontMetrics metrics(chart_style::font(scene_.look));
        const QRect room = viewport().marginsRemoved(frame_.margins);
        const int time_labels = 2 * metrics.height() + 8;
        const int count = int(bands_.size());
        // Three bands in a room 400 high with text 16 high: (400 - 40 - 20) / 3 = 113 pixels each.
        // Equal minimum and maximum sizes below pin the plot area to this height, and the last
        // band's time labels come on top of it.
        const int height = std::max(4, (room.height() - time_labels - (count - 1) * band_gap) / count);
        for (int i = 0; i < count; ++i) {
            const bool last = i == count - 1;
            QCPAxisRect& band = *bands_[i];
            // The left margin is computed by the library, so its current value is handed back
            // unchanged.
            band.setMargins({band.margins().left(), 0, right_margin, last ? time_labels : 0});
            band.setMinimumSize(4, height);
            band.setMaximumSize(QWIDGETSIZE_MAX, height);
            set_up_axis(*band.axis(QCPAxis::atLeft), scene_.shown_values(axes[i]),
                        value_steps(double(height) / metrics.height()));
            set_up_axis(*band.axis(QCPAxis::atBottom), scene_.shown_dates(),
                        std::max(2, int(room.width() / (metrics.horizontalAdvance('0') * letters_per_time_tick))));
            // All bands share the same dates, so only the lowest one is labelled.
            band.axis(QCPAxis::atBottom)->setTickLabels(last);
            band.axis(QCPAxis::atBottom)->setTickLengthOut(last ? 4 : 0);
        }
        QCustomPlot::updateLayout();
        record_geometry(axes);
    }

private:
    // Keeps existing bands and adds or removes at the end only. The layout owns them, and remove()
    // deletes the band, so its pointer must leave bands_ too. simplify() drops the emptied rows,
    // which would otherwise still take up row spacing.
    void set_band_count(int count)
    {
        while (std::ssize(bands_) > count) {
            plotLayout()->remove(bands_.back());
            bands_.pop_back();
        }
        plotLayout()->simplify();
        while (std::ssize(bands_) < count) {
            // Created without the default axes; add_axis() supplies the two that are needed.
            auto* band = new QCPAxisRect(this, false);
            plotLayout()->addElement(int(bands_.size()), 0, band);
            band->setLayer("background");
            band->setAutoMargins(QCP::msLeft);
            band->setMinimumMargins({});
            band->setMarginGroup(QCP::msLeft, left_edges_);
            add_axis(*band, QCPAxis::atLeft)->setTicker(QSharedPointer<ValueTicker>::create());
            add_axis(*band, QCPAxis::atBottom)->setTicker(QSharedPointer<TimeTicker>::create(scene_));
            bands_.push_back(band);
        }
    }

    static QCPAxis* add_axis(QCPAxisRect& band, QCPAxis::AxisType side)
    {
        QCPAxis* axis = band.addAxis(side);
        axis->setLayer("axes");
        axis->setBasePen(QPen(chart_style::axis_line));
        axis->setTickPen(QPen(chart_style::axis_line));
        axis->setTickLength(0, 4);
        axis->setSubTickLength(0, 0);
        axis->setPadding(0);
        axis->setTickLabelPadding(3);
        axis->setNumberFormat("g");
        axis->setNumberPrecision(9);
        axis->grid()->setLayer("grid");
        axis->grid()->setPen(QPen(chart_style::grid_line));
        axis->grid()->setSubGridPen(QPen(chart_style::grid_line, 1, Qt::DotLine));
        axis->grid()->setZeroLinePen(Qt::NoPen);
        return axis;
    }

    void set_up_axis(QCPAxis& axis, const ChartRange& range, int ticks) const
    {
        axis.setRange(range.low, range.high);
        axis.ticker()->setTickCount(ticks);
        axis.setTickLabelFont(chart_style::font(scene_.look));
        axis.setTickLabelColor(chart_style::shade(scene_.look, chart_style::quiet_ink));
        axis.setSubTicks(scene_.look.fine_grid);
        axis.grid()->setVisible(scene_.look.grid);
        axis.grid()->setSubGridVisible(scene_.look.fine_grid);
    }

    // The distance between the first two ticks, or 0 when there are fewer than two.
    static double division_of(const QCPAxis& axis)
    {
        const QVector<double> ticks = axis.tickVector();
        return ticks.size() < 2 ? 0 : ticks[1] - ticks[0];
    }

    void record_geometry(const std::vector<int>& axes)
    {
        geometry_ = {.canvas = viewport(), .plot = {}, .dates = scene_.shown_dates(), .bands = {}};
        for (std::size_t i = 0; i < bands_.size(); ++i) {
            // The library measures values up from the last row of pixels, not from below it.
            const QRect inner = bands_[i]->rect();
            // At least one pixel each way, so that a squeezed band still has an extent to scale
            // values by.
            const QRectF rect(inner.left(), inner.top() - 1, std::max(1, inner.width()), std::max(1, inner.height()));
            const ChartDivisions divisions{division_of(*bands_[i]->axis(QCPAxis::atBottom)),
                                           division_of(*bands_[i]->axis(QCPAxis::atLeft))};
            geometry_.bands.push_back({axes[i], rect, scene_.shown_values(axes[i]), divisions});
            // Uniting with the initial null rectangle gives the first band's own, so the plot ends
            // up spanning all bands.
            geometry_.plot |= rect;
        }
    }

    const ChartScene& scene_;
    std::vector<QCPAxisRect*> bands_;
    QCPMarginGroup* left_edges_ = nullptr;
    ChartFrame frame_;
    ChartGeometry geometry_;
    QRectF rubber_band_;
    // Starts true so that the first paint or laid_out() does the layout.
    bool stale_ = true;
    bool painted_replot_ = false;
    bool exporting_ = false;
};

} // namespace

std::unique_ptr<ChartCanvas> ChartCanvas::create(const ChartScene& scene, QWidget* parent)
{
    return std::make_unique<PlotCanvas>(scene, parent);
}

} // namespace zento
