#pragma once

// The six kinds of widget, each chosen by its element's `type`.

#include "media/MovieLoader.h"
#include "media/VideoPlayer.h"
#include "unit/AbstractWidget.h"

namespace vindemar {

/// Formatted text alone.
class TextWidget : public AbstractWidget {
    Q_OBJECT

public:
    using AbstractWidget::AbstractWidget;

protected:
    double minimumHeight() const override { return 150; }
};

/// The kinds that show or play a media file.
class MediaWidget : public AbstractWidget {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString src READ src NOTIFY srcAttrChanged)
    Q_PROPERTY(bool hasSrc READ hasSrc NOTIFY srcAttrChanged)

public:
    explicit MediaWidget(QQuickItem* parent = nullptr);

    QString src() const { return xml().attribute("src"); }
    bool hasSrc() const { return xml().hasAttribute("src"); }

signals:
    void srcAttrChanged();

protected:
    void onAttributeChanged(const QString& name) override;
};

/// A picture, sized by the columns it spans.
class ImageWidget : public MediaWidget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widgets are made by the board")
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY srcAttrChanged)

public:
    Part<Picture> image{this, "image", Optional};

    explicit ImageWidget(QQuickItem* parent = nullptr);

    /// Empty without a source.
    QUrl imageUrl() const;

    /// The size of a picture of `natural` size in a widget `width` wide over `span` columns: its own
    /// while it fits the columns, or else fitted to the widget.
    static QSizeF pictureSize(double width, quint32 span, QSizeF natural);

    void setLayoutBoundsSize(double width) override;

private:
    void sizePicture();
};

/// A sound clip with a play control.
class AudioWidget : public MediaWidget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widgets are made by the board")
    Q_PROPERTY(QUrl audioUrl READ audioUrl NOTIFY srcAttrChanged)

public:
    using MediaWidget::MediaWidget;

    QUrl audioUrl() const;
    /// Every press of the play control.
    Q_INVOKABLE void onPlayClicked() { emit playAudio(); }
};

/// A video, played by the player that its skin supplies: a web view player, given the source as it
/// stands, or a movie loader, into which the outside video service's player for the source's video is
/// loaded. The player is stopped when the widget is hidden.
class VideoWidget : public MediaWidget {
    Q_OBJECT

public:
    /// The room of the video; its height sets the player's.
    Part<QQuickItem> videoHolder{this, "videoHolder", Optional};
    Part<MovieLoader> kinetLoader{this, "kinetLoader", Optional};
    /// A player of the video player contract.
    Part<QQuickItem> videoPlayer{this, "videoPlayer", Optional};

    explicit VideoWidget(QQuickItem* parent = nullptr);

    /// A press on the loaded player; only the first one of this widget counts as playing it.
    Q_INVOKABLE void onPlayerPressed();

    /// The outside video service's player for a source "scheme:identifier"; empty when the source does
    /// not begin with a word.
    static QUrl moviePlayerAddress(const QString& source);
    /// What the tablet's player is given for a source: a file of the media folder by its address.
    QString tabletSource(const QString& source) const;

    void setLayoutBoundsSize(double width) override;

protected:
    void onAttributeChanged(const QString& name) override;

private:
    void reload();
    void placePlayer();
    void resizeMovie();
    void stop();
    IVideoPlayer* player() const;

    bool m_isFirstPress = true;
};

/// A document, shown by its thumbnail, that a tap opens.
class PDFWidget : public MediaWidget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widgets are made by the board")
    Q_PROPERTY(QString thumbnail READ thumbnail NOTIFY thumbnailAttrChanged)
    Q_PROPERTY(bool hasThumbnail READ hasThumbnail NOTIFY thumbnailAttrChanged)
    Q_PROPERTY(QUrl thumbnailUrl READ thumbnailUrl NOTIFY thumbnailAttrChanged)

public:
    Part<Picture> thumbnailImage{this, "thumbnailImage", Required};

    explicit PDFWidget(QQuickItem* parent = nullptr);

    QString thumbnail() const { return xml().attribute("thumbnail"); }
    bool hasThumbnail() const { return xml().hasAttribute("thumbnail"); }
    /// The element's own picture, or the thumbnail service's picture of a document.
    QUrl thumbnailUrl() const;

    /// A tap on the thumbnail.
    Q_INVOKABLE void openDocument();

signals:
    void thumbnailAttrChanged();

protected:
    void onAttributeChanged(const QString& name) override;
};

/// An exercise, shown by its thumbnail and title, that a tap opens.
class ExerciseWidget : public AbstractWidget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widgets are made by the board")
    Q_PROPERTY(QString contentuid READ contentuid NOTIFY contentuidAttrChanged)
    Q_PROPERTY(bool hasContentuid READ hasContentuid NOTIFY contentuidAttrChanged)
    Q_PROPERTY(QString exercisetitle READ exercisetitle NOTIFY exercisetitleAttrChanged)
    Q_PROPERTY(double exIndex READ exIndex NOTIFY exIndexAttrChanged)
    Q_PROPERTY(QUrl thumbnailUrl READ thumbnailUrl NOTIFY contentuidAttrChanged)

public:
    Part<Picture> exerciseImage{this, "exerciseImage", Required};
    Part<Label> exerciseTitle{this, "exerciseTitle", Optional};

    explicit ExerciseWidget(QQuickItem* parent = nullptr);

    QString contentuid() const { return xml().attribute("contentuid"); }
    bool hasContentuid() const { return xml().hasAttribute("contentuid"); }
    QString exercisetitle() const { return xml().attribute("exercisetitle"); }
    double exIndex() const { return xml().numberAttribute("exIndex"); }

    /// The thumbnail service's picture of an exercise; the index does not change it.
    Q_INVOKABLE QString getThumbnailForUid(const QString& uid, double index) const;
    /// Empty until the mediator has given the thumbnail service.
    QUrl thumbnailUrl() const;

    /// A tap on the picture or the title.
    Q_INVOKABLE void openExercise();

signals:
    void contentuidAttrChanged();
    void exercisetitleAttrChanged();
    void exIndexAttrChanged();

protected:
    void onAttributeChanged(const QString& name) override;
};

} // namespace vindemar
