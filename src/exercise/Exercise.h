#pragma once

#include "exercise/Model.h"
#include "services/documents/ExerciseDocument.h"
#include "services/menu/EnabledFlag.h"

namespace vindemar {

/// An exercise document: text in sections of the body, and in the head a model script that says what
/// the questions are, how answers score and what the learner is told.
class Exercise : public ExerciseDocument {
    Q_OBJECT
    Q_PROPERTY(bool hasModel READ hasModel NOTIFY modelChanged)
    Q_PROPERTY(
        bool isExerciseMarked READ isExerciseMarked WRITE setExerciseMarked NOTIFY isExerciseMarkedChanged)

public:
    static constexpr auto MODEL_SELECTOR = "script#model[type='application/xml']";

    static constexpr quint32 EF_MENU_ON = EnabledFlag::EF_MENU_ON;
    static constexpr quint32 EF_NAVIGATE_ON = EnabledFlag::EF_NAVIGATE_ON;
    static constexpr quint32 EF_RANDOM_ON = EnabledFlag::EF_RANDOM_ON;
    static constexpr quint32 EF_DISABLED = EnabledFlag::EF_DISABLED;
    static constexpr quint32 EF_EDITED = EnabledFlag::EF_EDITED;
    static constexpr quint32 EF_NONEDITABLE = EnabledFlag::EF_NONEDITABLE;
    static constexpr quint32 EF_AUTOPLAY = EnabledFlag::EF_AUTOPLAY;
    static constexpr quint32 EF_DISPLAY_OFF = EnabledFlag::EF_DISPLAY_OFF;
    static constexpr quint32 EF_EXIT_AFTER = EnabledFlag::EF_EXIT_AFTER;

    /// Throws when the model names an unknown question type and gives it answers.
    explicit Exercise(xml::Node root = {}, HrefPtr href = {});
    ~Exercise() override;

    QString uid() const override { return m_uid; }

    /// A new document brings its own model; one without a model script keeps the model there was.
    void setXml(xml::Node root) override;

    bool hasModel() const { return m_model != nullptr; }
    /// Null without a model.
    Model* model() const { return m_model.get(); }

    /// A `section` of the body by its id.
    bool hasSection(const QString& id) const { return static_cast<bool>(getSection(id)); }
    xml::Node getSection(const QString& id) const;

    /// Typed answers are compared without regard to case.
    bool isCaseSensitive() const { return false; }
    /// Whether the score is written when the marking window opens rather than when the exercise stops:
    /// there are questions, and a "delayedMarking" param whatever its value.
    bool hasQuestions() const;
    /// Whether answers are only recorded until the exercise is marked.
    bool isDelayedMarking() const { return m_model && m_model->isDelayedMarking(); }
    bool allowsMultipleDrags() const { return m_model && m_model->allowsMultipleDrags(); }
    /// Null without a model.
    QString getRule() const { return m_model ? m_model->getRule() : QString(); }

    bool isExerciseMarked() const { return m_isExerciseMarked; }
    void setExerciseMarked(bool marked);

    /// A missing node gives false, a node without "enabledFlag" true.
    static bool linkExerciseInMenu(const xml::Node& node) { return EnabledFlag::linkExerciseInMenu(node); }
    static bool showExerciseInMenu(const xml::Node& node);
    static bool exerciseEnabledInMenu(const xml::Node& node);

signals:
    void modelChanged();
    void isExerciseMarkedChanged();

private:
    QString m_uid;
    std::unique_ptr<Model> m_model;
    bool m_isExerciseMarked = false;
};

} // namespace vindemar
