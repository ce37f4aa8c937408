#include "documents/crvPanelListaDocumenti.h"
#include "common/crvColori.h"
#include "common/crvTabellaQuery.h"
#include "controls/crvDomandaSiNo.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvTransazione.h"
#include "documents/crvSalvataggioDocumento.h"
#include "controls/crvTestoEtichetta.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wrapsizer.h>

crvPanelListaDocumenti::crvPanelListaDocumenti(crvFramePrincipale* frame, crvDatabase* db, int modo,
                                               const wxString& chiaveGriglia)
    : crvPanelLista(frame, db, modo, chiaveGriglia) {}

wxString crvPanelListaDocumenti::DataMostrata(const wxString& c) {
    // What ConvertiDataDaIso gives, for every row the list reads: y-m-g with a = the
    // first '-' and b = the '-' after it, counted from a. A piece is a number when it
    // starts with a digit or a sign and has only digits after that (a lone sign too).
    const wxString a = "instr(" + c + ",'-')";
    const wxString b = "instr(substr(" + c + "," + a + "+1),'-')";
    const wxString anno = "substr(" + c + ",1," + a + "-1)";
    const wxString mese = "substr(" + c + "," + a + "+1," + b + "-1)";
    const wxString giorno = "substr(" + c + "," + a + "+" + b + "+1)";
    auto Numero = [](const wxString& p) {
        return "substr(" + p + ",1,1) GLOB '[0-9+-]' AND NOT substr(" + p +
               ",2) GLOB '*[^0-9]*'";
    };
    // A zero day shows nothing; a zero month or year ends the text after its '/'.
    return "CASE WHEN " + a + ">0 AND " + b + ">0 AND " + Numero(anno) + " AND " +
           Numero(mese) + " AND " + Numero(giorno) + " AND " + giorno + "<>'0' THEN " + giorno +
           "||'/'||CASE WHEN " + mese + "<>'0' THEN " + mese + "||'/'||CASE WHEN " + anno +
           "<>'0' THEN " + anno + " ELSE '' END ELSE '' END ELSE '' END";
}

vardoTestoData* crvPanelListaDocumenti::AggiungiFiltroData(int id, const wxString& etichetta) {
    vardoTestoData* campo = new vardoTestoData(Laterale(), id, "");
    AggiungiFiltro(etichetta, campo, "");
    return campo;
}

void crvPanelListaDocumenti::AggiungiColonneDocumento() {
    AggiungiColonna("Numero", true);
    AggiungiColonna("Anno", true);
    AggiungiColonna("Cliente");
    AggiungiColonna("Data");
    AggiungiColonna("Totale euro");
}

void crvPanelListaDocumenti::AggiungiRicercaDocumento(const IdRicerca& id) {
    m_idRicerca = id;
    AggiungiFiltroIntero(id.numero, "Numero", "");
    AggiungiFiltroIntero(id.anno, "Anno", "");
    wxTextCtrl* cliente = AggiungiFiltroTesto(id.cliente, "Cliente", "");
    m_dataInizio = AggiungiFiltroData(id.dataInizio, "Data inizio");
    m_dataFine = AggiungiFiltroData(id.dataFine, "Data fine");
    AggiungiFiltroTesto(id.codiceProdotto, "Cod. prodotto", "");
    AggiungiFiltroTesto(id.descrizioneProdotto, "Desc. prodotto", "");
    if (m_modo == MODO_LISTA_CLIENTE) {
        cliente->SetEditable(false);
        cliente->SetBackgroundColour(crvColoreSfondo());
    }
}

void crvPanelListaDocumenti::ComponiRicercaDocumento(crvComposizioneQuery& q,
                                                     const wxString& t, const wxString& righe,
                                                     const wxString& chiave,
                                                     const wxString& idCliente) {
    const IdRicerca& id = m_idRicerca;
    q.AggiungiClausola(" (clienti.id = " + t + ".id_cliente)");
    auto Contiene = [&q](const wxString& colonna, const wxString& valore) {
        if (!valore.empty())
            q.AggiungiClausola(" (" + colonna + " LIKE '%' || ? || '%')", {valore});
    };
    Contiene(t + ".numero", TestoFiltro(id.numero));
    Contiene(t + ".anno", TestoFiltro(id.anno));
    if (m_modo != MODO_LISTA_CLIENTE)
        Contiene("clienti.ragione_sociale", TestoFiltro(id.cliente));
    wxString inizio = m_dataInizio ? m_dataInizio->LeggiDataIso() : wxString();
    wxString fine = m_dataFine ? m_dataFine->LeggiDataIso() : wxString();
    if (!inizio.empty())
        q.AggiungiClausola(" (" + t + ".data >= ?)", {inizio});
    if (!fine.empty())
        q.AggiungiClausola(" (" + t + ".data <= ?)", {fine});
    q.AggiungiRigaCorrispondente(righe, chiave, t + ".id", TestoFiltro(id.codiceProdotto),
                                 TestoFiltro(id.descrizioneProdotto));
    if (m_modo == MODO_LISTA_CLIENTE)
        q.AggiungiClausola(" (clienti.id = ?)", {crvNumeri::LeggiIntero(idCliente)});
}

wxStaticText* crvPanelListaDocumenti::AggiungiPiede(const wxString& testo) {
    wxStaticText* piede = new wxStaticText(this, wxID_ANY, testo, wxDefaultPosition,
                                           wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    wxFont f = piede->GetFont();
    f.SetWeight(wxFONTWEIGHT_BOLD);
    piede->SetFont(f);
    if (wxSizer* colonna = Griglia()->GetContainingSizer())
        colonna->Add(piede, 0, wxEXPAND | wxALL, 10);
    return piede;
}

std::pair<wxCheckBox*, wxCheckBox*>
crvPanelListaDocumenti::AggiungiCaselle(int id1, const wxString& etichetta1, int id2,
                                        const wxString& etichetta2) {
    wxCheckBox* a = new wxCheckBox(Laterale(), id1, etichetta1);
    wxCheckBox* b = new wxCheckBox(Laterale(), id2, etichetta2);
    AggiungiFiltriAffiancati(a, b);
    for (wxCheckBox* c : {a, b}) {
        c->SetValue(true);
        c->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Aggiorna(); });
    }
    return {a, b};
}

void crvPanelListaDocumenti::AggiungiTotali(int idMostra, int idNascondi,
                                            const std::vector<wxString>& iniziali) {
    // The totals stand in one row where the width holds them each on one line, and
    // go on in a second row where it does not (a laptop's 1366 pixels): a total broken
    // between its name and its amount is not read.
    m_sizerTotali = new wxWrapSizer(wxHORIZONTAL, wxREMOVE_LEADING_SPACES);
    m_mostra = CreaPulsanteImmagine(this, idMostra, 53);
    m_nascondi = CreaPulsanteImmagine(this, idNascondi, 54);
    m_mostra->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MostraTotali(); });
    m_nascondi->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { NascondiTotali(); });
    m_sizerTotali->Add(m_mostra, 1, wxEXPAND | wxALL, 10);
    m_sizerTotali->Add(m_nascondi, 1, wxEXPAND | wxALL, 10);
    for (const wxString& testo : iniziali) {
        wxStaticText* t = new wxStaticText(this, wxID_ANY, testo, wxDefaultPosition, wxDefaultSize,
                                           wxALIGN_CENTRE_HORIZONTAL);
        wxFont f = t->GetFont();
        f.SetWeight(wxFONTWEIGHT_BOLD);
        t->SetFont(f);
        m_sizerTotali->Add(t, 1, wxEXPAND | wxALL, 10);
        m_totali.push_back(t);
    }
}

void crvPanelListaDocumenti::CompletaTotali() {
    if (!m_sizerTotali)
        return;
    if (wxSizer* colonna = Griglia()->GetContainingSizer())
        colonna->Add(m_sizerTotali, 0, wxEXPAND | wxALL, 2);
    // Tab reaches the bar's buttons under the grid before the search column beside it,
    // as they stand; made after the column, they would come after its last button.
    m_mostra->MoveBeforeInTabOrder(Laterale());
    m_nascondi->MoveAfterInTabOrder(m_mostra);
    NascondiTotali();
    Layout();
}

void crvPanelListaDocumenti::ImpostaTotale(size_t i, const wxString& testo) {
    if (i >= m_totali.size())
        return;
    // A total asks for the width of its text: the toolkit measures a label it may wrap
    // by less, and a narrow row would break it between its name and its amount.
    m_totali[i]->SetMinSize(wxSize(m_totali[i]->GetTextExtent(testo).x, wxDefaultCoord));
    crvTestoEtichetta::Imposta(m_totali[i], testo);
}

bool crvPanelListaDocumenti::TotaliVisibili() const {
    return !m_totali.empty() && m_totali[0]->IsShown();
}

void crvPanelListaDocumenti::MostraTotali() {
    for (wxStaticText* t : m_totali)
        t->Show();
    m_mostra->Hide();
    m_nascondi->Show();
    DisponiTotali();
}

void crvPanelListaDocumenti::DisponiTotali() {
    m_sizerTotali->Layout();
    // Another row of totals, or one fewer, takes its height from the grid.
    if (m_sizerTotali->GetMinSize().y != m_sizerTotali->GetSize().y)
        Layout();
}

void crvPanelListaDocumenti::NascondiTotali() {
    for (wxStaticText* t : m_totali)
        t->Hide();
    m_mostra->Show();
    m_nascondi->Hide();
    DisponiTotali();
}

void crvPanelListaDocumenti::EliminaDocumento(const wxString& domanda, long long id,
                                              const std::vector<crvIstruzione>& istruzioni) {
    if (!crvDomandaSiNo::Si(domanda, "Richiesta conferma"))
        return;
    wxString testo, errore;
    {
        crvTransazione t(*m_db);
        bool ok = t.IsAttiva();
        if (!ok)
            testo = istruzioni.empty() ? wxString() : istruzioni.front().testoErrore;
        for (const crvIstruzione& i : istruzioni) {
            if (!ok)
                break;
            crvDatabase::Parametri p = i.parametri;
            p.push_back(id);
            if (!m_db->Esegui(i.sql, p)) {
                ok = false;
                testo = i.testoErrore;
            }
        }
        if (ok && !t.Conferma()) {
            ok = false;
            testo = istruzioni.empty() ? wxString() : istruzioni.front().testoErrore;
        }
        // A file held by another program is said in words, as the saves say it.
        if (!ok)
            errore = crvSalvataggioDocumento::TestoOccupato(
                crvSalvataggioDocumento::Azione::ELIMINAZIONE, wxString(), m_db->UltimoCodice(),
                m_db->UltimoErrore());
    }
    if (!testo.empty())
        crvSegnalatoreErrori::ErroreDb(testo, errore);
    Aggiorna();
}
