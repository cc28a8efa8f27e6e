set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_INSTALL_RPATH "$ORIGIN;$ORIGIN/../${CMAKE_INSTALL_LIBDIR}/zento")

# Records are filled with designated initialisers that leave the other fields at their defaults.
add_compile_options(-fPIC -Wall -Wextra -Wno-missing-field-initializers -Werror)
add_link_options(-fuse-ld=lld LINKER:--no-undefined)

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let several checkouts share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

# zento_precompiled_headers(TARGET HEADERS <header>... LINKS <library>...): a set that other targets reuse.
function(zento_precompiled_headers target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${target} PRIVATE ${arg_LINKS})
    target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
endfunction()

set(ZENTO_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <functional> <map> <memory> <optional> <span> <utility> <vector>
    <QAction> <QApplication> <QBoxLayout> <QByteArray> <QCheckBox> <QComboBox> <QDateTime> <QDialog>
    <QDialogButtonBox> <QDir> <QFile> <QFileInfo> <QFormLayout> <QGroupBox> <QHash> <QHeaderView> <QIcon> <QLabel>
    <QLineEdit> <QLocale> <QMenu> <QMouseEvent> <QPainter> <QPointer> <QPushButton> <QString> <QStringList>
    <QTableView> <QTimer> <QTreeWidget> <QVariant> <QWidget>)
zento_precompiled_headers(qt_headers HEADERS ${ZENTO_COMMON_HEADERS} LINKS Qt6::Widgets)
