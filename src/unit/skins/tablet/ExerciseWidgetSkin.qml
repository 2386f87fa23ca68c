import QtQuick
import "../widgets" as Web

// An exercise widget on a tablet: as in a browser, but its chrome and text stay in reading mode even
// while the widget is edited.
Web.ExerciseWidgetSkin {
    editingShown: false
}
