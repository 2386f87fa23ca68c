# One folder is one target. These functions declare them and keep their includes pointing one way.

# Compiled once, for every target of the project.
add_library(precompiled OBJECT EXCLUDE_FROM_ALL)
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
target_sources(precompiled PRIVATE ${PROJECT_BINARY_DIR}/precompiled.cpp)
set_target_properties(precompiled PROPERTIES AUTOMOC OFF)
target_link_libraries(precompiled PRIVATE Qt6::Core)
target_precompile_headers(precompiled PRIVATE
    <QDateTime> <QHash> <QMap> <QObject> <QPointer> <QStringList> <QUrl> <QVariant>
    <algorithm> <any> <chrono> <functional> <memory> <optional> <variant> <vector>
)

# The folders of src/ are static libraries, unless the build asks for shared ones. The sanitizer build
# does: instrumented code is large, and a copy of every folder in each test program would fill gigabytes.
option(VINDEMAR_SHARED_FOLDERS "Build the folders of src/ as shared libraries" OFF)

# vindemar_add_folder(<name> SOURCES <file>... [USES <folder>...] [PUBLIC <library>...] [PRIVATE <library>...])
#
# Makes the current folder the library vindemar::<name>. It may include the headers of the folders it
# USES, and of those that they use; any other include of ours fails the build.
function(vindemar_add_folder name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;PUBLIC;PRIVATE")
    set(target vindemar_${name})
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE folder)
    string(REGEX REPLACE "^src/" "" visible ${folder})

    set(type STATIC)
    if(VINDEMAR_SHARED_FOLDERS AND folder MATCHES "^src/")
        set(type SHARED)
    endif()
    add_library(${target} ${type} ${arg_SOURCES})
    add_library(vindemar::${name} ALIAS ${target})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC Qt6::Core ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${target} REUSE_FROM precompiled)

    foreach(used IN LISTS arg_USES)
        # Fails unless the folder was declared earlier, which rules out cycles.
        get_target_property(inherited vindemar_${used} VISIBLE_FOLDERS)
        list(APPEND visible ${inherited})
        target_link_libraries(${target} PUBLIC vindemar::${used})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(${target} PROPERTIES VISIBLE_FOLDERS "${visible}")

    set(checker ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckIncludes.cmake)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}-includes.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DFILES=${arg_SOURCES}" "-DVISIBLE=${visible}" -P ${checker}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${arg_SOURCES} ${checker}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        COMMENT "Checking the includes of ${folder}"
        VERBATIM
    )
    target_sources(${target} PRIVATE ${stamp})
endfunction()

# vindemar_add_program(<name> SOURCES <file>... USES <folder>... [PRIVATE <library>...])
function(vindemar_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;PRIVATE")
    list(TRANSFORM arg_USES PREPEND vindemar::)
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES} ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# Skins and tools find every module of ours under one folder of the build.
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# vindemar_add_qml_module(<name> URI <uri> [BASE <folder>] [QML_FILES <file>...] [RESOURCES <file>...]
#                         [NOT_LINTED <file>...])
#
# Makes the folder's library the backing target of the QML module <uri>, version 1.0: its QML files are
# compiled, linted and found under qrc:/<uri as a path>/, less the BASE folder of the sources, and its
# classes marked QML_ELEMENT are registered declaratively. Each file is a type of the module under its
# name, unless two files share the name (the tablet's variant of a skin): those are worn by address, or
# reached by importing their folder. The module has no plugin: see platform/ui/QmlModule.h. The files
# NOT_LINTED are compiled but left out of all_qmllint; the folder says why beside each.
function(vindemar_add_qml_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI;BASE" "QML_FILES;RESOURCES;NOT_LINTED")
    set(target vindemar_${name})
    set(names)
    foreach(file IN LISTS arg_QML_FILES)
        cmake_path(GET file FILENAME name)
        list(APPEND names ${name})
    endforeach()
    if(arg_NOT_LINTED)
        set_source_files_properties(${arg_NOT_LINTED} PROPERTIES QT_QML_SKIP_QMLLINT TRUE)
    endif()
    foreach(file IN LISTS arg_QML_FILES arg_RESOURCES)
        set(alias ${file})
        if(arg_BASE AND file MATCHES "^${arg_BASE}/")
            cmake_path(RELATIVE_PATH alias BASE_DIRECTORY ${arg_BASE})
        endif()
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        cmake_path(GET file FILENAME name)
        set(same ${names})
        list(FILTER same INCLUDE REGEX "^${name}$")
        list(LENGTH same count)
        if(count GREATER 1)
            set_source_files_properties(${file} PROPERTIES QT_QML_SKIP_QMLDIR_ENTRY TRUE)
        endif()
    endforeach()
    # The modules of the folders that this one uses, so that the tools know the types it builds on.
    get_target_property(visible ${target} VISIBLE_FOLDERS)
    set(dependencies)
    foreach(folder IN LISTS visible)
        cmake_path(GET folder FILENAME used)
        if(TARGET vindemar_${used} AND NOT used STREQUAL name)
            get_target_property(uri vindemar_${used} QT_QML_MODULE_URI)
            if(uri)
                list(APPEND dependencies ${uri})
            endif()
        endif()
    endforeach()
    qt_add_qml_module(${target}
        URI ${arg_URI}
        VERSION 1.0
        NO_PLUGIN
        RESOURCE_PREFIX /
        QML_FILES ${arg_QML_FILES}
        RESOURCES ${arg_RESOURCES}
        DEPENDENCIES QtQuick ${dependencies}
    )
    # The generated registration names headers without their folder.
    get_target_property(sources ${target} SOURCES)
    set(folders)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.h$")
            cmake_path(GET source PARENT_PATH folder)
            list(APPEND folders ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES folders)
    target_include_directories(${target} PRIVATE ${folders})
endfunction()
