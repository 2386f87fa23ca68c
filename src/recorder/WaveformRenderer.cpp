/*
 * Draws a recording as a waveform with selection, playhead, grid and time axis, and turns mouse
 * and wheel input into a new selection or visible window; a level meter follows at the end. The
 * visible window runs between two float indexes, where a right edge of -1 stands for the end of
 * the data. The waveform is rendered into a cached image by redraw, which is needed whenever data,
 * window, colour, gain or size change. Selection and playhead are painted over that image, so for
 * them a plain update is enough.
 */
#include "recorder/WaveformRenderer.h"

#include "platform/core/Clock.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace vindemar {

WaveformRenderer::WaveformRenderer(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAntialiasing(false);
}

// Follows the same rule as snapSamplePosition, so that the drawing agrees with playing and
// cutting. The result is even and so starts a frame: 9 → 10, 10 → 12, 12 → 12.
double WaveformRenderer::snap(double value)
{
    const double rounded = std::floor(value + 0.5);
    return rounded + std::fmod(rounded, 4.0);
}

void WaveformRenderer::setData(Samples data)
{
    m_data = std::move(data);
    redraw();
}

void WaveformRenderer::setSampleRate(double rate)
{
    m_sampleRate = rate;
    redraw();
}

void WaveformRenderer::setLeftSample(double value)
{
    m_leftSample = snap(value);
    emit windowChanged();
    redraw();
}

void WaveformRenderer::setRightSample(double value)
{
    // A negative value is kept as it is: snapping would turn -1 into -2, and it would no longer
    // mean the end of the data.
    m_rightSample = value >= 0 ? snap(value) : value;
    emit windowChanged();
    redraw();
}

void WaveformRenderer::setShowSamples(double frames)
{
    // The count gives the right edge itself, wherever the left one stands: 44100 frames put it at
    // float 88200.
    m_rightSample = frames * 2;
    emit windowChanged();
    redraw();
}

void WaveformRenderer::setLeftSelection(double value)
{
    m_leftSelection = value;
    emit selectionChanged();
    update();
}

void WaveformRenderer::setRightSelection(double value)
{
    m_rightSelection = value;
    emit selectionChanged();
    update();
}

void WaveformRenderer::setPlaybackGain(double gain)
{
    m_playbackGain = gain;
    emit playbackGainChanged();
    redraw();
}

void WaveformRenderer::setScrubValue(double fraction)
{
    // The fraction is of the whole recording, not of the visible window: 0.25 of 1000 floats is
    // 250, snapped to 252. Without data the playhead goes to 0.
    setPlayheadPosition(snap(double(m_data ? m_data->size() / 4 : 0) * fraction));
    redraw();
}

void WaveformRenderer::setPlayheadPosition(double position)
{
    m_playhead = position;
    update();
    // A position of -1 hides the playhead and must not move the window.
    if (m_followMode && position > -1)
        follow(position);
}

void WaveformRenderer::setRecording(bool isRecording)
{
    // The colour is part of the cached image, so the change shows only after the redraw below.
    m_waveColour = isRecording ? RECORDING_COLOUR : RECORDED_COLOUR;
    if (isRecording)
        m_recordRefresh.start();
    else
        m_recordRefresh.stop();
    redraw();
}

void WaveformRenderer::setFollowMode(bool on)
{
    // Dragging calls this on each move; the early return keeps the signal to real changes.
    if (m_followMode == on)
        return;
    m_followMode = on;
    emit followModeChanged();
}

void WaveformRenderer::setShowTime(bool on)
{
    m_showTime = on;
    emit showTimeChanged();
    redraw();
}

void WaveformRenderer::setDragMode(const QString& mode)
{
    m_dragMode = mode;
    emit dragModeChanged();
}

void WaveformRenderer::showAll()
{
    m_leftSample = 0;
    m_rightSample = -1;
    emit windowChanged();
    redraw();
}

void WaveformRenderer::clearSelection()
{
    // Two equal ends mean no selection, and paint then draws none.
    m_leftSelection = 1;
    m_rightSelection = 1;
    emit selectionChanged();
    update();
}

double WaveformRenderer::resolvedRight() const
{
    // Worked out at each call, so that with -1 the window widens as a recording grows.
    if (m_rightSample == -1)
        return m_data ? double(sampleCount()) : 0;
    return m_rightSample;
}

double WaveformRenderer::sampleToX(double sample) const
{
    const double span = resolvedRight() - m_leftSample;
    // With a window of 1000 to 5000 on a width of 400, sample 2000 lies at x 100. An empty window
    // puts everything at 0 instead of dividing by zero.
    return span == 0 ? 0 : (sample - m_leftSample) / span * width();
}

double WaveformRenderer::xToSample(double x, double base) const
{
    // The inverse of sampleToX when the base is the left edge. A pan passes the edge from the time
    // of the press instead.
    return width() == 0 ? base : x / width() * (resolvedRight() - m_leftSample) + base;
}

double WaveformRenderer::waveHeight() const
{
    return std::max(0.0, m_showTime ? height() - AxisHeight : height());
}

double WaveformRenderer::getRMSAmplitude(const QByteArray& data, qsizetype from, qsizetype step)
{
    const qsizetype count = data.size() / 4;
    const auto* values = reinterpret_cast<const float*>(data.constData());
    const qsizetype reads = std::min<qsizetype>(step, RMS_AVERAGING_DISTANCE);
    double sum = 0;
    qsizetype read = 0;
    for (qsizetype at = from; read < reads && at < count; at += 2) {
        sum += double(values[at]) * values[at];
        ++read;
        if (count - at <= 1)
            break;
    }
    return read ? std::sqrt(sum / double(read)) : 0;
}

QImage WaveformRenderer::renderWaveform(QSize size) const
{
    if (!m_data) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xFFFFFFFF);
        return image;
    }
    return renderColumns(*m_data, m_leftSample, resolvedRight(), size, m_playbackGain, m_waveColour);
}

QImage WaveformRenderer::renderColumns(const QByteArray& data, double left, double right, QSize size,
                                       double gain, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFFFFF);
    if (size.isEmpty())
        return image;
    const int w = size.width();
    const int h = size.height();
    const double span = right - left;
    const qsizetype floatCount = data.size() / 4;
    const auto sampleX = [&](double s) { return span == 0 ? 0.0 : (s - left) / span * w; };
    // Rounds the divisor up to an even number: 401 becomes 402, 403 becomes 406. A window of 88200
    // floats on 400 pixels gives a step of 220.
    const int paddedWidth = w + w % 4;
    // A window of fewer floats than pixels is drawn a frame at a time.
    const auto step = std::max<qsizetype>(2, qsizetype(std::floor(span / paddedWidth)));
    if (std::isnan(gain))
        gain = 1.0;
    const int middle = h / 2;
    QRgb* pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / 4;
    // Moves the start to a frame boundary as snap does; an edge at 6 begins at 8.
    auto c = qsizetype(left) + qsizetype(std::fmod(left, 4.0));
    for (; c <= right && c < floatCount; c += step) {
        // A window dragged past the start has a negative left edge; there is nothing to read
        // before index 0.
        if (c < 0)
            continue;
        // The value is the reach to each side of the middle. At height 100 and gain 1, an
        // amplitude of 0.25 reaches 25 pixels, from row 25 to 75; from 0.5 on the column fills the
        // whole height.
        const double value = std::min(double(middle), getRMSAmplitude(data, c, step) * gain * h);
        const int x = int(sampleX(double(c)));
        if (x < 0 || x >= w || value <= 0)
            continue;
        const int top = std::max(0, int(middle - value));
        const int bottom = std::min(h, int(middle + value));
        for (int y = top; y < bottom; ++y)
            pixels[y * stride + x] = colour;
    }
    // The middle line spans just the part of the window that has data, so silence shows as a line
    // and the area beyond the recording stays white.
    const int x0 = int(std::max(0.0, sampleX(0)));
    const int x1 =
        int(std::min({double(paddedWidth), sampleX(double(floatCount)), sampleX(right), double(w)}));
    for (int x = x0; x < x1 && middle < h; ++x)
        pixels[middle * stride + x] = colour;
    return image;
}

QList<std::pair<double, QString>> WaveformRenderer::timeAxisLabels(double width) const
{
    QList<std::pair<double, QString>> labels;
    if (std::isnan(m_sampleRate) || m_sampleRate <= 0 || !m_data)
        return labels;
    // Two floats make a frame, so an index is halved before it is divided by the rate: 88200 at
    // 44100 Hz is one second.
    const double leftSeconds = m_leftSample / 2 / m_sampleRate;
    const double rightSeconds = resolvedRight() / 2 / m_sampleRate;
    if (rightSeconds <= leftSeconds)
        return labels;
    const double first = std::ceil(leftSeconds);
    const double last = std::ceil(rightSeconds);
    // Aims at about five labels, on whole seconds and at least one apart. A window from 0 to 10 s
    // gets a tick of 2 and labels at 0, 2, 4, 6 and 8.
    const double tick = std::max(1.0, std::floor((last - first) / 5 + 0.5));
    for (double t = first; t < last; t += tick) {
        const double x = (t - leftSeconds) / (rightSeconds - leftSeconds) * width;
        const auto seconds = qint64(std::abs(t));
        // 75 s reads "1:15". Minutes start again at 0 after an hour.
        labels.append({x, QString("%1:%2").arg((seconds / 60) % 60).arg(seconds % 60, 2, 10, QChar('0'))});
    }
    return labels;
}

void WaveformRenderer::redraw()
{
    const QSize size{int(width()), int(waveHeight())};
    // Without data or area the image is null, and paint leaves the white ground.
    m_waveform = m_data && !size.isEmpty() ? renderWaveform(size) : QImage();
    update();
}

void WaveformRenderer::paint(QPainter* painter)
{
    const double w = width();
    const double h = waveHeight();
    painter->fillRect(QRectF(0, 0, w, h), Qt::white);
    if (!m_waveform.isNull())
        painter->drawImage(0, 0, m_waveform);
    if (m_leftSelection > 0 && m_rightSelection > 0 && m_leftSelection != m_rightSelection) {
        // Multiplying by light grey darkens the ground while the waveform stays visible through
        // it. The mode must be set back, or the grid would be multiplied too.
        painter->setCompositionMode(QPainter::CompositionMode_Multiply);
        const double a = sampleToX(m_leftSelection);
        const double b = sampleToX(m_rightSelection);
        painter->fillRect(QRectF(std::min(a, b), 0, std::abs(b - a), h), QColor(0xCC, 0xCC, 0xCC));
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    painter->setPen(QColor(0, 0, 0, 26));
    // The half pixel puts each thin line on the centre of a pixel column.
    for (double x = 20; x < w; x += 40)
        painter->drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, h));
    for (double y = 20; y < h; y += 40)
        painter->drawLine(QPointF(0, y + 0.5), QPointF(w, y + 0.5));
    if (m_playhead > -1) {
        const double x = sampleToX(m_playhead);
        // The difference keeps the playhead visible on any ground: white turns to 0x55 grey, black
        // to 0xAA.
        painter->setCompositionMode(QPainter::CompositionMode_Difference);
        painter->fillRect(QRectF(x, 0, 1, h), QColor(0xAA, 0xAA, 0xAA));
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (!m_showTime || !m_data)
        return;
    painter->setPen(QColor(0x2E, 0x2B, 0x27));
    painter->drawLine(QPointF(0, h + 0.5), QPointF(w, h + 0.5));
    QFont font("Inter");
    font.setPixelSize(11);
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    for (const auto& [x, label] : timeAxisLabels(w)) {
        painter->drawLine(QPointF(x, h), QPointF(x, h + 3));
        // Labels at the ends are kept whole inside the axis.
        const double labelWidth = metrics.horizontalAdvance(label);
        // The inner maximum keeps the upper bound from falling below 0 when a label is wider than
        // the axis, since std::clamp requires ordered bounds.
        const double left = std::clamp(x - labelWidth / 2 - 1.5, 0.0, std::max(0.0, w - labelWidth));
        painter->drawText(QPointF(left, h + 4 + metrics.ascent()), label);
    }
}

void WaveformRenderer::follow(double position)
{
    // Moves the window just far enough to bring the position to its nearer edge: with 0 to 4000
    // shown, position 4100 gives 100 to 4100.
    const double right = resolvedRight();
    double shift = 0;
    if (position > right)
        shift = position - right;
    else if (position < m_leftSample)
        shift = position - m_leftSample;
    if (shift == 0)
        return;
    m_leftSample = snap(m_leftSample + shift);
    // An edge of -1 is left alone so that it goes on meaning the end.
    if (m_rightSample != -1)
        m_rightSample = snap(m_rightSample + shift);
    emit windowChanged();
    redraw();
}

void WaveformRenderer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        emit menuRequested(event->position());
        return;
    }
    const double x = event->position().x();
    m_isSelecting =
        m_dragMode == SELECT || event->modifiers().testFlag(Qt::ShiftModifier) || m_selectNextDrag;
    // The double tap counts for one press only.
    m_selectNextDrag = false;
    if (!m_isSelecting && m_dragMode != DRAG)
        return;
    m_isDragging = true;
    m_pointerX = m_pressX = x;
    if (m_isSelecting) {
        // Both ends start at the pointer, so nothing is marked until it moves.
        m_leftSelection = m_rightSelection = xToSample(x);
        emit selectionChanged();
        update();
    } else {
        m_pressSample = xToSample(x);
        m_pressLeft = m_leftSample;
        // The resolved edge is stored, because -1 could not be shifted by a distance.
        m_pressRight = resolvedRight();
    }
    m_dragRepeat.restart();
    m_holdTimer.restart();
}

void WaveformRenderer::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_isDragging)
        return;
    m_pointerX = event->position().x();
    doDrag(m_pointerX);
}

void WaveformRenderer::doDrag(double x)
{
    if (!m_isDragging)
        return;
    if (m_isSelecting) {
        m_rightSelection = xToSample(x);
        const double right = resolvedRight();
        // Selecting past an edge scrolls the window by the overshoot. With 0 to 4000 shown, a
        // pointer at 4100 gives a shift of -100, and subtracting it moves the window to 100 to
        // 4100.
        std::optional<double> shift;
        if (m_rightSelection > right)
            shift = right - m_rightSelection;
        else if (m_rightSelection < m_leftSample && m_leftSample >= 0)
            shift = m_leftSample - m_rightSelection;
        if (shift) {
            m_leftSample = snap(m_leftSample - *shift);
            m_rightSample = snap(right - *shift);
            // Otherwise the moving playhead would pull the window back from under the pointer.
            setFollowMode(false);
            emit windowChanged();
            redraw();
        }
        emit selectionChanged();
        update();
        return;
    }
    // Measured from the edges at the press, so earlier moves do not add up. Pressed at sample 6000
    // in a window of 4000 to 8000, a pointer now over what was 5000 shifts it to 5000 to 9000.
    const double shift = m_pressSample - xToSample(x, m_pressLeft);
    m_leftSample = snap(m_pressLeft + shift);
    m_rightSample = snap(m_pressRight + shift);
    setFollowMode(false);
    emit windowChanged();
    redraw();
}

void WaveformRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    m_holdTimer.stop();
    m_dragRepeat.stop();
    if (!m_isDragging)
        return;
    m_isDragging = false;
    if (m_isSelecting) {
        m_rightSelection = xToSample(event->position().x());
        // A drag to the left leaves the ends reversed; they are put in order before select is
        // sent.
        if (m_leftSelection > m_rightSelection)
            std::swap(m_leftSelection, m_rightSelection);
        emit selectionChanged();
        update();
        emit select(m_leftSelection, m_rightSelection);
    }
}

void WaveformRenderer::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double tap makes the next drag select, for fingers that have no Shift key.
    m_selectNextDrag = true;
    event->accept();
}

void WaveformRenderer::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    const double direction = delta > 0 ? 1 : delta < 0 ? -1 : 0;
    const double right = resolvedRight();
    // Each side moves by 15% of the window: zooming in on 0 to 20000 gives 3000 to 17000. Below a
    // step of 900, a window of about 6000 floats, zooming in stops.
    const double step = std::floor(0.15 * (right - m_leftSample) + 0.5);
    if (direction > 0 && step < 900)
        return;
    double left = snap(m_leftSample + direction * step);
    double newRight = snap(right - direction * step);
    if (left < 0)
        left = 0;
    // Zooming out past the data goes back to -1, so that the edge follows the end again.
    if (m_data && newRight > double(sampleCount()))
        newRight = -1;
    m_leftSample = left;
    m_rightSample = newRight;
    emit windowChanged();
    redraw();
}

void WaveformRenderer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The cached image has the size of the item, so a mere change of position needs no new one.
    if (newGeometry.size() != oldGeometry.size())
        redraw();
}

LevelMeter::LevelMeter(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

void LevelMeter::setData(double level)
{
    m_level = level;
    emit dataChanged();
    // A level of 0 or NaN is announced, but the bar keeps its last height.
    if (level == 0 || std::isnan(level))
        return;
    m_shown = std::min(1.0, level);
    // Only a level above 1 lights the clip lamp, and each such level starts its second anew.
    if (level > 1) {
        m_clipAt = Clock::current().millisecondsSinceEpoch();
        m_clipOpacity = 1;
        emit clipOpacityChanged();
        m_fade.start();
    }
    update();
}

void LevelMeter::updateFade()
{
    // Lit for a second, then gone over 0.6 s.
    const qint64 since = Clock::current().millisecondsSinceEpoch() - m_clipAt;
    // Worked out from the time passed, so late ticks do not lengthen the fade: 1300 ms after the
    // clip it is 0.5, from 1600 ms on it is 0.
    const double opacity = since < 1000 ? 1.0 : std::max(0.0, 1.0 - double(since - 1000) / 600.0);
    if (opacity != m_clipOpacity) {
        m_clipOpacity = opacity;
        emit clipOpacityChanged();
        update();
    }
    if (opacity == 0)
        m_fade.stop();
}

void LevelMeter::paint(QPainter* painter)
{
    const double w = width();
    const double h = height();
    // A charcoal track, which sits better with the theme than pure black.
    const QColor track(0x2E, 0x2B, 0x27);
    painter->fillRect(QRectF(0, 0, w, 9), track);
    painter->fillRect(QRectF(0, 10, w, h - 10), track);
    QColor clip(0xFF, 0, 0);
    clip.setAlphaF(float(m_clipOpacity));
    painter->fillRect(QRectF(0, 0, w, 9), clip);
    // The lamp takes the top 9 pixels and a gap of one; the bar has the rest. At height 110 it can
    // reach 100, and a level of 0.25 fills 25 pixels from y 85 down.
    const double barHeight = h - 10;
    // The gradient is fixed to the meter and not to the bar's present height, so a low bar shows
    // only green and a rising one uncovers the yellow.
    QLinearGradient gradient(0, 10 - h / 4, 0, 10 - h / 4 + barHeight);
    gradient.setColorAt(0, QColor(0xFF, 0xFF, 0x00));
    gradient.setColorAt(220.0 / 255.0, QColor(0x39, 0xB5, 0x4A));
    gradient.setColorAt(1, QColor(0x39, 0xB5, 0x4A));
    const double shown = barHeight * m_shown;
    painter->fillRect(QRectF(0, 10 + barHeight - shown, w, shown), gradient);
}

} // namespace vindemar
