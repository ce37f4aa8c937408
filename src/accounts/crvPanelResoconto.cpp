/*
 * Builds the shared body of a report screen and brings rows into its grid in one of two ways,
 * fixed at construction: a table given whole sets of rows (CaricaRighe, MostraRighe) or one that
 * reads a query in blocks (CaricaABlocchi, LeggiTutte). One of the two table pointers is set and
 * the other stays null, so the methods branch on m_tabellaABlocchi. The constructor leaves the
 * left and right sizers loose, the Aggiungi methods fill them, and Completa joins them and lays
 * the panel out. Column widths are read in Completa and written back in the destructor under the
 * same key.
 */
#include "accounts/crvPanelResoconto.h"
#include "accounts/crvTabellaResoconto.h"
#include "accounts/crvTabellaResocontoABlocchi.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvComposizioneQuery.h"
#include "common/crvElementiPanel.h"
#include "common/crvLarghezzeColonne.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "controls/crvTestoEtichetta.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvIstruzione.h"
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <optional>
#include <utility>

namespace {
// GetFont gives a copy, so the change takes effect only through SetFont. A `punti` of 0 keeps the
// size, as AggiungiTotale asks.
void Grassetto(wxWindow* w, int punti) {
    wxFont f = w->GetFont();
    f.SetWeight(wxFONTWEIGHT_BOLD);
    if (punti > 0)
        f.SetPointSize(punti);
    w->SetFont(f);
}
} // namespace

crvPanelResoconto::crvPanelResoconto(crvFramePrincipale* frame, crvDatabase* db, int modo,
                                     const wxString& chiaveGriglia,
                                     const std::vector<wxString>& colonne, int colonneSalvate,
                                     Lettura lettura)
    : wxPanel(frame, wxID_ANY), m_framePrincipale(frame), m_db(db), m_modo(modo),
      m_chiaveGriglia(chiaveGriglia),
      m_colonneSalvate(colonneSalvate < 0 ? int(colonne.size()) : colonneSalvate) {
    SetBackgroundColour(crvColoreSfondo());

    wxGridTableBase* tabella = nullptr;
    // The block table is given the column names one by one, the other just their number. The
    // choice is final: later calls work on whichever pointer is set here.
    if (lettura == LETTURA_A_BLOCCHI) {
        m_tabellaABlocchi = new crvTabellaResocontoABlocchi;
        for (const wxString& c : colonne)
            m_tabellaABlocchi->AggiungiColonna(c);
        tabella = m_tabellaABlocchi;
    } else {
        tabella = m_tabella = new crvTabellaResoconto(int(colonne.size()));
    }
    m_griglia = crvNuovaGrigliaSelezione(this, colonne, tabella);

    m_sinistra = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 gives the grid the spare height, while the totals row below keeps its own.
    m_sinistra->Add(m_griglia, 1, wxEXPAND | wxALL, 10);
    m_totali = new wxBoxSizer(wxHORIZONTAL);
    m_sinistra->Add(m_totali, 0, wxEXPAND | wxALL, 2);

    m_destra = new wxBoxSizer(wxVERTICAL);
}

// Runs at the first AggiungiData or AggiungiTesto, so a screen without search fields has no
// "Ricerca" title; a set m_campi marks it as done. The box joins m_destra at that moment, so a
// button added earlier would stand above it.
void crvPanelResoconto::CreaRicerca() {
    wxBoxSizer* ricerca = new wxBoxSizer(wxVERTICAL);
    wxStaticText* testoRicerca = crvNuovoTitolo(this, "Ricerca", 16);
    ricerca->Add(testoRicerca, 0, wxEXPAND | wxALL, 10);
    m_campi = new wxFlexGridSizer(2, 5, 5);
    m_campi->AddGrowableCol(1);
    ricerca->Add(m_campi, 0, wxEXPAND);
    m_destra->Add(ricerca, 0, wxEXPAND);
}

// The grid is a child window, destroyed by the base class after this body, so its widths can still
// be read here, with whatever the user dragged.
crvPanelResoconto::~crvPanelResoconto() {
    for (int c = 0; c < m_colonneSalvate; ++c)
        crvLarghezzeColonne::Scrivi(m_chiaveGriglia, c, m_griglia->GetColSize(c));
}

wxString crvPanelResoconto::Titolo() const {
    return m_titolo ? crvTestoEtichetta::Leggi(m_titolo) : wxString();
}

wxString crvPanelResoconto::TestoTotale(const wxString& parola, double importo) {
    return parola + "    " + crvNumeri::Formatta2f(importo);
}

// The grid is in m_sinistra since the constructor, so position 0 is what puts the title above it.
void crvPanelResoconto::ImpostaTitolo(const wxString& titolo) {
    m_titolo = crvNuovoTitolo(this, titolo);
    m_sinistra->Insert(0, m_titolo, 0, wxEXPAND | wxALL, 10);
}

wxStaticText* crvPanelResoconto::AggiungiTotale(const wxString& testo) {
    wxStaticText* t = new wxStaticText(this, wxID_ANY, testo, wxDefaultPosition, wxDefaultSize,
                                       wxALIGN_CENTRE_HORIZONTAL);
    Grassetto(t, 0);
    m_totali->Add(t, 1, wxEXPAND | wxALL, 10);
    return t;
}

vardoTestoData* crvPanelResoconto::AggiungiData(int id, const wxString& etichetta) {
    if (!m_campi)
        CreaRicerca();
    m_campi->Add(new wxStaticText(this, wxID_ANY, etichetta), 1, wxEXPAND);
    vardoTestoData* campo = new vardoTestoData(this, id, wxEmptyString);
    campo->SetBackgroundColour(crvColoreCampi());
    m_campi->Add(campo, 2, wxEXPAND);
    return campo;
}

wxTextCtrl* crvPanelResoconto::AggiungiTesto(int id, const wxString& etichetta) {
    if (!m_campi)
        CreaRicerca();
    m_campi->Add(new wxStaticText(this, wxID_ANY, etichetta), 1, wxEXPAND);
    wxTextCtrl* campo = new wxTextCtrl(this, id, wxEmptyString);
    campo->SetBackgroundColour(crvColoreCampi());
    m_campi->Add(campo, 2, wxEXPAND);
    return campo;
}

void crvPanelResoconto::AggiungiPulsante(int id, int tipo, int proporzione) {
    m_destra->Add(CreaPulsanteImmagine(this, id, tipo), proporzione, wxEXPAND | wxALL, 10);
}

wxStaticText* crvPanelResoconto::AggiungiTestoLaterale(const wxString& testo) {
    wxStaticText* t = new wxStaticText(this, wxID_ANY, testo);
    m_destra->Add(t, 0);
    return t;
}

// Saved widths go to the first m_colonneSalvate columns; later ones keep the grid's own. Spare
// width goes to the left side, as the right one has proportion 0.
void crvPanelResoconto::Completa() {
    for (int c = 0; c < m_colonneSalvate; ++c)
        m_griglia->SetColSize(c, crvLarghezzeColonne::Leggi(m_chiaveGriglia, c));
    wxBoxSizer* principale = new wxBoxSizer(wxHORIZONTAL);
    principale->Add(m_sinistra, 3, wxEXPAND | wxALL, 10);
    principale->Add(m_destra, 0, wxALL, 10);
    SetSizer(principale);
    Layout();
}

// A block table ignores `righe` and is just emptied. The amounts are cleared first, so that
// ImportoMostrato can't answer for rows no longer shown; CaricaRighe fills them again after this
// call.
void crvPanelResoconto::MostraRighe(std::vector<std::vector<wxString>> righe) {
    m_importiMostrati.clear();
    if (m_tabellaABlocchi)
        m_tabellaABlocchi->Svuota();
    else
        m_tabella->Sostituisci(std::move(righe));
}

// Needs a panel built with LETTURA_A_BLOCCHI: the table pointer is used without a test.
bool crvPanelResoconto::CaricaABlocchi(const crvComposizioneQuery& query,
                                       const std::vector<wxString>& aggregati,
                                       const wxString& testoErrore) {
    const bool riuscita = m_tabellaABlocchi->CaricaABlocchi(*m_db, query, aggregati);
    if (!riuscita)
        crvSegnalatoreErrori::ErroreDb(
        testoErrore, crvSegnalatoreErrori::Motivo(m_db->UltimoCodice(), m_db->UltimoErrore()),
        "Errore db");
    return riuscita;
}

// `i` follows the order of `aggregati` in CaricaABlocchi; a panel that reads whole sets has none
// and gives 0.
double crvPanelResoconto::Aggregato(size_t i) const {
    return m_tabellaABlocchi ? m_tabellaABlocchi->Aggregato(i) : 0.0;
}

// Without a block table the rows are in memory already, so there is nothing to read and the answer
// is true.
bool crvPanelResoconto::LeggiTutte(const wxString& testoErrore) {
    return !m_tabellaABlocchi || m_tabellaABlocchi->LeggiTutteOSegnala(testoErrore);
}

void crvPanelResoconto::AlCambio(std::function<void()> ricarica) {
    if (m_tabellaABlocchi)
        m_tabellaABlocchi->AlCambio = std::move(ricarica);
}

// Row numbers match the grid's because CaricaRighe stores one pair per row. Until it has run, or
// after MostraRighe alone, the list is empty and the answer is none.
std::optional<double> crvPanelResoconto::ImportoMostrato(int riga, int colonna) const {
    if (riga < 0 || static_cast<size_t>(riga) >= m_importiMostrati.size())
        return std::nullopt;
    const auto& importi = m_importiMostrati[static_cast<size_t>(riga)];
    if (colonna == m_colonnaA)
        return importi.first;
    if (colonna == m_colonnaB)
        return importi.second;
    return std::nullopt;
}

// For panels that read whole sets, since MostraRighe drops the rows of a block one. The sums are
// added to and not reset, so the caller sets their start. An amount column past the grid's last is
// summed without being shown.
bool crvPanelResoconto::CaricaRighe(const crvIstruzione& istruzione, int colonnaA, double& sommaA,
                                    int colonnaB, double& sommaB, const Ritocco& ritocco) {
    std::vector<std::vector<wxString>> righe;
    std::vector<std::pair<std::optional<double>, std::optional<double>>> importi;
    const int colonne = m_griglia->GetNumberCols();
    const bool riuscita =
        m_db->Esegui(istruzione.sql, istruzione.parametri, [&](const crvRigaDb& r) {
            std::vector<wxString> riga(colonne);
            std::optional<double> letti[2];
            for (int c = 0; c < colonne && c < r.NumeroColonne(); ++c)
                riga[c] = r.TestoEsatto(c);
            riga[0] = ConvertiDataDaIso(riga[0]);
            // The cell and the sum hold the one reading of the amount, to the cent, so
            // an older file's "1.234,56" is 1234.56 in both; nothing stays an empty cell
            // that adds 0, and a "0" is left to `ritocco`.
            const std::pair<int, double*> lati[] = {{colonnaA, &sommaA}, {colonnaB, &sommaB}};
            for (int k = 0; k < 2; ++k) {
                const int colonna = lati[k].first;
                const std::optional<double> importo = r.Importo(colonna);
                if (!importo)
                    continue;
                // Taken to the cent before adding, so the total equals the sum of the cells: three
                // amounts of 10.004 show as 10.00 and add up to 30.00, where the raw values would
                // give 30.01.
                const double alCentesimo = ImportoAlCentesimo(*importo);
                *lati[k].second += alCentesimo;
                letti[k] = alCentesimo;
                if (colonna < colonne && riga[colonna] != "0")
                    riga[colonna] = crvNumeri::Formatta2f(alCentesimo);
            }
            // The default `ritocco` is an empty function, and calling that would throw. The sums
            // are complete by now, so a cell it changes doesn't alter them.
            if (ritocco)
                ritocco(riga);
            // A cell `ritocco` emptied shows no amount.
            for (int k = 0; k < 2; ++k) {
                const int colonna = lati[k].first;
                if (colonna < 0 || colonna >= colonne || riga[colonna].empty())
                    letti[k].reset();
            }
            importi.emplace_back(letti[0], letti[1]);
            righe.push_back(std::move(riga));
            return true;
        });
    // MostraRighe clears m_importiMostrati, so the new amounts are stored after it. This runs
    // after a failed statement too, with the rows read until then.
    MostraRighe(std::move(righe));
    m_colonnaA = colonnaA;
    m_colonnaB = colonnaB;
    m_importiMostrati = std::move(importi);
    if (!riuscita)
        crvSegnalatoreErrori::ErroreDb(istruzione.testoErrore, m_db->UltimoErrore(), "Errore db");
    return riuscita;
}
