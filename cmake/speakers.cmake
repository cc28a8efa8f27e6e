# Only windows speak: a file outside a windows/ folder returns an outcome, and the window or command that called it
# shows that outcome. zento_folder() compiles every other file of an app/ folder with ZENTO_SILENT_SOURCE, so that
# including app/core/messages.h or app/core/shell.h there does not build.
#
# The files below may still speak, each for the reason given; a file that no longer needs the headers comes off the
# list.
set(ZENTO_SPEAKING_SOURCES
    # The boxes and the main window's interface themselves.
    app/core/messages.cpp
    app/core/shell.cpp
    # Start-up, before there is a window to speak through.
    app/shell/work_folders.cpp
)

# Nor does a file outside a windows/ folder include a header from one, whose functions may speak in its stead: each
# zento_folder() target checks its own files before it builds. These may, each for the reason given; the start-up,
# app/shell/main.cpp, is the program's own source and no folder's.
set(ZENTO_WINDOW_INCLUDERS
    # The boxes and the main window's interface themselves.
    app/core/messages.cpp
    app/core/shell.cpp
    # The registry of the families, which installs each family's window side beside it at start-up.
    app/shell/families/registry.cpp
)
