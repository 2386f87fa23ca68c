// The least a login screen could be: one Quick window with one field and one button. It says when its
// first frame is drawn, as the player does, so that the two starts can be compared.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <iostream>

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QGuiApplication application(argc, argv);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        Column {
            anchors.centerIn: parent
            spacing: 12
            TextField { width: 320; placeholderText: "Email" }
            Button { width: 320; text: "Log in" }
        })",
                      QUrl("bare.qml"));
    auto* content = qobject_cast<QQuickItem*>(component.create());
    if (!content) {
        std::cerr << qPrintable(component.errorString());
        return 1;
    }

    QQuickWindow window;
    window.resize(1024, 768);
    content->setParentItem(window.contentItem());
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &application,
        [&] {
            std::cerr << "The window was drawn " << sinceStart.elapsed() << " ms after the start"
                      << std::endl;
        },
        Qt::SingleShotConnection);
    window.show();
    return QGuiApplication::exec();
}
