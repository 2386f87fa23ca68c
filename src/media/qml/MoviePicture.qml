import QtQuick

Image {
    fillMode: Image.PreserveAspectFit
    asynchronous: true
    smooth: true
}
