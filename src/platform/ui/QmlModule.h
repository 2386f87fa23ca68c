#pragma once

#include <QtGlobal>

/// Each folder with skins is a QML module that the build generates from its sources: its QML files, and
/// the classes whose headers mark them `QML_ELEMENT`. The engine registers a module's types when a file
/// first imports it. A program that links the folder statically would drop the generated registration,
/// which nothing names, so the folder names it here.
///
/// Qt 6.4's registrar knows a base class only by its full name, so a registered class names its base with
/// the namespace, even where the namespace is its own.

/// At file scope: the registration of the module whose URI is `id` with underscores for dots.
#define VINDEMAR_QML_MODULE(id) void qml_register_types_##id();

/// In a function that runs before the first engine loads a skin of the module.
#define VINDEMAR_KEEP_QML_MODULE(id)                                                                         \
    do {                                                                                                     \
        volatile auto registration = &qml_register_types_##id;                                               \
        Q_UNUSED(registration);                                                                              \
    } while (false)
