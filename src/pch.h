// Precompiled toolkit headers shared by the library and the tests.
#pragma once
#include <wx/wx.h>
#include <wx/grid.h>
#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/print.h>
#include <wx/notebook.h>
#include <sqlite3.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
