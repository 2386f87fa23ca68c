import QtQuick

// The frame of the other pop-ups: narrower, and without a title area unless the window has a title.
TitleWindowFrame {
    minimumWidth: 280
    minimumHeight: 155
    keepsTitleArea: false
}
