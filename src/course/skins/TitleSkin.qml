import QtQuick
import Vindemar.Ui
import Vindemar.Course

// The tabs of a learner's work, with the logout control in the top corner.
Item {
    id: skin

    required property TitleView host
    // Back from a course is a tap on its tab, which asks first whether changes may be lost.
    property ViewNavigator myCourses: ViewNavigator {
        objectName: "myCoursesViewNavigator"
        backLink: false
    }
    // Made once the first course has started, and kept from then on.
    property ViewNavigator progress: null

    state: "disabled"
    states: [
        State {
            name: "disabled"
        },
        State {
            name: "normal"
        },
        State {
            name: "course_selector"
        },
        State {
            name: "course"
        },
        State {
            name: "progress"
        }
    ]
    onStateChanged: {
        if (state !== "course_selector" && !progress)
            progress = progressNavigator.createObject(skin);
    }

    Component {
        id: progressNavigator

        ViewNavigator {
            objectName: "progressViewNavigator"
        }
    }

    CancelableTabbedViewNavigator {
        objectName: "sectionNavigator"
        anchors.fill: parent
        tabs: skin.state === "course_selector" || !skin.progress ? [skin.myCourses] : [skin.myCourses, skin.progress]
    }

    LogOutButton {
        objectName: "logoutButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.gap
        z: 2
    }
}
