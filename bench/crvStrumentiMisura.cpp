#include "crvStrumentiMisura.h"
#include "app/crvApp.h"
#include "app/crvFramePrincipale.h"
#include "db/crvDatabase.h"
#include <map>

crvApp& wxGetApp() {
    return *static_cast<crvApp*>(wxApp::GetInstance());
}

namespace {
class crvAppBench : public crvApp {
public:
    bool OnInit() override { return true; }
};

} // namespace

crvFramePrincipale* Finestra(const wxString& file) {
    static std::map<wxString, crvFramePrincipale*> finestre;
    static bool avviate = false;
    if (!avviate) {
        // The bench tool starts only the toolkit's base; the panels want its windows.
        avviate = true;
        wxApp::SetInstance(new crvAppBench);
        int argc = 1;
        wxChar nome[] = L"corvane_bench";
        wxChar* argv[] = {nome, nullptr};
        if (!wxTheApp->Initialize(argc, argv))
            crvFallisciMisura("finestra: no display (run under xvfb)");
    }
    if (!dynamic_cast<crvApp*>(wxTheApp))
        crvFallisciMisura("finestra: run these measurements alone (--misura)");
    auto it = finestre.find(file);
    if (it != finestre.end())
        return it->second;
    crvFramePrincipale* f = new crvFramePrincipale();
    f->m_db = new crvDatabase;
    if (!f->m_db->Apri(file))
        crvFallisciMisura("finestra: " + f->m_db->UltimoErrore());
    f->Show();
    finestre[file] = f;
    return f;
}

void Eventi() {
    while (wxTheApp->Pending())
        wxTheApp->Dispatch();
    // Idle time runs the deferred deletion of closed panels.
    for (int i = 0; i < 5 && !wxPendingDelete.IsEmpty(); ++i)
        wxTheApp->ProcessIdle();
}

