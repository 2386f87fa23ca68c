import QtQuick
import QtQuick.Controls.Basic
import Vindemar.TextFlow

// Every part that a credits skin may offer.
Column {
    required property QtObject host

    width: 600

    RichEditableText {
        objectName: "creditsRichText"
        width: 600
        height: 100
    }

    RichEditableText {
        objectName: "creditCaptionLabel"
        width: 600
        height: 40
    }

    Text {
        objectName: "thankYouLabel"
    }

    Text {
        objectName: "thankYouLabel2"
    }

    Text {
        objectName: "weWouldLabel"
    }

    Text {
        objectName: "creditLabel"
    }

    Button {
        objectName: "moreButton"
    }
}
