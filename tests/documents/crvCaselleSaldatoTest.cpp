// The "Saldato" and "Da saldare" boxes of every document list that has them compare
// the settled amount and the total to the cent, as the cells draw them: an older
// file's instalment of 6.385 against a total of 6.39 is settled, and so is a total of
// 6.394 settled with 6.39. The footers and the printed totals of each state follow.
#include "documents/crvPanelListaDocumentiSaldati.h"
#include "common/crvModi.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "documents/purchases/crvPanelOperazioniForniture.h"
#include "documents/purchases/crvPanelOperazioniUscite.h"
#include "documents/sales/crvPanelOperazioniFatture.h"
#include "documents/sales/crvPanelOperazioniVendite.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/purchases/crvPanelForniture.h"
#include "documents/purchases/crvPanelUscite.h"
#include "documents/sales/crvPanelFatture.h"
#include "documents/sales/crvPanelVendite.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/datetime.h>
#include <wx/stattext.h>
#include <algorithm>
#include <functional>
#include <sqlite3.h>
#include <string>

namespace {
struct crvListaSaldata {
    const char* tabella;
    // The party and what else the list needs to show the row.
    const char* colonne;
    std::vector<long> valori;
    void (crvFramePrincipale::*apri)();
    void (crvFramePrincipale::*chiudi)();
    std::function<crvPanelListaDocumentiSaldati*(crvFramePrincipale*)> lista;
    int pulsanteStampa;
    // The grid's columns of the number, the total and the settled amount.
    int colonnaNumero, colonnaTotale, colonnaSaldato;
    // The list's "Modifica" and the editor it opens.
    int modifica;
    std::function<crvPanelOperazioniDocumento*(crvFramePrincipale*)> editore;
};

const std::vector<crvListaSaldata>& Liste() {
    typedef crvFramePrincipale F;
    static const std::vector<crvListaSaldata> liste = {
        {"fatture",
         "id_cliente,nota_credito,id_agente",
         {1, 0, 0},
         &F::ApriPanelFattureDaPrincipale,
         &F::ChiudiPanelFattureDaPrincipale,
         [](F* f) { return f->m_panelFatture; },
         19,
         0,
         5,
         6,
         13,
         [](F* f) { return f->m_panelOperazioniFatture; }},
        {"vendite",
         "id_cliente,id_agente",
         {1, 0},
         &F::ApriPanelVenditeDaPrincipale,
         &F::ChiudiPanelVenditeDaPrincipale,
         [](F* f) { return f->m_panelVendite; },
         18,
         0,
         5,
         6,
         crvPanelVendite::ID_MODIFICA,
         [](F* f) { return f->m_panelOperazioniVendite; }},
        {"forniture",
         "id_fornitore,scaricato",
         {1, 1},
         &F::ApriPanelFornitureDaPrincipale,
         &F::ChiudiPanelFornitureDaPrincipale,
         [](F* f) { return f->m_panelForniture; },
         17,
         1,
         5,
         6,
         crvPanelForniture::ID_MODIFICA,
         [](F* f) { return f->m_panelOperazioniForniture; }},
        {"uscite",
         "id_fornitore,scaricato",
         {1, 1},
         &F::ApriPanelUsciteDaPrincipale,
         &F::ChiudiPanelUsciteDaPrincipale,
         [](F* f) { return f->m_panelUscite; },
         20,
         0,
         5,
         6,
         15,
         [](F* f) { return f->m_panelOperazioniUscite; }},
    };
    return liste;
}

// The footer label that begins with `inizio`; empty when the list has none.
wxString Piede(crvPanelListaDocumenti* l, const wxString& inizio) {
    for (size_t i = 0; l->Totale(i); ++i)
        if (l->Totale(i)->GetLabel().StartsWith(inizio))
            return l->Totale(i)->GetLabel();
    return wxString();
}

// The listed documents' numbers, highest first (the supplies list by date and
// supplier).
wxString Numeri(crvPanelLista* l, const crvListaSaldata& d) {
    std::vector<wxString> numeri;
    for (int r = 0; r < l->Griglia()->GetNumberRows(); ++r)
        numeri.push_back(l->Griglia()->GetCellValue(r, d.colonnaNumero));
    std::sort(numeri.rbegin(), numeri.rend());
    wxString s;
    for (const wxString& n : numeri)
        s += (s.empty() ? "" : " ") + n;
    return s;
}
} // namespace

class crvCaselleSaldatoTest : public crvTestAnagrafiche {
protected:
    void Documento(const crvListaSaldata& d, long numero, double totale,
                   const crvValore& saldato) {
        const wxDateTime oggi = wxDateTime::Now();
        wxString segnaposto;
        crvDatabase::Parametri p = {
            numero, long(oggi.GetYear()), oggi.Format("%Y-%m-%d"), totale, totale, saldato};
        for (long v : d.valori) {
            segnaposto += ",?";
            p.push_back(v);
        }
        ASSERT_TRUE(Db().Esegui(wxString("INSERT INTO ") + d.tabella +
                                    " (numero,anno,data,totale_ie,totale_ic,importo_saldato," +
                                    d.colonne + ") VALUES (?,?,?,?,?,?" + segnaposto + ")",
                                p))
            << d.tabella << ": " << Db().UltimoErrore();
    }
};

TEST_F(crvCaselleSaldatoTest, TheBoxesCompareTheAmountsAsTheCellsDrawThem) {
    InserisciCliente(1, "Rossi");
    InserisciFornitore(1, "Bianchi");
    const struct {
        bool saldato, daSaldare;
        const char *numeri, *totale, *pagato, *resto;
    } casi[] = {
        {true, true, "3 2 1", "19.17", "19.16", "0.01"},
        {true, false, "3 1", "12.78", "12.78", "0.00"},
        {false, true, "2", "6.39", "6.38", "0.01"},
    };
    for (const crvListaSaldata& d : Liste()) {
        SCOPED_TRACE(d.tabella);
        // 6.385 and 6.39 are drawn 6.39 and 6.39; 6.384 is drawn 6.38; 6.394 is 6.39.
        Documento(d, 1, 6.39, 6.385);
        Documento(d, 2, 6.39, 6.384);
        Documento(d, 3, 6.394, 6.39);
        (m_frame->*d.apri)();
        crvPanelListaDocumentiSaldati* l = d.lista(m_frame);
        ASSERT_TRUE(l);
        ASSERT_EQ(Numeri(l, d), "3 2 1");
        for (int r : {0, 2})
            EXPECT_EQ(crvTest::TestoDisegnato(l->Griglia(), r, d.colonnaTotale, Cartella()),
                      crvTest::TestoDisegnato(l->Griglia(), r, d.colonnaSaldato, Cartella()))
                << r;
        int stampa = 0;
        for (const auto& c : casi) {
            SCOPED_TRACE(c.numeri);
            crvTest::Spunta(l->m_casellaSaldato, c.saldato);
            crvTest::Spunta(l->m_casellaDaSaldare, c.daSaldare);
            // A list printed empty would print no page at all.
            ASSERT_EQ(Numeri(l, d), c.numeri);
            EXPECT_EQ(Piede(l, "Totale"), wxString("Totale    ") + c.totale);
            EXPECT_EQ(Piede(l, "Saldato"), wxString("Saldato    ") + c.pagato);
            EXPECT_EQ(Piede(l, "Da saldare"), wxString("Da saldare    ") + c.resto);
            const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
                [&] {
                    Premi(l, d.pulsanteStampa);
                    return true;
                },
                Percorso(wxString::Format("%s%d.pdf", d.tabella, ++stampa)));
            ASSERT_EQ(pagine.size(), 1u);
            EXPECT_EQ(pagine[0].Accanto("Totale"), c.totale) << pagine[0].Testo();
            EXPECT_EQ(pagine[0].Accanto("Saldato"), c.pagato) << pagine[0].Testo();
            EXPECT_EQ(pagine[0].Accanto("Da saldare"), c.resto) << pagine[0].Testo();
        }
        (m_frame->*d.chiudi)();
        crvTest::SvuotaEventi();
        ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + d.tabella));
    }
}

namespace {
// The statements a list runs, as prepared (their parameters left unbound).
struct crvIstruzioniLista {
    std::vector<wxString> testi;
    static int Traccia(unsigned, void* dati, void* stmt, void*) {
        if (const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)))
            static_cast<crvIstruzioniLista*>(dati)->testi.push_back(wxString::FromUTF8(sql));
        return 0;
    }
};
} // namespace

// The comparison to the cent costs the lists no index: the first screen and the count
// of each list, whatever its boxes say, read the documents' table as they read it with
// no box clause at all.
TEST_F(crvCaselleSaldatoTest, TheBoxesKeepTheListsPlans) {
    // Its parameters unbound: the plan does not depend on them.
    auto Piano = [this](const wxString& sql) {
        wxString piano;
        sqlite3_stmt* stmt = nullptr;
        const std::string testo = ("EXPLAIN QUERY PLAN " + sql).utf8_string();
        EXPECT_EQ(sqlite3_prepare_v2(Db().Handle(), testo.c_str(), -1, &stmt, nullptr), SQLITE_OK)
            << sqlite3_errmsg(Db().Handle());
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            piano +=
                wxString::FromUTF8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3))) +
                "; ";
        sqlite3_finalize(stmt);
        return piano;
    };
    InserisciCliente(1, "Rossi");
    InserisciFornitore(1, "Bianchi");
    for (const crvListaSaldata& d : Liste()) {
        SCOPED_TRACE(d.tabella);
        // A row of each state, so that every state reads a block of rows.
        Documento(d, 1, 6.39, 6.385);
        Documento(d, 2, 6.39, 6.384);
        (m_frame->*d.apri)();
        crvPanelListaDocumentiSaldati* l = d.lista(m_frame);
        ASSERT_TRUE(l);
        for (int stato = 0; stato < 4; ++stato) {
            crvIstruzioniLista istruzioni;
            sqlite3_trace_v2(Db().Handle(), SQLITE_TRACE_STMT, &crvIstruzioniLista::Traccia,
                             &istruzioni);
            crvTest::Spunta(l->m_casellaSaldato, stato & 1);
            crvTest::Spunta(l->m_casellaDaSaldare, stato & 2);
            // The first row read, as the grid's drawing reads it.
            if (l->Griglia()->GetNumberRows() > 0)
                l->Griglia()->GetCellValue(0, 0);
            sqlite3_trace_v2(Db().Handle(), 0, nullptr, nullptr);
            int conte = 0, blocchi = 0;
            for (const wxString& sql : istruzioni.testi) {
                if (!sql.Contains("importo_saldato = -1"))
                    continue;
                (sql.Contains(" LIMIT ") ? blocchi : conte) += 1;
                // The same statement without the box clause.
                const int inizio =
                    sql.Find(" AND  ((" + wxString(d.tabella) + ".importo_saldato = -1)");
                wxString senza = sql;
                if (inizio != wxNOT_FOUND) {
                    int fine = inizio + 8, livello = 2;
                    while (livello > 0 && fine < int(sql.length())) {
                        if (sql[fine] == '(')
                            ++livello;
                        else if (sql[fine] == ')')
                            --livello;
                        ++fine;
                    }
                    senza = sql.Left(inizio) + sql.Mid(fine);
                }
                EXPECT_NE(senza, sql) << sql;
                EXPECT_EQ(Piano(sql), Piano(senza)) << sql;
            }
            EXPECT_GT(conte, 0) << stato;
            // Both boxes cleared list the rows marked -1 alone: none here.
            if (stato != 0) {
                EXPECT_GT(blocchi, 0) << stato;
            }
        }
        (m_frame->*d.chiudi)();
        crvTest::SvuotaEventi();
        ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + d.tabella));
    }
}

// A document whose settled amount the file does not hold counts nothing settled: it is
// listed under "Da saldare" and with both boxes ticked, never as settled, its cell
// left empty and its footer counting 0; chosen in the list, "Modifica" opens it.
TEST_F(crvCaselleSaldatoTest, UnSaldatoCheIlFileNonTieneEDaSaldare) {
    InserisciCliente(1, "Rossi");
    InserisciFornitore(1, "Bianchi");
    const struct {
        bool saldato, daSaldare;
        const char *numeri, *pagato, *resto;
    } casi[] = {
        {true, true, "2 1", "6.39", "5.00"},
        {false, true, "2", "0.00", "5.00"},
        {true, false, "1", "6.39", "0.00"},
    };
    for (const crvListaSaldata& d : Liste()) {
        SCOPED_TRACE(d.tabella);
        Documento(d, 1, 6.39, 6.39);
        Documento(d, 2, 5.00, crvValore());
        (m_frame->*d.apri)();
        crvPanelListaDocumentiSaldati* l = d.lista(m_frame);
        ASSERT_TRUE(l);
        for (const auto& c : casi) {
            SCOPED_TRACE(c.numeri);
            crvTest::Spunta(l->m_casellaSaldato, c.saldato);
            crvTest::Spunta(l->m_casellaDaSaldare, c.daSaldare);
            EXPECT_EQ(Numeri(l, d), c.numeri);
            EXPECT_EQ(Piede(l, "Saldato"), wxString("Saldato    ") + c.pagato);
            EXPECT_EQ(Piede(l, "Da saldare"), wxString("Da saldare    ") + c.resto);
        }
        crvTest::Spunta(l->m_casellaSaldato, false);
        crvTest::Spunta(l->m_casellaDaSaldare, true);
        ASSERT_EQ(l->Griglia()->GetNumberRows(), 1);
        EXPECT_EQ(crvTest::TestoDisegnato(l->Griglia(), 0, d.colonnaSaldato, Cartella()), "");
        crvTest::SelezionaRiga(l->Griglia(), 0);
        Premi(l, d.modifica);
        crvTest::SvuotaEventi();
        crvPanelOperazioniDocumento* e = d.editore(m_frame);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->GetModo(), MODO_MODIFICA);
        EXPECT_EQ(e->m_testoNumero->GetValue(), "2");
        // Nothing changed: it closes without asking.
        crvTest::PremiPulsante(e->m_pulsanteAnnulla);
        crvTest::SvuotaEventi();
        ASSERT_EQ(d.editore(m_frame), nullptr);
        (m_frame->*d.chiudi)();
        crvTest::SvuotaEventi();
        ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + d.tabella));
    }
}
