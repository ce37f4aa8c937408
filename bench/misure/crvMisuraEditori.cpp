// The document editors the rows weigh on: the delivery note, the quote and the receipt
// loading their 500-row and 50-row documents (the first two of each kind the
// generator writes), and each of them with the invoice built empty on a new document.
// Each against its statements on a bare sqlite3 connection; the new documents against
// the statements they ran (MisuraRegistrata). The invoice's loads are in
// crvMisuraFatture.cpp, the outgoing document's in crvMisuraUscite.cpp, the sale's in
// crvMisuraVendite.cpp.
//
// After them, for each editor: the cost of a row (the slope between the 50-row and the
// 500-row load) against the bare statements' cost of a row, and the fixed part of a
// load (the 50-row load less 50 rows at that slope) against the editor built empty.
#include "crvMisura.h"
#include "crvStrumentiMisura.h"
#include "app/crvFramePrincipale.h"
#include "common/crvModi.h"
#include "db/crvDatabase.h"
#include "db/crvAperturaDb.h"
#include "documents/purchases/crvPanelOperazioniOrdiniFornitori.h"
#include "documents/purchases/crvPanelOperazioniUscite.h"
#include "documents/sales/crvPanelOperazioniFVS.h"
#include <wx/filefn.h>
#include <map>
#include "documents/sales/crvCassa.h"
#include "documents/sales/crvPanelOperazioniDDT.h"
#include "documents/sales/crvPanelOperazioniFatture.h"
#include "documents/sales/crvPanelOperazioniPreventivi.h"
#include "documents/sales/crvPanelOperazioniScontrini.h"
#include <wx/modalhook.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <cstdio>
#include <functional>

namespace {
// A box during a measurement is a failure (a statement that failed, a missing
// product), except the register's "Can not open comport" of a new receipt: the
// measuring machine has no register. That one is answered at once.
class Riquadri : public wxModalDialogHook {
public:
    Riquadri() { Register(); }
    ~Riquadri() override { Unregister(); }

protected:
    int Enter(wxDialog* dialogo) override {
        wxString testo;
        if (auto* m = dynamic_cast<wxMessageDialog*>(dialogo))
            testo = m->GetMessage();
        if (testo != "Can not open comport")
            crvFallisciMisura(
                "editori: a box was shown: " + wxString(dialogo->GetClassInfo()->GetClassName()) +
                " \"" + dialogo->GetTitle() + "\" " + testo);
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

void SenzaRiquadri() {
    static Riquadri riquadri;
    // The register's pause between lines would be most of a new receipt.
    static bool pausa = (crvCassa::ImpostaPausa([](int) {}), true);
    (void)pausa;
}

struct Documento {
    const char* tabellaRighe;
    const char* colonna;
    // Builds the editor in `modo` on document `id` and tells how many rows it shows.
    std::function<size_t(crvFramePrincipale*, int modo, const wxString& id)> apri;
    // The statements of a load, with the document's id bound.
    std::vector<const char*> istruzioni;
};

template <class E> size_t Righe(E* e) {
    size_t n = e->GetRighe().GetCount();
    e->Destroy();
    return n;
}

const Documento DDT{
    "righe_ddt", "id_ddt",
    [](crvFramePrincipale* f, int modo, const wxString& id) {
        return Righe(new crvPanelOperazioniDDT(f, modo, f->m_db, id, true, "", ""));
    },
    {"SELECT ddt.numero,ddt.anno,ddt.id_cliente,clienti.ragione_sociale,ddt.data,"
     "ddt.testo_aggiuntivo,ddt.spese_spedizione,ddt.modalita_pagamento,ddt.totale_colli,"
     "ddt.data_pagamento,ddt.data_inizio_tras,ddt.ora_inizio_tras,ddt.trasporto_mezzo,"
     "ddt.aspetto_esteriore,ddt.causale_trasporto,ddt.porto,ddt.fatturato FROM ddt,clienti "
     "WHERE (ddt.id = ?) AND (ddt.id_cliente = clienti.id);",
     "SELECT * FROM righe_ddt WHERE (righe_ddt.id_ddt = ?);",
     // The warehouse tab lists every product as the editor opens.
     "SELECT magazzino.codice_barre,magazzino.codice,magazzino.descrizione,"
     "magazzino.quantita_posseduta,magazzino.iva_perc,magazzino.costo_acquisto,"
     "magazzino.costo_medio,magazzino.prezzo_listino,NULL,magazzino.unita_misura_standard,"
     "magazzino.peso_lordo,magazzino.tara,magazzino.peso_netto,magazzino.colli,magazzino.lotto "
     "FROM magazzino,fornitori WHERE (fornitori.id = magazzino.id_fornitore) ORDER "
     "BY descrizione,lotto,codice"}};

const Documento PREVENTIVO{
    "righe_preventivi", "id_preventivo",
    [](crvFramePrincipale* f, int modo, const wxString& id) {
        return Righe(new crvPanelOperazioniPreventivi(f, modo, f->m_db, id, true, "", ""));
    },
    {"SELECT preventivi.numero,preventivi.anno,preventivi.id_cliente,clienti.ragione_sociale,"
     "preventivi.data,preventivi.testo_aggiuntivo,preventivi.spese_spedizione,"
     "preventivi.modalita_pagamento,preventivi.totale_colli,preventivi.riferimento FROM "
     "preventivi,clienti WHERE (preventivi.id = ?) AND (preventivi.id_cliente = clienti.id);",
     "SELECT * FROM righe_preventivi WHERE (righe_preventivi.id_preventivo = ?);"}};

// A receipt is looked at in view mode, the list's "Visualizza": modify mode would send
// the register its opening command.
const Documento SCONTRINO{
    "righe_scontrini", "id_scontrino",
    [](crvFramePrincipale* f, int modo, const wxString& id) {
        return Righe(new crvPanelOperazioniScontrini(
            f, modo == MODO_NUOVO ? MODO_NUOVO : MODO_VISUALIZZA, f->m_db, id, false));
    },
    {"SELECT scontrini.numero,scontrini.data FROM scontrini WHERE (scontrini.id = ?);",
     "SELECT id,id_scontrino,codice,descrizione,quantita,prezzo_unitario,iva_perc,unita_misura,"
     "codice_barre,sconto1,sconto2,sconto3 FROM righe_scontrini WHERE "
     "(righe_scontrini.id_scontrino = ?) ORDER BY id;"}};

void ApriConIlProgramma(const Documento& d, const wxString& file, long long id, size_t righe) {
    SenzaRiquadri();
    crvFramePrincipale* f = Finestra(file);
    DocumentoConRighe(*f->m_db, d.tabellaRighe, d.colonna, id, long(righe));
    if (d.apri(f, MODO_MODIFICA, wxString::Format("%lld", id)) != righe)
        crvFallisciMisura(wxString("editori: the document did not load whole: ") + d.tabellaRighe);
    Eventi();
}

void ApriNudo(const Documento& d, const wxString& file, long long id) {
    Nudo n(file);
    for (const char* sql : d.istruzioni)
        LeggiNudoPerId(n, sql, id); // a statement without a parameter ignores it
}

crvMisura Apri(const char* nome, const char* descrizione, const Documento& d, long long id,
               size_t righe) {
    return {nome, descrizione,
            [&d, id, righe](const wxString& f) { ApriConIlProgramma(d, f, id, righe); },
            [&d, id](const wxString& f) { ApriNudo(d, f, id); }};
}

crvMisura Nuovo(const char* nome, const char* descrizione, const Documento& d) {
    return MisuraRegistrata(nome, descrizione, [&d](crvFramePrincipale* f) {
        SenzaRiquadri();
        d.apri(f, MODO_NUOVO, "-1");
    });
}

crvRegistraMisura ddt500(Apri("apri_ddt_500", "editor loading a 500-row delivery note", DDT, 1,
                              500));
crvRegistraMisura ddt50(Apri("apri_ddt_50", "editor loading a 50-row delivery note", DDT, 2, 50));
crvRegistraMisura ddtNuovo(Nuovo("nuovo_ddt", "delivery-note editor on a new note", DDT));
crvRegistraMisura preventivo500(Apri("apri_preventivo_500", "editor loading a 500-row quote",
                                     PREVENTIVO, 1, 500));
crvRegistraMisura preventivo50(Apri("apri_preventivo_50", "editor loading a 50-row quote",
                                    PREVENTIVO, 2, 50));
crvRegistraMisura preventivoNuovo(Nuovo("nuovo_preventivo", "quote editor on a new quote",
                                        PREVENTIVO));
crvRegistraMisura scontrino500(Apri("apri_scontrino_500",
                                    "receipt editor showing a 500-row receipt", SCONTRINO, 1,
                                    500));
crvRegistraMisura scontrino50(Apri("apri_scontrino_50", "receipt editor showing a 50-row receipt",
                                   SCONTRINO, 2, 50));
crvRegistraMisura scontrinoNuovo(Nuovo("nuovo_scontrino", "receipt editor on a new receipt",
                                       SCONTRINO));
crvRegistraMisura fatturaNuova(MisuraRegistrata(
    "nuova_fattura", "invoice editor on a new invoice", [](crvFramePrincipale* f) {
        (new crvPanelOperazioniFatture(f, MODO_NUOVO, f->m_db, "-1", true, "", "", "", ""))
            ->Destroy();
    }));

// ---- the editors with the warehouse search, against the same editor built empty ----

// An empty file beside the generated one, made by the program's own opening code.
wxString FileVuoto(const wxString& file) {
    return FileAccanto(file, "-vuoto.crv", [](const wxString& vuoto) {
        if (wxFileExists(vuoto) && !wxRemoveFile(vuoto))
            crvFallisciMisura("editori: cannot remove " + vuoto);
        crvDatabase db;
        crvAperturaDb apertura(db);
        wxString versione;
        if (!apertura.Apri(vuoto, true, versione))
            crvFallisciMisura("editori: cannot write " + vuoto);
    });
}

// A new document: the editor shows the warehouse search with the first screen of
// its products.
void NuovoConRicerca(const wxString& file, const std::function<void(crvFramePrincipale*)>& apri) {
    SenzaRiquadri();
    apri(Finestra(file));
    Eventi();
}

crvMisura ConRicerca(const char* nome, const char* descrizione,
                     std::function<void(crvFramePrincipale*)> apri) {
    return {nome, descrizione, [apri](const wxString& f) { NuovoConRicerca(f, apri); },
            [apri](const wxString& f) { NuovoConRicerca(FileVuoto(f), apri); }};
}

crvRegistraMisura ricercaDdt(ConRicerca(
    "ricerca_ddt", "new delivery note with the warehouse search (against an empty file)",
    [](crvFramePrincipale* f) { DDT.apri(f, MODO_NUOVO, "-1"); }));
crvRegistraMisura ricercaFvs(ConRicerca(
    "ricerca_fvs", "new FVS with the warehouse search (against an empty file)",
    [](crvFramePrincipale* f) {
        (new crvPanelOperazioniFVS(f, MODO_NUOVO, f->m_db, "-1", true, "", "", "", ""))
            ->Destroy();
    }));
crvRegistraMisura ricercaOrdine(ConRicerca(
    "ricerca_ordine_fornitore",
    "new supplier order with the warehouse search (against an empty file)",
    [](crvFramePrincipale* f) {
        (new crvPanelOperazioniOrdiniFornitori(f, MODO_NUOVO, f->m_db, "-1", true, "", ""))
            ->Destroy();
    }));

// ---- the cost of a row and the fixed part ----

struct Editore {
    const char* nome;
    const char* grande;
    const char* piccolo;
    const char* vuoto;
};
const Editore EDITORI[] = {
    {"fattura", "apri_fattura_500", "apri_fattura_50", "nuova_fattura"},
    {"ddt", "apri_ddt_500", "apri_ddt_50", "nuovo_ddt"},
    {"preventivo", "apri_preventivo_500", "apri_preventivo_50", "nuovo_preventivo"},
    {"scontrino", "apri_scontrino_500", "apri_scontrino_50", "nuovo_scontrino"},
    {"uscita", "apri_uscita_500", "apri_uscita_50", "nuova_uscita"},
    {"vendita", "apri_vendita_500", "apri_vendita_50", "nuova_vendita"},
};

crvRegistraRiepilogo riepilogo([](const wxString& file,
                                  const std::map<std::string, crvMediane>& m) {
    bool titolo = false;
    for (const Editore& e : EDITORI) {
        auto g = m.find(e.grande), p = m.find(e.piccolo), v = m.find(e.vuoto);
        if (g == m.end() || p == m.end())
            continue;
        if (!titolo) {
            std::printf("\n%-12s %-18s %13s %13s %8s %11s %11s %8s\n", "editore", "file",
                        "riga progr.", "riga nuda", "rapporto", "fissa", "vuoto", "rapporto");
            titolo = true;
        }
        const double righe = 450;
        double pendenza = (g->second.programma - p->second.programma) / righe;
        double pendenzaNuda = (g->second.nudo - p->second.nudo) / righe;
        double fissa = p->second.programma - 50 * pendenza;
        std::printf("%-12s %-18s %10.4f ms %10.4f ms %7.2fx %8.2f ms", e.nome,
                    wxFileName(file).GetFullName().utf8_str().data(), pendenza * 1e3,
                    pendenzaNuda * 1e3, pendenzaNuda > 0 ? pendenza / pendenzaNuda : 0.0,
                    fissa * 1e3);
        if (v != m.end())
            std::printf(" %8.2f ms %7.2fx\n", v->second.programma * 1e3,
                        v->second.programma > 0 ? fissa / v->second.programma : 0.0);
        else
            std::printf(" %11s %8s\n", "-", "-");
    }
    if (titolo)
        std::printf("  (cost of a row between the 50-row and the 500-row load, program and "
                    "bare; the load's fixed part against the editor built empty)\n");
});
} // namespace
