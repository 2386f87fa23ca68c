#pragma once

#include "platform/textflow/FlowElement.h"

#include <algorithm>
#include <cmath>

namespace vindemar::richtext {

/// A picture in the text (an img): keeps the sizes its author gave, so that it can take its room from
/// them and from its own size once that is known, keeping its proportions when one side is left open.
class PictureElement : public textflow::FlowElement {
public:
    /// Larger than any screen; a size beyond it is cut to it.
    static constexpr double MaxSide = 20000;

    PictureElement()
        : FlowElement(Kind::Image)
    {
    }

    /// Empty, a number of pixels, or a text ending in "%", which is taken of the room of its line.
    QString givenWidth;
    /// Empty or a number of pixels: a percentage of a height that follows the text is none.
    QString givenHeight;

    /// The picture's own size, once it has loaded; whether that changed its room.
    bool setNaturalSize(QSizeF size)
    {
        m_natural = QSizeF(std::clamp(size.width(), 0.0, MaxSide), std::clamp(size.height(), 0.0, MaxSide));
        return fit(m_room);
    }
    QSizeF naturalSize() const { return m_natural; }

    /// Sets its room in the text for a line of `room` pixels (unbounded when 0 or less); whether that
    /// changed it.
    bool fit(qreal room)
    {
        m_room = room;
        const QSizeF before = objectSize;
        const double width = sideOf(givenWidth, room, m_natural.width());
        const double height = givenHeight.endsWith('%') ? std::nan("") : sideOf(givenHeight, 0, 0);
        const bool proportional = m_natural.width() > 0 && m_natural.height() > 0;
        if (std::isfinite(width) && std::isfinite(height))
            objectSize = QSizeF(width, height);
        else if (std::isfinite(width))
            objectSize = QSizeF(width, proportional ? width * m_natural.height() / m_natural.width() : 0);
        else if (std::isfinite(height))
            objectSize = QSizeF(proportional ? height * m_natural.width() / m_natural.height() : 0, height);
        else
            objectSize = m_natural;
        objectSize = QSizeF(std::min(objectSize.width(), MaxSide), std::min(objectSize.height(), MaxSide));
        return objectSize != before;
    }

private:
    /// A side given in pixels or as a share of the room; not a number when it is open.
    static double sideOf(const QString& given, qreal room, double natural)
    {
        if (given.endsWith('%')) {
            const double share = given.chopped(1).toDouble();
            if (room <= 0 || room >= MaxSide)
                return natural > 0 ? natural : std::nan("");
            return std::clamp(room * share / 100, 0.0, MaxSide);
        }
        bool isNumber = false;
        const double pixels = given.toDouble(&isNumber);
        return isNumber && std::isfinite(pixels) && pixels >= 0 ? std::min(pixels, MaxSide) : std::nan("");
    }

    QSizeF m_natural;
    qreal m_room = 0;
};

} // namespace vindemar::richtext
