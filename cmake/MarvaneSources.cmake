include(${CMAKE_CURRENT_LIST_DIR}/CheckAppIncludes.cmake)

# Sources are found by folder, so that adding a file needs no edit here.
# A file belongs to the window library when it lives in an app/ or widgets/
# folder or its name ends in _window, _dialog, _page, _pane, _widget or _ui;
# everything else is logic and builds without Qt Widgets.
function(marvane_split_sources root out_core out_ui)
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
       "${root}/*.cpp" "${root}/*.h")
  set(core "")
  set(ui "")
  foreach(file IN LISTS all_sources)
    file(RELATIVE_PATH rel "${root}" "${file}")
    get_filename_component(stem "${file}" NAME_WE)
    if(rel MATCHES "(^|/)main\\.cpp$" OR rel MATCHES "^(cli|dbconfig)/")
      continue()
    elseif(rel MATCHES "(^|/)(app|widgets)/" OR stem MATCHES "_(window|dialog|page|pane|widget|ui)$")
      list(APPEND ui "${file}")
    else()
      list(APPEND core "${file}")
    endif()
  endforeach()
  set(${out_core} "${core}" PARENT_SCOPE)
  set(${out_ui} "${ui}" PARENT_SCOPE)
endfunction()

set(MARVANE_PCH_HEADERS
  <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QList> <QHash> <QMap>
  <QObject> <QSqlDatabase> <QSqlQuery> <QSqlError> <QSqlRecord>)
set(MARVANE_UI_PCH_HEADERS <QWidget> <QDialog> <QLabel> <QPushButton> <QLineEdit>
  <QComboBox> <QVBoxLayout> <QHBoxLayout> <QGridLayout> <QMessageBox>)
