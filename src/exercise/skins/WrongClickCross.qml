import QtQuick

// Marks a tap that missed every target of the exercise; the view places it and fades it in and out.
Image {
    asynchronous: true
    fillMode: Image.PreserveAspectFit
}
