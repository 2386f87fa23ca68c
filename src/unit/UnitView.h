#pragma once

#include "platform/ui/Controls.h"
#include "platform/xml/ElementList.h"
#include "shell/OrvelView.h"
#include "unit/WidgetList.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// The board of the unit on show: its skin's widget list shows the unit's widgets.
class UnitView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vindemar::ElementList* widgetCollection READ widgetCollection NOTIFY widgetCollectionChanged)

public:
    Part<WidgetList> widgetList{this, "widgetList", Required};

    explicit UnitView(QQuickItem* parent = nullptr);

    ElementList* widgetCollection() const { return m_widgetCollection; }
    /// A new collection empties the board at once and fills it a frame later, so that every widget is
    /// made afresh; the collection already held changes nothing.
    void setWidgetCollection(ElementList* collection);

signals:
    void widgetCollectionChanged();

private:
    QPointer<ElementList> m_widgetCollection;
};

/// The caption of the unit on show above its board; the course builder also renames the unit there.
class UnitHeaderView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT

public:
    Part<Label> unitCaptionLabel{this, "unitCaptionLabel", Required};
    Part<Button> editButton{this, "editButton", Optional};
    Part<TextInput> unitCaptionTextInput{this, "unitCaptionTextInput", Optional};
    Part<Button> doneButton{this, "doneButton", Optional};

    explicit UnitHeaderView(QQuickItem* parent = nullptr);

    const xml::Node& unit() const { return m_unit; }
    void setUnit(const xml::Node& unit);
    bool isEditing() const { return m_isEditing; }

    void startEditing();
    /// Stores the input's words, without blanks around them, as the unit's caption.
    void endEditing();

protected:
    void commitProperties() override;
    QString getCurrentSkinState() const override;

private:
    void showCaption();

    xml::Node m_unit;
    bool m_isUnitChanged = false;
    bool m_isEditing = false;
};

} // namespace vindemar
