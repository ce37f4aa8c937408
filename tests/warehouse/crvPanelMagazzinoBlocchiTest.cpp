// A product list of more blocks than the list keeps, through the real panel, while
// another connection writes to the file: what the panel shows and prints comes from
// one state of the file.
#include "app/crvFramePrincipale.h"
#include "common/crvTabellaQuery.h"
#include "controls/vardoGrigliaSelezione.h"
#include "support/crvSecondoProgramma.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include "warehouse/crvPanelMagazzino.h"
#include "warehouse/crvTabellaMagazzino.h"
#include "warehouse/crvTestMagazzino.h"
#include <wx/anybutton.h>
#include <wx/checkbox.h>
#include <wx/regex.h>
#include <functional>

namespace {
typedef crvPanelMagazzino M;
// More than the eight blocks of 200 the list keeps.
const int QUANTI = 1650;
const int GRUPPI = 5;

// Runs `azione` as the panel's connection starts its n-th statement from now.
class crvAllaIstruzione {
public:
    crvAllaIstruzione(sqlite3* db, int n, std::function<void()> azione)
        : m_db(db), m_n(n), m_azione(std::move(azione)) {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, Traccia, this);
    }
    ~crvAllaIstruzione() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    bool Eseguita() const { return m_contate >= m_n; }

private:
    static int Traccia(unsigned, void* dati, void*, void*) {
        auto* self = static_cast<crvAllaIstruzione*>(dati);
        if (++self->m_contate == self->m_n)
            self->m_azione();
        return 0;
    }
    sqlite3* m_db;
    int m_n;
    int m_contate = 0;
    std::function<void()> m_azione;
};

class crvPanelMagazzinoBlocchiTest : public crvTestPanelMagazzino {
protected:
    void SetUp() override {
        crvTestPanelMagazzino::SetUp();
        const long long fornitore = Fornitore("Rossi srl");
        long long primo = 0;
        for (int g = 0; g < GRUPPI; ++g) {
            long long id = Categoria(wxString::Format("Gruppo %d", g));
            if (g == 0)
                primo = id;
            ASSERT_EQ(id, primo + g);
        }
        // Product i: code P<i>, "Articolo <i>", stock i % 7 + 1 at average cost 1, in
        // group (i - 1) / 400: the list's order is the same grouped or not.
        ASSERT_TRUE(m_db->Esegui(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO magazzino (id_fornitore, codice_barre, codice, descrizione, "
            "costo_acquisto, quantita_posseduta, quantita_minima, unita_misura_standard, iva_perc, "
            "lotto, prezzo_listino, prezzo_listino2, costo_medio, margine, ricarico, a_magazzino, "
            "ultima_modifica, id_categoria, etichette_stampate, prezzo_listino3, marchio, "
            "codice_art_forn) SELECT ?, '', printf('P%04d', i), printf('Articolo %04d', i), 0, "
            "i % 7 + 1, 0, '', 0, '', i, i, 1, 0, 0, 1, '', ? + (i - 1) / 400, 0, i, '', '' "
            "FROM n",
            {QUANTI, fornitore, primo}))
            << m_db->UltimoErrore();
        m_fornitore = fornitore;
        m_primaCategoria = primo;
        lista = ApriLista();
        ASSERT_TRUE(lista);
        ASSERT_EQ(lista->Griglia()->GetNumberRows(), QUANTI);
    }
    void TearDown() override {
        m_lettore.Chiudi();
        crvTestPanelMagazzino::TearDown();
    }
    crvTabellaQuery& Lettura() { return lista->Tabella()->Elenco().Lettura(); }
    void Scorri(int riga) {
        lista->Griglia()->MakeCellVisible(riga, 0);
        lista->Griglia()->Refresh();
        lista->Griglia()->Update();
        crvTest::SvuotaEventi();
    }
    // The codes in the list's order and the value of the stock, as the file is now (read
    // on a connection of their own: the panel's statements are counted).
    std::vector<wxString> Codici() {
        std::vector<wxString> v;
        EXPECT_TRUE(Lettore().Esegui("SELECT codice FROM magazzino ORDER BY id_categoria, "
                                 "descrizione, lotto, codice, id",
                                 {}, [&](const crvRigaDb& r) {
                                     v.push_back(r.Testo(0));
                                     return true;
                                 }));
        return v;
    }
    double Valore() {
        double v = 0;
        EXPECT_TRUE(Lettore().LeggiReale("SELECT TOTAL(costo_medio * quantita_posseduta) FROM magazzino",
                                     {}, v));
        return v;
    }
    void Clicca(int id) {
        wxCheckBox* c = dynamic_cast<wxCheckBox*>(lista->FindWindow(id));
        ASSERT_TRUE(c);
        c->SetValue(!c->GetValue());
        wxCommandEvent ev(wxEVT_CHECKBOX, id);
        ev.SetEventObject(c);
        ev.SetInt(c->GetValue());
        c->GetEventHandler()->ProcessEvent(ev);
        crvTest::SvuotaEventi();
    }
    crvDatabase& Lettore() {
        if (!m_lettore.IsAperto()) {
            EXPECT_TRUE(m_lettore.Apri(m_db->Percorso()));
        }
        return m_lettore;
    }
    bool Abilitato(int id) { return lista->FindWindow(id)->IsEnabled(); }

    crvDatabase m_lettore;
    long long m_fornitore = 0, m_primaCategoria = 0;
    crvPanelMagazzino* lista = nullptr;
};
} // namespace

// The inventory and the price list, grouped by category or not, printed while another
// connection stores a product among the others, at moments spread over the printing:
// every printed row and the inventory's totals are those of the file before the
// product, or all of them of the file after it, never a mix.
TEST_F(crvPanelMagazzinoBlocchiTest, PrintoutsComeFromOneStateOfTheFile) {
    const struct {
        int pulsante;
        bool perCategoria;
        int istruzione; // the panel's statement at whose start the product goes in
    } casi[] = {{M::ID_STAMPA_LISTA, false, 1},  {M::ID_STAMPA_LISTA, false, 2},
                {M::ID_STAMPA_LISTA, false, 40}, {M::ID_STAMPA_LISTA, true, 40},
                {M::ID_STAMPA_LISTINO, false, 40}, {M::ID_STAMPA_LISTINO, true, 2}};
    crvDatabase altro;
    ASSERT_TRUE(altro.Apri(m_db->Percorso()));
    wxRegEx codice("^P[0-9]{4}B?$");
    bool grouped = false;
    int numero = 0;
    for (const auto& c : casi) {
        const wxString nome = wxString::Format("caso %d", ++numero);
        if (c.perCategoria != grouped) {
            Clicca(M::ID_ORDINA_CATEGORIA);
            grouped = c.perCategoria;
        }
        // Shown a screen at a time, as the user left it.
        Premi(M::ID_AGGIORNA);
        Scorri(QUANTI / 2);
        const std::vector<wxString> prima = Codici();
        const double valorePrima = Valore();
        // Among the others: after "Articolo <i>", in its group, with a stock of its own.
        const int dopo = 300 + 200 * numero;
        bool inserito = false;
        crvAllaIstruzione scrittura(m_db->Handle(), c.istruzione, [&] {
            inserito = altro.Esegui(
                "INSERT INTO magazzino (id_fornitore, codice, descrizione, quantita_posseduta, "
                "costo_medio, a_magazzino, id_categoria, lotto) VALUES (?, ?, ?, 1000, 1, 1, ?, '')",
                {m_fornitore, wxString::Format("P%04dB", dopo),
                 wxString::Format("Articolo %04dB", dopo),
                 m_primaCategoria + (dopo - 1) / 400});
        });
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
            [&] {
                Premi(c.pulsante);
                return true;
            },
            Percorso("magazzino.pdf"));
        ASSERT_GT(pagine.size(), 20u) << nome;
        const std::vector<wxString> poi = Codici();
        const double valorePoi = Valore();
        std::vector<wxString> stampati;
        for (const crvPaginaPdf& p : pagine)
            for (const crvParolaPdf& w : p.parole)
                if (codice.Matches(w.testo))
                    stampati.push_back(w.testo);
        const bool comePrima = stampati == prima;
        EXPECT_TRUE(comePrima || stampati == poi)
            << nome << ": " << stampati.size() << " rows printed, " << prima.size() << " before, "
            << poi.size() << " after";
        if (c.istruzione < 40) {
            EXPECT_TRUE(inserito) << nome << ": " << altro.UltimoErrore();
        }
        const wxString valore = wxString::Format("%.2f", comePrima ? valorePrima : valorePoi);
        if (c.pulsante == M::ID_STAMPA_LISTA) {
            EXPECT_TRUE(pagine.back().Contiene("Totale " + valore)) << nome << "\n"
                                                                     << pagine.back().Testo();
        }
        // What the panel shows after the print agrees with the file.
        crvTest::SvuotaEventi();
        EXPECT_EQ(lista->TestoTotale(0), "Imponibile    " + wxString::Format("%.2f", valorePoi))
            << nome;
        EXPECT_EQ(lista->Griglia()->GetNumberRows(), int(poi.size())) << nome;
    }
}

// Another connection changes the stock of every product, then deletes them all, while
// the user scrolls a long list: the rows read themselves again, and the totals under the
// grid and the row buttons follow them.
TEST_F(crvPanelMagazzinoBlocchiTest, AnotherConnectionWritingRefreshesTotalsAndButtons) {
    Premi(M::ID_MOSTRA_TOTALI);
    // Stock 1 to 7 over seven products in turn.
    const double valore = Valore();
    EXPECT_EQ(lista->TestoTotale(0), "Imponibile    " + wxString::Format("%.2f", valore));
    EXPECT_EQ(lista->TestoTotale(2), "Quantita'    " + wxString::Format("%.2f", valore));
    crvDatabase altro;
    ASSERT_TRUE(altro.Apri(m_db->Percorso()));
    ASSERT_TRUE(altro.Esegui("UPDATE magazzino SET quantita_posseduta = 2"));
    Scorri(QUANTI - 1);
    ASSERT_EQ(lista->Griglia()->GetNumberRows(), QUANTI);
    EXPECT_EQ(lista->TestoTotale(0), "Imponibile    3300.00");
    EXPECT_EQ(lista->TestoTotale(1), "Totale    3300.00");
    EXPECT_EQ(lista->TestoTotale(2), "Quantita'    3300.00");
    for (int id : {M::ID_MODIFICA, M::ID_ELIMINA, M::ID_VISUALIZZA, M::ID_CARICO_SCARICO})
        EXPECT_TRUE(Abilitato(id)) << id;

    ASSERT_TRUE(altro.Esegui("DELETE FROM magazzino"));
    Scorri(QUANTI / 2);
    EXPECT_EQ(lista->Griglia()->GetNumberRows(), 0);
    EXPECT_EQ(lista->TestoTotale(0), "Imponibile    0.00");
    EXPECT_EQ(lista->TestoTotale(2), "Quantita'    0.00");
    for (int id : {M::ID_MODIFICA, M::ID_ELIMINA, M::ID_VISUALIZZA, M::ID_CARICO_SCARICO})
        EXPECT_FALSE(Abilitato(id)) << id;
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
}

// Another program holding the file so that nothing can read it: neither printout opens
// its print dialog, the box says why in words, and the list stays as it was.
TEST_F(crvPanelMagazzinoBlocchiTest, APrintoutWhoseRowsCannotBeReadPrintsNothing) {
    crvSecondoProgramma altro(m_db->Percorso());
    ASSERT_TRUE(altro.Esegui("BEGIN EXCLUSIVE; UPDATE magazzino SET id = id;"));
    sqlite3_busy_timeout(m_db->Handle(), 50);
    for (int pulsante : {M::ID_STAMPA_LISTA, M::ID_STAMPA_LISTINO}) {
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(pulsante);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u) << pulsante;
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore db");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                  wxString::FromUTF8("Errore durante la lettura della tabella magazzino: il file "
                                     "è in uso da un altro programma; riprovare più tardi."));
    }
    ASSERT_TRUE(altro.Esegui("ROLLBACK;"));
    sqlite3_busy_timeout(m_db->Handle(), 2000);
    EXPECT_EQ(lista->Griglia()->GetNumberRows(), QUANTI);
}
