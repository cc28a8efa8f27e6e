# Only windows speak: a file outside a windows/ folder returns an outcome, and the window or command that called it
# shows that outcome. zento_folder() compiles every other file of an app/ folder with ZENTO_SILENT_SOURCE, so that
# including app/core/messages.h or app/core/shell.h there does not build.
#
# The files below may still speak, each for the reason given. The first group stays; the second is what has not yet
# been turned into outcomes, and shrinks as it is: take a file off this list when it no longer needs the headers.
set(ZENTO_SPEAKING_SOURCES
    # The boxes and the main window's interface themselves.
    app/core/messages.cpp
    app/core/shell.cpp
    # Start-up, before there is a window to speak through.
    app/shell/instance_lock.cpp
    app/shell/work_folders.cpp

    # Not yet turned into outcomes.
    app/issuing/issue_mk3.cpp
)
