import QtQuick

// A picture of an exercise's text, which the flow sizes and places as its lines make room for it.
Image {
    asynchronous: true
    fillMode: Image.Stretch
}
