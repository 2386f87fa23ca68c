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
