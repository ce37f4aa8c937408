/*
 * Reads folders and files into sorted or keyed containers, so that a test can compare two states
 * with a plain ==.
 */
#include "support/crvTestFile.h"
#include <wx/dir.h>
#include <wx/ffile.h>
#include <algorithm>

namespace crvTest {
std::vector<wxString> FileNellaCartella(const wxString& cartella) {
    std::vector<wxString> nomi;
    wxDir dir(cartella);
    wxString nome;
    for (bool c = dir.GetFirst(&nome); c; c = dir.GetNext(&nome))
        nomi.push_back(nome);
    // The directory is read in no promised order.
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

wxString Contenuto(const wxString& file) {
    wxFFile f(file, "rb");
    wxString s;
    // A file that cannot be opened gives the same empty string as an empty one.
    if (f.IsOpened())
        f.ReadAll(&s, wxConvISO8859_1);
    return s;
}

std::map<wxString, wxString> Istantanea(const wxString& cartella) {
    std::map<wxString, wxString> esito;
    wxArrayString file;
    wxDir::GetAllFiles(cartella, &file, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    for (const wxString& f : file)
        if (!f.EndsWith("wxCorvane.ini"))
            esito[f] = Contenuto(f);
    return esito;
}
} // namespace crvTest
