import QtQuick

// The frame of the error pop-up: wide, with a title area.
TitleWindowFrame {
    minimumWidth: 458
    minimumHeight: 155
}
