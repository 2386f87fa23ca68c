// A host page that is its own learning-management system, for trying out a SCORM launch:
//
//     vindemar-player --host-script samples/scorm-host.js prefix=Campus scorm=true
//
// It keeps one learner's attempt in memory. A real page passes these calls on to its system.

window.lms = {
    // "1.2" or "2004"
    version: "1.2",
    learner: { id: "N-2041", name: "Jun Hayashi" },
    launchData: "course=1001",
    // What the player has written, by its name in the data model. Fill it in to resume an attempt.
    data: {},
    isConnected: false,
};

window.wendle = (function (lms) {
    const errors = {
        0: "No error", 201: "Not a name of the data model", 301: "Not connected", 405: "Too long for the data model",
    };
    let errorCode = 0;

    function objectiveCount() {
        return Object.keys(lms.data).filter(name => /^cmi\.objectives\.\d+\.id$/.test(name)).length;
    }

    function readOnly() {
        const entry = "cmi.suspend_data" in lms.data ? "resume" : "ab-initio";
        const shared = { "cmi.launch_data": lms.launchData, "cmi.objectives._count": objectiveCount() };
        return Object.assign(shared, lms.version === "2004" ? {
            "cmi._version": "1.0",
            "cmi.entry": entry,
            "cmi.learner_id": lms.learner.id,
            "cmi.learner_name": lms.learner.name,
            "cmi.learner_preference.language": "en",
        } : {
            "cmi._version": "3.4",
            "cmi.core.entry": entry,
            "cmi.core.student_id": lms.learner.id,
            "cmi.core.student_name": lms.learner.name,
            "cmi.student_preference.language": "en",
        });
    }

    // 2004 keeps an objective's status in two elements; 1.2 has one.
    function isWritable(name) {
        const own = lms.version === "2004"
            ? /^cmi\.(location|completion_status|session_time|exit|score\.(raw|min|max))$/
            : /^cmi\.core\.(lesson_location|lesson_status|session_time|exit|score\.(raw|min|max))$/;
        const objective = lms.version === "2004"
            ? /^cmi\.objectives\.\d+\.(id|score\.raw|success_status|completion_status)$/
            : /^cmi\.objectives\.\d+\.(id|score\.raw|status)$/;
        return own.test(name) || objective.test(name) || name === "cmi.suspend_data";
    }

    // The most characters that the suspend data holds.
    const suspendDataLimit = () => lms.version === "2004" ? 64000 : 4096;

    // Notes the outcome of a call for debug.getCode, and says whether the call may go on.
    function allows(isKnownName, fits = true) {
        errorCode = !lms.isConnected ? 301 : !isKnownName ? 201 : !fits ? 405 : 0;
        return errorCode === 0;
    }

    return {
        SCORM: {
            isAvailable: () => true,
            lmsVersion: () => lms.version,
            init() {
                lms.isConnected = true;
                return allows(true);
            },
            get(name) {
                const values = Object.assign(readOnly(), lms.data);
                return allows(name in values || isWritable(name)) && name in values ? String(values[name]) : "";
            },
            set(name, value) {
                const fits = name !== "cmi.suspend_data" || String(value).length <= suspendDataLimit();
                if (allows(isWritable(name), fits))
                    lms.data[name] = value;
                return errorCode === 0;
            },
            save: () => allows(true),
            quit() {
                const wasConnected = allows(true);
                lms.isConnected = false;
                return wasConnected;
            },
            debug: {
                getCode: () => errorCode,
                getInfo: code => errors[code],
                getDiagnosticInfo: code => errors[code],
            },
        },
        UTILS: {
            trace: message => console.log(message),
        },
    };
})(window.lms);
