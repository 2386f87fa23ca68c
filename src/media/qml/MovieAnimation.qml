import QtQuick

AnimatedImage {
    fillMode: Image.PreserveAspectFit
    asynchronous: true
    smooth: true
}
