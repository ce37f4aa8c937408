// The save every document editor shares, driven as the user drives it: a stored
// document whose number or year was emptied, a customer, supplier or agent that is
// gone by the time OK is pressed, and OK in view mode.
#include "documents/purchases/crvTestUscite.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/purchases/crvPanelOperazioniForniture.h"
#include "documents/purchases/crvPanelOperazioniOrdiniFornitori.h"
#include "documents/purchases/crvPanelOperazioniUscite.h"
#include "documents/sales/crvPanelOperazioniDDT.h"
#include "documents/sales/crvPanelOperazioniFVS.h"
#include "documents/sales/crvPanelOperazioniNoteVendita.h"
#include "documents/sales/crvPanelOperazioniOrdiniCliente.h"
#include "documents/sales/crvPanelOperazioniPreventivi.h"
#include "documents/sales/crvPanelOperazioniVendite.h"
#include "registries/crvPanelAgenti.h"
#include "registries/crvPanelClienti.h"
#include "registries/crvPanelFornitori.h"
#include "support/crvSecondoProgramma.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/bmpbuttn.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <functional>

namespace {
const int CLIENTI_ELIMINA = 13, CLIENTI_ESCI = 16, CLIENTI_SCEGLI = 17, FORNITORI_SCEGLI = 8,
          AGENTI_SCEGLI = 13;
const char* const CLIENTE_MANCANTE = "Bisogna selezionare il cliente per poter proseguire";

// Empties a field as the user does: select all, then Backspace.
void Svuota(wxTextCtrl* campo) {
    campo->SetFocus();
    crvTest::PremiTasto(campo, 'A', wxMOD_CONTROL);
    crvTest::PremiTasto(campo, WXK_BACK);
    ASSERT_EQ(campo->GetValue(), "");
}
} // namespace

class crvSalvataggioDocumentoTest : public crvTestUscite {
protected:
    // One kind of document as these tests reach it.
    struct Tipo {
        const char* nome;
        const char* tabella;
        // The party's column, whether it is a supplier, whether the date is stored
        // as typed. (The receipt, which has no party, has tests of its own.)
        const char* colonnaParte;
        bool fornitore;
        bool dataDigitata;
        // Opens the stored document `id` (or a new one, id "-1") in `modo`.
        std::function<void(crvFramePrincipale*, const wxString& id, int modo)> apri;
        std::function<crvPanelOperazioniDocumento*(crvFramePrincipale*)> editore;
        // The words the box of its header update begins with.
        const char* aggiornamento;
    };

    static std::vector<Tipo> Tipi() {
        typedef crvFramePrincipale F;
        return {
            {"invoice", "fatture", "id_cliente", false, false,
             [](F* f, const wxString& id, int m) {
                 f->ApriPanelOperazioniFattureDaFatture(m, id, true, "", "", "", "");
             },
             [](F* f) { return f->m_panelOperazioniFatture; },
             "Errore durante l'aggiornamento della fattura (UPDATE fatture SET numero=?,anno=?,"},
            {"FVS", "fvs", "id_cliente", false, false,
             [](F* f, const wxString& id, int m) {
                 f->ApriPanelOperazioniFVSDaFVS(m, id, true, "", "", "", "");
             },
             [](F* f) { return f->m_panelOperazioniFVS; },
             "Errore durante l'aggiornamento della fvs (UPDATE fvs SET numero=?,anno=?,"},
            {"delivery note", "ddt", "id_cliente", false, true,
             [](F* f, const wxString& id, int m) {
                 f->ApriPanelOperazioniDDTDaDDT(m, id, true, "", "");
             },
             [](F* f) { return f->m_panelOperazioniDDT; },
             "Errore durante l'aggiornamento della ddt (UPDATE ddt SET numero=?,anno=?,"},
            {"pro-forma sale", "vendite", "id_cliente", false, false,
             [](F* f, const wxString& id, int m) {
                 f->ApriPanelOperazioniVenditeDaVendite(m, id, true, "", "", "", "");
             },
             [](F* f) { return f->m_panelOperazioniVendite; },
             "Errore durante l'aggiornamento della vendita (UPDATE vendite SET numero=?,anno=?,"},
            {"sales note", "note_vendita", "id_cliente", false, true,
             [](F* f, const wxString& id, int m) {
                 f->ApriPanelOperazioniNoteVenditaDaNoteVendita(m, id, true, "", "");
             },
             [](F* f) { return f->m_panelOperazioniNoteVendita; },
             "Errore durante l'aggiornamento della nota di vendita (UPDATE note_vendita SET "
             "numero=?,anno=?,"},
            {"quote", "preventivi", "id_cliente", false, false,
             [](F* f, const wxString& id, int m) {
                 f->ApriPanelOperazioniPreventiviDaPreventivi(m, id, true, "", "");
             },
             [](F* f) { return f->m_panelOperazioniPreventivi; },
             "Errore durante l'aggiornamento della preventivi (UPDATE preventivi SET "
             "numero=?,anno=?,"},
            {"customer order", "ordini_cliente", "id_cliente", false, false,
             [](F* f, const wxString& id, int m) {
                 f->ApriPanelOperazioniOrdiniClienteDaOrdiniCliente(m, id, true, "", "");
             },
             [](F* f) { return f->m_panelOperazioniOrdiniCliente; },
             "Errore durante l'aggiornamento dell'ordine (UPDATE ordini_cliente SET "
             "numero=?,anno=?,"},
            {"outgoing document", "uscite", "id_fornitore", true, false,
             [](F* f, const wxString& id, int m) {
                 f->ApriPanelOperazioniUsciteDaUscite(m, id, true, "", "");
             },
             [](F* f) { return f->m_panelOperazioniUscite; },
             "Errore durante l'aggiornamento dell'uscita (UPDATE uscite SET numero=?,anno=?,"},
            {"supplier order", "ordini_fornitori", "id_fornitore", true, false,
             [](F* f, const wxString& id, int m) {
                 f->ApriPanelOperazioniOrdiniFornitoriDaOrdiniFornitori(m, id, true, "", "");
             },
             [](F* f) { return f->m_panelOperazioniOrdiniFornitori; },
             "Errore durante l'aggiornamento dell'ordine (UPDATE ordini_fornitori SET "
             "numero=?,anno=?,"},
        };
    }

    crvPanelOperazioniDocumento* Apri(const Tipo& t, const wxString& id, int modo) {
        t.apri(m_frame, id, modo);
        crvTest::SvuotaEventi();
        return t.editore(m_frame);
    }

    // A stored document of kind `t`, number 5 of 2024, made out to `parte`, dated
    // today, with the additional text "prima".
    long long Salvato(const Tipo& t, long long parte) {
        const wxString data = wxDateTime::Now().Format(t.dataDigitata ? "%d/%m/%Y" : "%Y-%m-%d");
        EXPECT_TRUE(Db().Esegui(wxString("INSERT INTO ") + t.tabella + "(numero,anno," +
                                    t.colonnaParte +
                                    ",data,testo_aggiuntivo) VALUES(5,2024,?,?,'prima')",
                                {parte, data}))
            << Db().UltimoErrore();
        const long long id = Db().UltimoId();
        // Where the header names an agent, the one that stands for none.
        Db().Esegui(wxString("UPDATE ") + t.tabella + " SET id_agente=0 WHERE id=?", {id});
        return id;
    }

    // What the stored header of `t` holds that an editor could change.
    wxString Testata(const Tipo& t, long long id) {
        return Valore(wxString("SELECT numero||'|'||anno||'|'||testo_aggiuntivo FROM ") +
                      t.tabella + wxString::Format(" WHERE id=%lld", id));
    }

    // In the editor shown, its choose-party button, the row of `nome` in the list
    // that opens, and Seleziona.
    void Scegli(crvPanelOperazioniDocumento* e, bool fornitore, const wxString& nome) {
        if (fornitore) {
            ScegliFornitore(e->m_pulsanteSceltaParte, nome);
            return;
        }
        Premi(e->m_pulsanteSceltaParte);
        crvPanelClienti* l = m_frame->m_panelClienti;
        ASSERT_TRUE(l);
        SelezionaNome(l->Griglia(), nome);
        Premi(l, CLIENTI_SCEGLI);
    }
    static void SelezionaNome(wxGrid* g, const wxString& nome) {
        for (int r = 0; r < g->GetNumberRows(); ++r)
            if (g->GetCellValue(r, 1) == nome) {
                crvTest::SelezionaRiga(g, r);
                return;
            }
        ADD_FAILURE() << nome << " not in the list";
    }
    // The document's row in the rows grid: a product by its code, then its quantity.
    void RigaProdotto(crvPanelOperazioniDocumento* e, const wxString& codice, int colonnaQuantita,
                      const wxString& quantita) {
        Premi(e->m_pulsanteNuovaRiga);
        const int r = e->m_grigliaRighe->GetNumberRows() - 1;
        ASSERT_TRUE(crvTest::CambiaCella(e->m_grigliaRighe, r, 1, codice));
        ASSERT_TRUE(crvTest::CambiaCella(e->m_grigliaRighe, r, colonnaQuantita, quantita));
    }
};

// A stored document keeps its number and year: one emptied is refused with the box
// its header update shows, before anything is written, and the editor stays open
// with what was typed. Typed again, the same editor saves.
TEST_F(crvSalvataggioDocumentoTest, UnDocumentoSalvatoNonPerdeNumeroNeAnno) {
    const long long cliente = Cliente("Rossi");
    for (const Tipo& t : Tipi()) {
        for (bool anno : {false, true}) {
            SCOPED_TRACE(std::string(t.nome) + (anno ? ", year" : ", number"));
            const long long id = Salvato(t, t.fornitore ? 1 : cliente);
            const wxString prima = Testata(t, id);
            crvPanelOperazioniDocumento* e = Apri(t, wxString::Format("%lld", id), MODO_MODIFICA);
            ASSERT_TRUE(e);
            wxTextCtrl* campo = anno ? e->m_testoAnno : e->m_testoNumero;
            Svuota(campo);
            if (e->m_testoAggiuntivo) {
                e->m_testoAggiuntivo->SetFocus();
                crvTest::PremiTasto(e->m_testoAggiuntivo, WXK_END);
                crvTest::Digita(e->m_testoAggiuntivo, " dopo");
            }
            crvTestDialoghi::Get().Azzera();
            crvTestDialoghi::Get().Rispondi(wxID_OK);
            Premi(e->m_pulsanteSalva);
            ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
            const crvBoxMostrato& box = crvTestDialoghi::Get().Ultimo();
            EXPECT_EQ(box.titolo, "Errore DB");
            EXPECT_TRUE(box.testo.StartsWith(t.aggiornamento)) << box.testo;
            EXPECT_TRUE(box.testo.EndsWith("): numero o anno mancante")) << box.testo;
            EXPECT_EQ(t.editore(m_frame), e);
            EXPECT_EQ(campo->GetValue(), "");
            EXPECT_EQ(Testata(t, id), prima);

            crvTest::Digita(campo, anno ? "2024" : "5");
            crvTestDialoghi::Get().Azzera();
            Premi(e->m_pulsanteSalva);
            EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
            EXPECT_EQ(t.editore(m_frame), nullptr);
            EXPECT_EQ(Testata(t, id), "5|2024|prima dopo");
        }
    }
}

// A customer chosen in a new invoice and then deleted from the very chooser the
// editor opened (nothing stored refers to it yet): OK refuses with the customer box,
// nothing is stored and no stock moves. Another customer chosen, the same editor saves.
TEST_F(crvSalvataggioDocumentoTest, IlClienteEliminatoDallaSceltaFermaLaFattura) {
    Cliente("Rossi");
    Cliente("Bianchi");
    const long long prodotto = Prodotto("A", "Prodotto A", "", 10, 5);
    const Tipo t = Tipi()[0];
    crvPanelOperazioniDocumento* e = Apri(t, "-1", MODO_NUOVO);
    ASSERT_TRUE(e);
    Scegli(e, false, "Rossi");
    ASSERT_EQ(e->m_etichettaNomeParte->GetLabel(), "Rossi");
    RigaProdotto(e, "A", 4, "3");

    Premi(e->m_pulsanteSceltaParte);
    crvPanelClienti* scelta = m_frame->m_panelClienti;
    ASSERT_TRUE(scelta);
    SelezionaNome(scelta->Griglia(), "Rossi");
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(scelta, CLIENTI_ELIMINA);
    ASSERT_EQ(Valore("SELECT count(*) FROM clienti WHERE ragione_sociale='Rossi'"), "0");
    Premi(scelta, CLIENTI_ESCI);
    ASSERT_EQ(t.editore(m_frame), e);
    ASSERT_EQ(e->m_etichettaNomeParte->GetLabel(), "Rossi");

    crvTestDialoghi::Get().Azzera();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e->m_pulsanteSalva);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore cliente");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, CLIENTE_MANCANTE);
    EXPECT_EQ(t.editore(m_frame), e);
    EXPECT_EQ(Conta("fatture"), 0);
    EXPECT_EQ(Conta("righe_fatture"), 0);
    EXPECT_EQ(Giacenza(prodotto), 10);

    Scegli(e, false, "Bianchi");
    crvTestDialoghi::Get().Azzera();
    Premi(e->m_pulsanteSalva);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    EXPECT_EQ(t.editore(m_frame), nullptr);
    EXPECT_EQ(Valore("SELECT clienti.ragione_sociale FROM fatture,clienti WHERE "
                     "fatture.id_cliente=clienti.id"),
              "Bianchi");
    EXPECT_EQ(Giacenza(prodotto), 7);
}

// Every editor with a party: the customer or supplier chosen in it is deleted by
// another program before OK. The save finds it gone inside its write lock, shows the
// editor's box for a missing party and stores nothing; the editor stays open.
TEST_F(crvSalvataggioDocumentoTest, UnaParteEliminataDaUnAltroProgrammaFermaIlSalvataggio) {
    struct Caso {
        Tipo tipo;
        const char* titolo;
        const char* testo;
    };
    std::vector<Caso> casi;
    for (const Tipo& t : Tipi())
        casi.push_back({t, t.fornitore ? "Errore fornitore" : "Errore cliente",
                        t.fornitore ? "Bisogna selezionare il fornitore per poter proseguire"
                                    : CLIENTE_MANCANTE});
    Tipo fornitura{"supply", "forniture", "id_fornitore", true, false,
                   [](crvFramePrincipale* f, const wxString& id, int m) {
                       f->ApriPanelOperazioniFornitureDaForniture(m, id);
                   },
                   [](crvFramePrincipale* f) { return f->m_panelOperazioniForniture; }, ""};
    casi.push_back(
        {fornitura, "Errore fornitore", "Bisogna selezionare un fornitore per poter proseguire"});

    crvSecondoProgramma altro(PercorsoDb());
    ASSERT_TRUE(altro.Avviato());
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo.nome);
        const wxString nome = wxString("Parte di ") + c.tipo.nome;
        const long long parte = c.tipo.fornitore ? Fornitore(nome) : Cliente(nome);
        crvPanelOperazioniDocumento* e = Apri(c.tipo, "-1", MODO_NUOVO);
        ASSERT_TRUE(e);
        if (e->m_testoNumero->GetValue().empty())
            crvTest::Digita(e->m_testoNumero, "5");
        Scegli(e, c.tipo.fornitore, nome);
        ASSERT_EQ(e->m_etichettaCodiceParte->GetLabel(), wxString::Format("%lld", parte));
        ASSERT_TRUE(altro.Esegui(wxString::Format("DELETE FROM %s WHERE id=%lld;",
                                                  c.tipo.fornitore ? "fornitori" : "clienti",
                                                  parte)
                                     .ToStdString()));

        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(e->m_pulsanteSalva);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, c.titolo);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, c.testo);
        EXPECT_EQ(c.tipo.editore(m_frame), e);
        EXPECT_EQ(Conta(c.tipo.tabella), 0);
        // The refusal let the file go: the other program writes at once.
        EXPECT_TRUE(altro.Esegui("BEGIN IMMEDIATE; ROLLBACK;"));
        // Cancelling asks first when the editor counts as changed.
        if (m_frame->m_modificato)
            crvTestDialoghi::Get().Rispondi(wxID_YES);
        Premi(e->m_pulsanteAnnulla);
        ASSERT_EQ(c.tipo.editore(m_frame), nullptr);
    }
}

// The agent chosen in an invoice and deleted by another program before OK: the
// invoice would name no agent and its header would no longer load. Refused as a
// missing party; with no agent the same editor saves.
TEST_F(crvSalvataggioDocumentoTest, LAgenteEliminatoFermaLaFattura) {
    Cliente("Rossi");
    ASSERT_TRUE(Db().Esegui("INSERT INTO agenti(ragione_sociale) VALUES('Verdi')"));
    const long long agente = Db().UltimoId();
    const Tipo t = Tipi()[0];
    crvPanelOperazioniDocumento* e = Apri(t, "-1", MODO_NUOVO);
    ASSERT_TRUE(e);
    Scegli(e, false, "Rossi");
    Premi(e->m_pulsanteSceltaAgente);
    crvPanelAgenti* agenti = m_frame->m_panelAgenti;
    ASSERT_TRUE(agenti);
    SelezionaNome(agenti->Griglia(), "Verdi");
    Premi(agenti, AGENTI_SCEGLI);
    ASSERT_EQ(t.editore(m_frame), e);
    ASSERT_EQ(e->m_etichettaCodiceAgente->GetLabel(), wxString::Format("%lld", agente));

    crvSecondoProgramma altro(PercorsoDb());
    ASSERT_TRUE(altro.Esegui(wxString::Format("DELETE FROM agenti WHERE id=%lld;", agente)
                                 .ToStdString()));
    crvTestDialoghi::Get().Azzera();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e->m_pulsanteSalva);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore cliente");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, CLIENTE_MANCANTE);
    EXPECT_EQ(t.editore(m_frame), e);
    EXPECT_EQ(Conta("fatture"), 0);

    Premi(e->m_pulsanteNessunAgente);
    crvTestDialoghi::Get().Azzera();
    Premi(e->m_pulsanteSalva);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    EXPECT_EQ(t.editore(m_frame), nullptr);
    EXPECT_EQ(Valore("SELECT id_agente FROM fatture"), "0");
}

// OK in view mode writes nothing. The supply checks what it shows first and stays
// on a failed check, with its box; the outgoing document and the supplier order go
// back to their lists at once, whatever they hold.
TEST_F(crvSalvataggioDocumentoTest, OkInVisualizzaControllaSoloLaFornitura) {
    const long long fornitore = Fornitore("Ferri");
    struct Caso {
        const char* tabella;
        const char* guasto; // what the stored document lacks
        const char* titolo; // the box, or nullptr when OK leaves at once
        std::function<void(const wxString&)> apri;
        std::function<crvPanelOperazioniDocumento*()> editore;
    };
    auto fornitura = [this](const wxString& id) {
        m_frame->ApriPanelOperazioniFornitureDaForniture(MODO_VISUALIZZA, id);
    };
    auto editoreFornitura = [this] { return m_frame->m_panelOperazioniForniture; };
    auto uscita = [this](const wxString& id) {
        m_frame->ApriPanelOperazioniUsciteDaUscite(MODO_VISUALIZZA, id, true, "", "");
    };
    auto editoreUscita = [this] { return m_frame->m_panelOperazioniUscite; };
    auto ordine = [this](const wxString& id) {
        m_frame->ApriPanelOperazioniOrdiniFornitoriDaOrdiniFornitori(MODO_VISUALIZZA, id, true,
                                                                     "", "");
    };
    auto editoreOrdine = [this] { return m_frame->m_panelOperazioniOrdiniFornitori; };
    const Caso casi[] = {
        {"forniture", nullptr, nullptr, fornitura, editoreFornitura},
        {"forniture", "data=''", "Errore data", fornitura, editoreFornitura},
        {"forniture", "numero=NULL", "Errore numero", fornitura, editoreFornitura},
        {"forniture", "anno=NULL", "Errore anno", fornitura, editoreFornitura},
        {"uscite", "data=''", nullptr, uscita, editoreUscita},
        {"uscite", "numero=NULL", nullptr, uscita, editoreUscita},
        {"ordini_fornitori", "data=''", nullptr, ordine, editoreOrdine},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.tabella) + " " + (c.guasto ? c.guasto : "whole"));
        ASSERT_TRUE(Db().Esegui(wxString("INSERT INTO ") + c.tabella +
                                    "(numero,anno,id_fornitore,data,testo_aggiuntivo) "
                                    "VALUES(3,2024,?,'2024-03-05','visto')",
                                {fornitore}));
        const long long id = Db().UltimoId();
        // Where the document has a shipping cost, a stored one (an empty field would
        // be filled in, and count as a change).
        Db().Esegui(wxString("UPDATE ") + c.tabella + " SET spese_spedizione=0 WHERE id=?", {id});
        if (c.guasto) {
            ASSERT_TRUE(Db().Esegui(wxString("UPDATE ") + c.tabella + " SET " + c.guasto +
                                    wxString::Format(" WHERE id=%lld", id)));
        }
        const wxString prima =
            Valore(wxString("SELECT quote(numero)||quote(anno)||quote(data)||testo_aggiuntivo "
                            "FROM ") +
                   c.tabella + wxString::Format(" WHERE id=%lld", id));
        m_frame->m_modificato = false;
        c.apri(wxString::Format("%lld", id));
        crvTest::SvuotaEventi();
        crvPanelOperazioniDocumento* e = c.editore();
        ASSERT_TRUE(e);
        crvTestDialoghi::Get().Azzera();
        if (c.titolo)
            crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(e->m_pulsanteSalva);
        if (c.titolo) {
            ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, c.titolo);
            EXPECT_EQ(c.editore(), e);
            Premi(e->m_pulsanteAnnulla);
        } else {
            EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
            EXPECT_EQ(c.editore(), nullptr);
        }
        EXPECT_FALSE(m_frame->m_modificato);
        EXPECT_EQ(Valore(wxString("SELECT quote(numero)||quote(anno)||quote(data)||"
                                  "testo_aggiuntivo FROM ") +
                         c.tabella + wxString::Format(" WHERE id=%lld", id)),
                  prima);
        ASSERT_EQ(c.editore(), nullptr);
    }
}

// A supply carries its supplier's own number: a second supply with the number, year
// and supplier of a stored one is stored too.
TEST_F(crvSalvataggioDocumentoTest, UnaFornituraPuoRipetereIlNumero) {
    const long long ferri = Fornitore("Ferri");
    ASSERT_TRUE(Db().Esegui("INSERT INTO forniture(numero,anno,id_fornitore,data) "
                            "VALUES(4,strftime('%Y','now'),?,date('now'))",
                            {ferri}));
    m_frame->ApriPanelOperazioniFornitureDaForniture(MODO_NUOVO, "-1");
    crvTest::SvuotaEventi();
    crvPanelOperazioniForniture* e = m_frame->m_panelOperazioniForniture;
    ASSERT_TRUE(e);
    crvTest::Digita(e->m_testoNumero, "4");
    ScegliFornitore(e->m_pulsanteSceltaParte, "Ferri");
    crvTestDialoghi::Get().Azzera();
    Premi(e->m_pulsanteSalva);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    EXPECT_EQ(m_frame->m_panelOperazioniForniture, nullptr);
    EXPECT_EQ(Valore(wxString::Format(
                  "SELECT count(*) FROM forniture WHERE numero=4 AND id_fornitore=%lld", ferri)),
              "2");
}
