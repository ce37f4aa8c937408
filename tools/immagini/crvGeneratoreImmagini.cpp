// Writes every registered picture into the folder given on the command line.
// Run through tools/immagini/genera.sh.
#include "crvGeneratoreImmagini.h"
#include <wx/app.h>
#include <wx/filename.h>
#include <cstdio>

std::vector<crvDisegnoRegistrato>& crvDisegniRegistrati() {
    // Built on the first call, so the static crvRegistraDisegno objects of other files can add to
    // it whatever order the files are initialised in.
    static std::vector<crvDisegnoRegistrato> disegni;
    return disegni;
}

crvRegistraDisegno::crvRegistraDisegno(const char* nome, crvDisegno disegno) {
    crvDisegniRegistrati().push_back({nome, disegno});
}

namespace {
class crvAppGeneratore : public wxApp {
public:
    // Skips the base OnInit, which would parse the command line itself; OnRun reads argv instead
    // and starts no event loop.
    bool OnInit() override { return true; }

    int OnRun() override {
        if (argc != 2) {
            std::fprintf(stderr, "usage: %s <output folder>\n", argv[0].utf8_str().data());
            return 2;
        }
        wxImage::AddHandler(new wxPNGHandler);
        wxString cartella = argv[1];
        for (const crvDisegnoRegistrato& d : crvDisegniRegistrati()) {
            for (const crvImmagineDisegnata& i : d.disegno()) {
                wxString percorso = wxFileName(cartella, i.nome, "png").GetFullPath();
                if (!i.immagine.SaveFile(percorso, wxBITMAP_TYPE_PNG)) {
                    std::fprintf(stderr, "cannot write %s\n", percorso.utf8_str().data());
                    // One failed write doesn't stop the rest; the exit code becomes 1, while wrong
                    // usage gives 2.
                    m_esito = 1;
                }
            }
            std::printf("%s\n", d.nome);
        }
        return m_esito;
    }

private:
    int m_esito = 0;
};
} // namespace

wxIMPLEMENT_APP(crvAppGeneratore);
