// The payment dates of the document editors: an instalment's, typed into the payments
// grid's cell editor, and the "Data pagamento" field. A date that is not on the
// calendar (or not a date at all) would be stored empty, so that a paid instalment
// looked open; the save is refused with the editor's date box before anything is
// written, and the editor keeps what was typed. An empty one stays empty.
#include "app/crvPanelPrincipale.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "documents/purchases/crvPanelForniture.h"
#include "documents/purchases/crvPanelOperazioniForniture.h"
#include "documents/purchases/crvPanelOperazioniUscite.h"
#include "documents/purchases/crvTestUscite.h"
#include "documents/sales/crvPanelFVS.h"
#include "documents/sales/crvPanelOperazioniFVS.h"
#include "documents/sales/crvPanelOperazioniFatture.h"
#include "documents/sales/crvPanelOperazioniVendite.h"
#include "documents/sales/crvPanelVendite.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/bmpbuttn.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <functional>
#include <vector>

namespace {
// Column positions in the payments grid, counted from 0 in the grid's own order: P_IMPORTO is 2
// and P_DATA_SALDO is 4. The tests pass them straight to the cell helpers, so a column added or
// moved in the grid must be matched here.
enum { P_DATA, P_MODALITA, P_IMPORTO, P_SALDATO, P_DATA_SALDO };

// One editor with a payments grid, reached from the home panel.
struct TipoEditore {
    // Used only as the SCOPED_TRACE text, so that a failure inside a loop says which kind it came
    // from.
    const char* nome;
    int pulsanteHome;
    int nuovo, modifica; // the list's buttons
    const char* tabella; // documents
    const char* pagamenti;
    // Chooses the party Nuovo fills in: true sets the supplier, false the customer.
    bool fornitore;
    const char* box; // the editor's date box
    // This and the next are plain function pointers, and a captureless lambda converts only to one
    // with exactly its own return type; hence the base class spelled out as return type in the
    // table below. Both read the frame's member at each call, since it changes as panels open and
    // close.
    crvPanelLista* (*lista)(crvFramePrincipale*);
    // Null while no editor is open, which is how the tests tell a save that went through from a
    // refused one.
    crvPanelOperazioniDocumento* (*editore)(crvFramePrincipale*);
    void (crvFramePrincipale::*chiudiLista)();
};

// Compared with the whole text of the box, so a change of wording in the program must be repeated
// here.
const char* const CORRETTA = "Bisogna inserire una data corretta per poter proseguire";

// The order matters: UnaDataDiPagamentoFuoriCalendarioNonSiSalva takes entries 0 and 1 as the
// invoice and the sale. The supply is the one kind here with a date box worded differently from
// CORRETTA.
const TipoEditore EDITORI[] = {
    {"fattura", crvPanelPrincipale::ID_FATTURE, 12, 13, "fatture", "pagamenti_fatture", false,
     CORRETTA, [](crvFramePrincipale* f) -> crvPanelLista* { return f->m_panelFatture; },
     [](crvFramePrincipale* f) -> crvPanelOperazioniDocumento* {
         return f->m_panelOperazioniFatture;
     },
     &crvFramePrincipale::ChiudiPanelFattureDaPrincipale},
    {"vendita", crvPanelPrincipale::ID_VENDITE, crvPanelVendite::ID_NUOVO,
     crvPanelVendite::ID_MODIFICA, "vendite", "pagamenti_vendite", false, CORRETTA,
     [](crvFramePrincipale* f) -> crvPanelLista* { return f->m_panelVendite; },
     [](crvFramePrincipale* f) -> crvPanelOperazioniDocumento* {
         return f->m_panelOperazioniVendite;
     },
     &crvFramePrincipale::ChiudiPanelVenditeDaPrincipale},
    {"fornitura", crvPanelPrincipale::ID_FORNITURE, crvPanelForniture::ID_NUOVA,
     crvPanelForniture::ID_MODIFICA, "forniture", "pagamenti_forniture", true,
     "Bisogna inserire la data per poter proseguire",
     [](crvFramePrincipale* f) -> crvPanelLista* { return f->m_panelForniture; },
     [](crvFramePrincipale* f) -> crvPanelOperazioniDocumento* {
         return f->m_panelOperazioniForniture;
     },
     &crvFramePrincipale::ChiudiPanelFornitureDaPrincipale},
    {"uscita", crvPanelPrincipale::ID_USCITE, 14, 15, "uscite", "pagamenti_uscite", true, CORRETTA,
     [](crvFramePrincipale* f) -> crvPanelLista* { return f->m_panelUscite; },
     [](crvFramePrincipale* f) -> crvPanelOperazioniDocumento* {
         return f->m_panelOperazioniUscite;
     },
     &crvFramePrincipale::ChiudiPanelUsciteDaPrincipale},
};
} // namespace

// Drives the real panels: Nuovo and Stored open an editor, Rifiutato presses OK and expects a
// refusal, ChiudiLista puts the list away before the next kind. Editors are looked up again
// through the frame after each action, because a successful save closes them.
class crvDatePagamentiTest : public crvTestUscite {
protected:
    // Returns an editor that lacks nothing but what the test wants to try, so that a refusal can
    // only come from the date. Null when the editor did not open; callers assert on it.
    crvPanelOperazioniDocumento* Nuovo(const TipoEditore& k) {
        // The home button is pressed only when the list is not already open, so a second call for
        // the same kind would go on from the list on screen.
        if (!k.lista(m_frame))
            Premi(m_frame->m_panelPrincipale, k.pulsanteHome);
        Premi(k.lista(m_frame), k.nuovo);
        crvPanelOperazioniDocumento* e = k.editore(m_frame);
        if (!e)
            return nullptr;
        // What each of them needs to be saved: a number (the supply proposes none)
        // and its party.
        if (e->m_testoNumero->GetValue().empty())
            crvTest::Digita(e->m_testoNumero, "7");
        if (k.fornitore)
            e->ImpostaFornitore(wxString::Format("%lld", m_fornitore), "Bianchi");
        else
            e->ImpostaCliente(wxString::Format("%lld", m_cliente), "Rossi");
        return e;
    }
    // The one stored document, from its list.
    crvPanelOperazioniDocumento* Stored(const TipoEditore& k) {
        crvPanelLista* l = k.lista(m_frame);
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded by hand and null is returned for the caller's ASSERT_TRUE to stop on.
        if (!l || l->Griglia()->GetNumberRows() != 1) {
            ADD_FAILURE() << "the list does not show the one document";
            return nullptr;
        }
        crvTest::SelezionaRiga(l->Griglia(), 0);
        Premi(l, k.modifica);
        return k.editore(m_frame);
    }
    // Presses OK expecting the date box `box`: the editor `e` stays shown (as `aperto`
    // finds it), and nothing more is stored in `tabelle`.
    void Rifiutato(crvPanelOperazioniDocumento* e,
                   const std::function<crvPanelOperazioniDocumento*()>& aperto, const char* box,
                   std::initializer_list<const char*> tabelle) {
        // Counts taken before the press, so the check also holds when a document is already
        // stored: one row before must still be one row after.
        std::vector<long long> prima;
        for (const char* t : tabelle)
            prima.push_back(Conta(t));
        // Earlier boxes are forgotten and the answer is prepared before the press, so that the
        // count of 1 below is this press's box alone.
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(e->m_pulsanteSalva);
        // A failed ASSERT leaves only this helper, not the test that called it; that is why
        // callers check for themselves that the editor is still open.
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore data");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, box);
        // The same pointer is required: an editor closed and opened anew would not do.
        EXPECT_EQ(aperto(), e);
        size_t i = 0;
        for (const char* t : tabelle)
            EXPECT_EQ(Conta(t), prima[i++]) << t;
    }
    // The form for the kinds in EDITORI: it watches both the documents' and the instalments'
    // table, so a document written without its instalment would be noticed too.
    void Rifiutato(const TipoEditore& k, crvPanelOperazioniDocumento* e) {
        Rifiutato(e, [&] { return k.editore(m_frame); }, k.box, {k.tabella, k.pagamenti});
    }

    void ChiudiLista(const TipoEditore& k) {
        (m_frame->*k.chiudiLista)();
        crvTest::SvuotaEventi();
    }

    void SetUp() override {
        // The base fixture comes first, then the two parties whose ids Nuovo hands to the editors.
        crvTestUscite::SetUp();
        m_cliente = Cliente("Rossi");
        m_fornitore = Fornitore("Bianchi");
    }

    long long m_cliente = 0, m_fornitore = 0;
};

// One editor per kind goes through all the bad dates and is then mended and saved, which also
// shows that a refusal leaves it fit for use.
TEST_F(crvDatePagamentiTest, UnaDataDellaRataFuoriCalendarioNonSiSalva) {
    // A due date and a settlement date that cannot be stored, each alone.
    const struct {
        // The dates fail in different ways: a day the month lacks, month 13 with day 0, 29
        // February in 2025, which is no leap year, a date without its year, and a plain word.
        int colonna;
        const char* testo;
    } cattive[] = {{P_DATA, "31/02/2026"},
                   {P_DATA_SALDO, "31/02/2026"},
                   {P_DATA_SALDO, "00/13/2026"},
                   {P_DATA_SALDO, "29/02/2025"},
                   {P_DATA, "15/03"},
                   {P_DATA_SALDO, "domani"}};
    for (const TipoEditore& k : EDITORI) {
        SCOPED_TRACE(k.nome);
        crvPanelOperazioniDocumento* e = Nuovo(k);
        ASSERT_TRUE(e);
        crvTest::PremiPulsante(e->m_pulsanteNuovoPagamento);
        ASSERT_EQ(e->m_grigliaPagamenti->GetNumberRows(), 1);
        crvTest::DigitaInCella(e->m_grigliaPagamenti, 0, P_IMPORTO, "100");
        crvTest::DigitaInCella(e->m_grigliaPagamenti, 0, P_SALDATO, "100");
        for (const auto& c : cattive) {
            SCOPED_TRACE(c.testo);
            // Both dates are made good again before each case, as the refused text stays in its
            // cell. Without this the second case would still find 31/02/2026 in P_DATA, and its
            // refusal would prove nothing about P_DATA_SALDO.
            crvTest::CambiaCella(e->m_grigliaPagamenti, 0, P_DATA, "10/02/2026");
            crvTest::CambiaCella(e->m_grigliaPagamenti, 0, P_DATA_SALDO, "10/02/2026");
            crvTest::DigitaInCella(e->m_grigliaPagamenti, 0, c.colonna, c.testo);
            Rifiutato(k, e);
            // With the editor gone, `e` may point to nothing, so the whole test ends here instead
            // of reading its grid.
            if (k.editore(m_frame) != e)
                return;
            // What was typed is still there to be mended.
            EXPECT_EQ(e->m_grigliaPagamenti->GetCellValue(0, c.colonna), c.testo);
            EXPECT_EQ(Conta(k.tabella), 0);
        }
        // A day of a leap year is one, and a settlement date left empty stays empty.
        crvTest::CambiaCella(e->m_grigliaPagamenti, 0, P_DATA, "");
        // 2028 is a leap year, so this differs from the refused 29/02/2025 in the year alone.
        crvTest::DigitaInCella(e->m_grigliaPagamenti, 0, P_DATA, "29/02/2028");
        crvTest::CambiaCella(e->m_grigliaPagamenti, 0, P_DATA_SALDO, "");
        crvTestDialoghi::Get().Azzera();
        Premi(e->m_pulsanteSalva);
        EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
        ASSERT_EQ(k.editore(m_frame), nullptr);
        // In SQLite joining with NULL gives NULL, so the trailing bar with nothing after it shows
        // that the settlement date is stored as an empty text and not as NULL.
        EXPECT_EQ(Valore(wxString("SELECT data||'|'||data_saldo FROM ") + k.pagamenti),
                  "2028-02-29|");
        ChiudiLista(k);
    }
}

// A stored instalment keeps its dates when a changed one is refused; one left as it
// was loaded is not written again, so a date an older file holds does not stop the save.
TEST_F(crvDatePagamentiTest, UnaRataSalvataTieneLeSueDate) {
    for (const TipoEditore& k : EDITORI) {
        SCOPED_TRACE(k.nome);
        crvPanelOperazioniDocumento* e = Nuovo(k);
        ASSERT_TRUE(e);
        crvTest::PremiPulsante(e->m_pulsanteNuovoPagamento);
        crvTest::CambiaCella(e->m_grigliaPagamenti, 0, P_DATA, "10/02/2026");
        crvTest::DigitaInCella(e->m_grigliaPagamenti, 0, P_SALDATO, "40");
        crvTest::DigitaInCella(e->m_grigliaPagamenti, 0, P_DATA_SALDO, "12/02/2026");
        Premi(e->m_pulsanteSalva);
        ASSERT_EQ(k.editore(m_frame), nullptr);
        // Reads both dates of the single instalment as one text; the same query is run after the
        // save, after the refusal and after the last save.
        const wxString date = wxString("SELECT data||'|'||data_saldo FROM ") + k.pagamenti;
        ASSERT_EQ(Valore(date), "2026-02-10|2026-02-12");

        e = Stored(k);
        ASSERT_TRUE(e);
        ASSERT_EQ(e->m_grigliaPagamenti->GetCellValue(0, P_DATA_SALDO), "12/02/2026");
        crvTest::DigitaInCella(e->m_grigliaPagamenti, 0, P_DATA_SALDO, "31/02/2026");
        Rifiutato(k, e);
        EXPECT_EQ(Valore(date), "2026-02-10|2026-02-12");
        // The refused date is still in the grid, so cancelling finds unsaved changes and asks; Yes
        // lets the editor close.
        crvTestDialoghi::Get().Rispondi(wxID_YES);
        Premi(e->m_pulsanteAnnulla);
        ASSERT_EQ(k.editore(m_frame), nullptr);

        // Written straight to the table, since the editor would refuse this date. It needs no
        // WHERE, as the table holds only the instalment saved above.
        ASSERT_TRUE(Db().Esegui(wxString("UPDATE ") + k.pagamenti + " SET data='2026-02-31'"));
        e = Stored(k);
        ASSERT_TRUE(e);
        // The impossible date is shown as it is stored, only turned round from 2026-02-31 to
        // 31/02/2026, neither emptied nor moved into March.
        EXPECT_EQ(e->m_grigliaPagamenti->GetCellValue(0, P_DATA), "31/02/2026");
        crvTestDialoghi::Get().Azzera();
        Premi(e->m_pulsanteSalva);
        EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
        EXPECT_EQ(k.editore(m_frame), nullptr);
        // The date is the same after the save: the untouched row was neither checked nor
        // rewritten.
        EXPECT_EQ(Valore(date), "2026-02-31|2026-02-12");
        ChiudiLista(k);
    }
}

TEST_F(crvDatePagamentiTest, UnaDataDiPagamentoFuoriCalendarioNonSiSalva) {
    // These look the editor up at each call and keep its own type, which `campo` needs to reach
    // m_testoDataPagamento; stored in `aperto`, they convert to the base pointer.
    auto Fattura = [this] { return m_frame->m_panelOperazioniFatture; };
    auto Vendita = [this] { return m_frame->m_panelOperazioniVendite; };
    auto FVS = [this] { return m_frame->m_panelOperazioniFVS; };
    // Here std::function is needed, as the lambdas capture the fixture and the locals above.
    // `campo` goes through the open editor, so it may be called only between `nuovo` and the save
    // that closes it.
    struct Caso {
        const char* tabella;
        std::function<crvPanelOperazioniDocumento*()> nuovo, aperto;
        std::function<vardoTestoData*()> campo;
        std::function<void()> chiudi;
    } casi[] = {
        {"fatture", [&] { return Nuovo(EDITORI[0]); }, Fattura,
         [&] { return Fattura()->m_testoDataPagamento; }, [&] { ChiudiLista(EDITORI[0]); }},
        {"vendite", [&] { return Nuovo(EDITORI[1]); }, Vendita,
         [&] { return Vendita()->m_testoDataPagamento; }, [&] { ChiudiLista(EDITORI[1]); }},
        // The FVS list has no home button of its own.
        {"fvs",
         [&]() -> crvPanelOperazioniDocumento* {
             m_frame->ApriPanelFVSDaPrincipale();
             crvTest::SvuotaEventi();
             Premi(m_frame->m_panelFVS, 7);
             // If no editor opened, the null is passed on for the loop's ASSERT_TRUE to report.
             if (FVS())
                 FVS()->ImpostaCliente(wxString::Format("%lld", m_cliente), "Rossi");
             return FVS();
         },
         FVS, [&] { return FVS()->m_testoDataPagamento; },
         [&] {
             m_frame->ChiudiPanelFVSDaPrincipale();
             crvTest::SvuotaEventi();
         }},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.tabella);
        crvPanelOperazioniDocumento* e = k.nuovo();
        ASSERT_TRUE(e);
        for (const char* data : {"31/02/2026", "29/02/2025", "15/03"}) {
            SCOPED_TRACE(data);
            // The field still holds the text refused in the previous round, so it is emptied
            // before the next date is typed.
            k.campo()->Clear();
            crvTest::Digita(k.campo(), data);
            Rifiutato(e, k.aperto, CORRETTA, {k.tabella});
            // This must come before `campo` is called again, which would go through a null pointer
            // if the editor had closed.
            ASSERT_EQ(k.aperto(), e);
            EXPECT_EQ(k.campo()->GetValue(), data);
            EXPECT_EQ(Conta(k.tabella), 0);
        }
        k.campo()->Clear();
        // The last day of February 2026, the nearest good date to the refused 31/02/2026; it is
        // stored as 2026-02-28.
        crvTest::Digita(k.campo(), "28/02/2026");
        crvTestDialoghi::Get().Azzera();
        Premi(e->m_pulsanteSalva);
        EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
        ASSERT_EQ(k.aperto(), nullptr);
        EXPECT_EQ(Valore(wxString("SELECT data_pagamento FROM ") + k.tabella), "2026-02-28");
        k.chiudi();
    }
}
