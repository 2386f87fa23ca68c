#pragma once

#include "platform/core/Timer.h"
#include "recorder/RecorderNotifications.h"
#include "recorder/SamplePosition.h"

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <cmath>

namespace vindemar {

/// Draws a recording as a zoomable, pannable row of root-mean-square columns over a fixed grid, with a
/// time axis, a playhead and a selection; it follows the end of a growing recording or the playhead.
///
/// Positions are float indexes of the recording. A drag pans the window; with Shift held, or after a
/// double tap, it selects a range instead.
class WaveformRenderer : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double leftSample READ leftSample WRITE setLeftSample NOTIFY windowChanged)
    Q_PROPERTY(double rightSample READ rightSample WRITE setRightSample NOTIFY windowChanged)
    Q_PROPERTY(double leftSelection READ leftSelection WRITE setLeftSelection NOTIFY selectionChanged)
    Q_PROPERTY(double rightSelection READ rightSelection WRITE setRightSelection NOTIFY selectionChanged)
    Q_PROPERTY(double playbackGain READ playbackGain WRITE setPlaybackGain NOTIFY playbackGainChanged)
    Q_PROPERTY(bool followMode READ followMode WRITE setFollowMode NOTIFY followModeChanged)
    Q_PROPERTY(bool showTime READ showTime WRITE setShowTime NOTIFY showTimeChanged)
    Q_PROPERTY(QString dragMode READ dragMode WRITE setDragMode NOTIFY dragModeChanged)

public:
    static constexpr std::chrono::milliseconds RECORD_UPDATE_INTERVAL{250};
    static constexpr std::chrono::milliseconds DragRepeat{150};
    static constexpr int RMS_AVERAGING_DISTANCE = 150;
    static constexpr QRgb RECORDING_COLOUR = 0xFFE51E39;
    static constexpr QRgb RECORDED_COLOUR = 0xFFA32A2F;
    static constexpr QRgb MODEL_COLOUR = 0xFF333333;
    static constexpr auto SELECT = "select";
    static constexpr auto DRAG = "drag";
    /// Room below the waveform for the time axis.
    static constexpr int AxisHeight = 22;

    explicit WaveformRenderer(QQuickItem* parent = nullptr);

    const Samples& data() const { return m_data; }
    void setData(Samples data);
    double sampleRate() const { return m_sampleRate; }
    void setSampleRate(double rate);

    double leftSample() const { return m_leftSample; }
    void setLeftSample(double value);
    /// -1 stands for the end of the recording.
    double rightSample() const { return m_rightSample; }
    void setRightSample(double value);
    /// A frame count: the window becomes that long, from its left edge.
    void setShowSamples(double frames);
    double leftSelection() const { return m_leftSelection; }
    void setLeftSelection(double value);
    double rightSelection() const { return m_rightSelection; }
    void setRightSelection(double value);
    double playbackGain() const { return m_playbackGain; }
    void setPlaybackGain(double gain);
    /// A fraction of the recording at which the playhead stands.
    void setScrubValue(double fraction);
    /// -1 hides the playhead.
    void setPlayheadPosition(double position);
    double playheadPosition() const { return m_playhead; }
    void setRecording(bool isRecording);
    bool followMode() const { return m_followMode; }
    void setFollowMode(bool on);
    bool showTime() const { return m_showTime; }
    void setShowTime(bool on);
    const QString& dragMode() const { return m_dragMode; }
    void setDragMode(const QString& mode);
    QRgb waveColour() const { return m_waveColour; }

    void showAll();
    void clearSelection();

    /// The right edge as a float index.
    double resolvedRight() const;
    double sampleToX(double sample) const;
    double xToSample(double x) const { return xToSample(x, m_leftSample); }
    double xToSample(double x, double base) const;
    /// The waveform's columns at a size, as a redraw makes them.
    QImage renderWaveform(QSize size) const;
    /// The columns of a window of a recording, from `left` to `right` in float indexes.
    static QImage renderColumns(const QByteArray& data, double left, double right, QSize size, double gain,
                                QRgb colour);
    /// The time axis' ticks at a width: each label with the x of its tick.
    QList<std::pair<double, QString>> timeAxisLabels(double width) const;
    /// The root mean square of one channel from a float index, over at most `step` frames.
    static double getRMSAmplitude(const QByteArray& data, qsizetype from, qsizetype step);

    void paint(QPainter* painter) override;

signals:
    void windowChanged();
    void selectionChanged();
    void playbackGainChanged();
    void followModeChanged();
    void showTimeChanged();
    void dragModeChanged();
    /// A range was selected, left ≤ right.
    void select(double left, double right);
    /// Press and hold, or a right click: the panel offers its menu there.
    void menuRequested(QPointF at);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    /// The floats in the recording: a byte offset divided by 4.
    qsizetype sampleCount() const { return m_data ? m_data->size() / 4 : 0; }
    void follow(double position);
    void doDrag(double x);
    void redraw();
    double waveHeight() const;

    Samples m_data;
    double m_sampleRate = std::nan("");
    double m_leftSample = 0;
    double m_rightSample = -1;
    double m_leftSelection = -1;
    double m_rightSelection = -1;
    double m_playbackGain = 0;
    double m_playhead = -1;
    bool m_followMode = true;
    bool m_showTime = true;
    QString m_dragMode = DRAG;
    QRgb m_waveColour = MODEL_COLOUR;
    QImage m_waveform;

    bool m_isDragging = false;
    bool m_isSelecting = false;
    bool m_selectNextDrag = false;
    double m_pointerX = 0;
    double m_pressSample = 0;
    double m_pressLeft = 0;
    double m_pressRight = 0;
    Timer m_recordRefresh{Timer::Mode::Repeating, RECORD_UPDATE_INTERVAL, [this] {
                              if (m_followMode && m_data)
                                  follow(double(sampleCount()));
                              redraw();
                          }};
    Timer m_dragRepeat{Timer::Mode::Repeating, DragRepeat, [this] { doDrag(m_pointerX); }};
    Timer m_holdTimer{Timer::Mode::Once, std::chrono::milliseconds(600), [this] {
                          if (m_isDragging && std::abs(m_pointerX - m_pressX) < 6) {
                              m_isDragging = false;
                              m_dragRepeat.stop();
                              emit menuRequested({m_pointerX, height() / 2});
                          }
                      }};
    double m_pressX = 0;
};

/// The microphone's level as a vertical bar, with a strip above it that lights up on clipping.
class LevelMeter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(double clipOpacity READ clipOpacity NOTIFY clipOpacityChanged)

public:
    explicit LevelMeter(QQuickItem* parent = nullptr);

    double data() const { return m_level; }
    /// A level of 0 or one that is not a number leaves the bar as it was; above 1 is clipping.
    void setData(double level);
    /// The fraction of the bar that shows.
    double shownFraction() const { return m_shown; }
    double clipOpacity() const { return m_clipOpacity; }

    void paint(QPainter* painter) override;

signals:
    void dataChanged();
    void clipOpacityChanged();

private:
    double m_level = 0;
    double m_shown = 0;
    double m_clipOpacity = 0;
    qint64 m_clipAt = 0;
    Timer m_fade{Timer::Mode::Repeating, std::chrono::milliseconds(50), [this] { updateFade(); }};
    void updateFade();
};

} // namespace vindemar
