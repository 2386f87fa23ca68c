#pragma once

#include "services/config/DirectStart.h"

#include <QString>

#include <optional>

namespace vindemar {

/// The bridge to the host page's SCORM script, and what the player has learnt through it.
///
/// A failure is written as a diagnostic, to the log and to the page, and otherwise gives false or an
/// empty text.
class SCORM {
public:
    SCORM();

    bool connect();
    bool disconnect();
    bool isConnected() const { return m_isConnectionActive; }
    bool save();

    /// By a name of the SCORM data model.
    QString get(const QString& name);
    /// A refusal of the page, though the connection is open, is kept in `lastRefusal`.
    bool set(const QString& name, const QString& value);

    /// By one of the player's own names, such as "bookmark", whichever version the page speaks. The index
    /// is that of an objective.
    QString getParameter(const QString& logicalName, quint32 index = 0);
    bool setParameter(const QString& logicalName, const QString& value, quint32 index = 0);

    /// The page's longer account of an error, for whoever debugs the page; the player never asks for it.
    QString diagnosticInfo(qint32 errorCode) const;

    /// "2004" selects the names of SCORM 2004, and anything else those of 1.2.
    QString version;
    bool is2004() const { return version == "2004"; }
    /// The most characters that the version's data model holds in the suspend data.
    qsizetype suspendDataLimit() const;
    /// Why the page refused the last `set`; empty when it did not.
    QString lastRefusal;
    QString studentName;
    QString studentID;
    QString studentLanguage;
    /// "resume" when the learner has been here before.
    QString entry;
    /// JSON.
    QString suspendData;
    quint32 objectiveCount = 0;
    std::optional<DirectStart> launchData;
    std::optional<DirectStart> bookmark;
    bool complete = false;
    bool debugMode = true;

private:
    QString getCMIName(const QString& logicalName, quint32 index) const;
    void diagnose(const QString& message) const;
    void diagnoseFailure(const QString& call, qint32 errorCode) const;

    bool m_isConnectionActive = false;
};

} // namespace vindemar
