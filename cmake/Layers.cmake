# Qt's headers are compiled once, for every target that shows a window.
function(zf_use_qt_headers target)
    if(NOT TARGET zf_qt_headers)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/qt_headers.cpp CONTENT "")
        add_library(zf_qt_headers OBJECT ${PROJECT_BINARY_DIR}/qt_headers.cpp)
        target_link_libraries(zf_qt_headers PRIVATE Qt6::Widgets)
        # Not all of <QtWidgets>: GCC would instantiate its templates again in every file, at five times the cost.
        target_precompile_headers(zf_qt_headers PRIVATE
            <QApplication> <QBoxLayout> <QDateTime> <QDialog> <QDir> <QFile> <QFileInfo> <QKeyEvent> <QLabel> <QMenu>
            <QPainter> <QRegularExpression> <QTimer>
            <algorithm> <any> <functional> <map> <memory> <optional> <ranges> <span> <variant>)
    endif()
    target_link_libraries(${target} PRIVATE Qt6::Widgets)
    target_precompile_headers(${target} REUSE_FROM zf_qt_headers)
endfunction()

function(zf_sources_of folder result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes src/<name> the static library zf_<name>. It sees the layers declared before it, and no other.
function(zf_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "NO_WIDGETS;MOC" "" "PUBLIC;PRIVATE")
    zf_sources_of(${name} sources)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()
    get_property(below GLOBAL PROPERTY ZF_TOP_LAYER)
    add_library(zf_${name} STATIC ${sources})
    target_include_directories(zf_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(zf_${name} PUBLIC ${below} ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
    set_target_properties(zf_${name} PROPERTIES AUTOMOC ${layer_MOC} OPTIMIZE_DEPENDENCIES ON)
    if(NOT layer_NO_WIDGETS)
        zf_use_qt_headers(zf_${name})
    endif()
    set_property(GLOBAL PROPERTY ZF_TOP_LAYER zf_${name})
    set_property(GLOBAL APPEND PROPERTY ZF_LAYERS ${name})
endfunction()

# The build fails when a file of one layer includes a header of a later one.
function(zf_check_layers)
    get_property(layers GLOBAL PROPERTY ZF_LAYERS)
    set(sources "")
    foreach(layer IN LISTS layers)
        zf_sources_of(${layer} found)
        list(APPEND sources ${found})
    endforeach()
    set(stamp ${PROJECT_BINARY_DIR}/layers.checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DSOURCES=${CMAKE_CURRENT_SOURCE_DIR}" "-DLAYERS=${layers}" -DSTAMP=${stamp}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
        DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
        COMMENT "Checking the layers"
        VERBATIM)
    add_custom_target(zf_layers ALL DEPENDS ${stamp})
endfunction()
