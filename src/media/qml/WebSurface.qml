import QtQuick
import QtWebView

WebView {
}
