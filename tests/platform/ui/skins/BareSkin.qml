import QtQuick

Item {
    required property QtObject host
}
