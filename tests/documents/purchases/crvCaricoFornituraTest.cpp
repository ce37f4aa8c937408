// Loading a stored supply into the editor and what a second save moves in the
// warehouse.
#include "documents/purchases/crvTestForniture.h"
#include "common/crvLarghezzeColonne.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestDiscoPiccolo.h"
#include "support/crvTestEventi.h"
#include "support/crvTestFileDaFuori.h"
#include <optional>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/stattext.h>

namespace {
typedef crvPanelOperazioniForniture E;
}

class crvCaricoFornituraTest : public crvTestForniture {
protected:
    long long Salvata(const wxString& codice, const wxString& descrizione, const wxString& q) {
        E* e = NuovaFornitura();
        Intestazione(e);
        RigaPerCodice(e, codice, {{E::COL_DESCRIZIONE, descrizione}, {E::COL_QUANTITA, q}});
        Premi(e, E::ID_SALVA);
        EXPECT_EQ(Editore(), nullptr);
        long long id = 0;
        EXPECT_TRUE(Db().LeggiIntero("SELECT max(id) FROM forniture", {}, id));
        return id;
    }
};

TEST_F(crvCaricoFornituraTest, CaricaLaFornituraComeSalvata) {
    // Saved with the totals its row and shipping give: 999 + 7.5, and 22 % of both.
    ASSERT_TRUE(Db().Esegui("INSERT INTO forniture VALUES(5,12,2025,1,'2025-03-15','Nota',7.5,"
                            "1006.5,1227.93,'Bonifico',99,3,NULL)"));
    ASSERT_TRUE(Db().Esegui("INSERT INTO righe_forniture VALUES(NULL,5,'A','Alfa',2,10,22,'S1',"
                            "'S2','pz',1,0,1,3,'L1',20,18,'BA',999,10,50,100,16,0,10)"));
    ASSERT_TRUE(Db().Esegui("INSERT INTO pagamenti_forniture VALUES(NULL,5,'2025-04-01','RiBa',"
                            "30,12.5,'')"));
    m_frame->m_modificato = false;
    // Dated last year and never marked loaded: the list does not show it by default.
    ApriLista();
    m_frame->ApriPanelOperazioniFornitureDaForniture(MODO_MODIFICA, "5");
    E* e = Editore();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_titolo->GetLabel(), "Modifica fornitura");
    EXPECT_EQ(e->m_testoNumero->GetValue(), "12");
    EXPECT_EQ(e->m_testoData->GetValue(), "15/03/2025");
    EXPECT_EQ(e->m_testoSpese->GetValue(), "7.50");
    EXPECT_EQ(e->m_testoColli->GetValue(), "99"); // the stored count, not a sum of rows
    EXPECT_FALSE(e->m_checkScaricato->GetValue()); // NULL is not ticked
    EXPECT_EQ(e->m_etichettaNomeFornitore->GetLabel(), "Fornitore uno");
    ASSERT_EQ(e->GetRighe().GetCount(), 1u);
    const RigaFornitura& r = e->GetRighe()[0];
    EXPECT_EQ(r.totale.Valore(), 999.0); // as stored
    EXPECT_EQ(r.seriale_inizio, "");
    EXPECT_EQ(r.lotto, "L1");
    EXPECT_EQ(r.stato, RIGA_INVARIATA);
    EXPECT_EQ(e->m_grigliaRighe->GetCellValue(0, E::COL_TOTALE), "999.0000");
    EXPECT_EQ(e->m_grigliaPagamenti->GetCellValue(0, 0), "01/04/2025");
    // The settled amount the header holds, until an instalment changes.
    EXPECT_EQ(e->m_etichettaSaldato->GetLabel(), "3.00");
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "1006.50");
    EXPECT_FALSE(m_frame->m_modificato);
    // Cancel without edits asks nothing.
    Premi(e, E::ID_ANNULLA);
    EXPECT_EQ(Editore(), nullptr);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);

    // An edit of one cell keeps the batch, unit and weights of the row.
    m_frame->ApriPanelOperazioniFornitureDaForniture(MODO_MODIFICA, "5");
    e = Editore();
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_PREZZO_UNITARIO, "11");
    EXPECT_EQ(e->GetRighe()[0].lotto, "L1");
    EXPECT_EQ(e->GetRighe()[0].unita_misura, "pz");
    EXPECT_EQ(e->GetRighe()[0].colli.Valore(), 3);
    EXPECT_EQ(e->GetRighe()[0].stato, RIGA_MODIFICATA);
    EXPECT_TRUE(m_frame->m_modificato);
    // Choosing a supplier changes only the two labels.
    Db().Esegui("INSERT INTO fornitori(id,ragione_sociale) VALUES(2,'Due')");
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "29.50");
    ScegliFornitore(e, 0); // "Due" comes first
    EXPECT_EQ(e->m_etichettaIdFornitore->GetLabel(), "2");
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "29.50");
}

TEST_F(crvCaricoFornituraTest, FornitoreMancanteOIdInesistente) {
    ASSERT_TRUE(Db().Esegui("INSERT INTO forniture VALUES(6,1,2025,77,'2025-03-15','',0,0,0,'',0,"
                            "0,1)"));
    ASSERT_TRUE(Db().Esegui("INSERT INTO righe_forniture(id_fornitura,codice,quantita) "
                            "VALUES(6,'A',1)"));
    E* e = new E(m_frame, MODO_MODIFICA, &Db(), "6", false);
    EXPECT_EQ(e->m_testoNumero->GetValue(), "");
    EXPECT_EQ(e->m_etichettaIdFornitore->GetLabel(), "-1");
    EXPECT_EQ(e->GetRighe().GetCount(), 1u);
    e->Destroy();
    e = new E(m_frame, MODO_VISUALIZZA, &Db(), "12345", false);
    EXPECT_EQ(e->GetRighe().GetCount(), 0u);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    e->Destroy();
}

TEST_F(crvCaricoFornituraTest, TastiTabEliminaRigaELarghezze) {
    E* e = NuovaFornitura();
    Premi(e, E::ID_NUOVA_RIGA);
    e->m_grigliaRighe->SetGridCursor(0, E::COL_RICARICO);
    crvTest::PremiTasto(e->m_grigliaRighe, WXK_TAB);
    ASSERT_EQ(e->GetRighe().GetCount(), 2u);
    EXPECT_EQ(e->GetRighe()[1].costo_medio.Valore(), 0);
    EXPECT_EQ(e->m_grigliaRighe->GetGridCursorRow(), 1);
    e->m_grigliaRighe->SetGridCursor(0, E::COL_RICARICO);
    crvTest::PremiTasto(e->m_grigliaRighe, WXK_TAB);
    EXPECT_EQ(e->GetRighe().GetCount(), 2u);
    EXPECT_EQ(e->m_grigliaRighe->GetGridCursorRow(), 1);
    // Payments: Tab in "Data saldo" of the last row adds one.
    Premi(e, E::ID_NUOVO_PAGAMENTO);
    e->m_grigliaPagamenti->SetGridCursor(0, 4);
    crvTest::PremiTasto(e->m_grigliaPagamenti, WXK_TAB);
    EXPECT_EQ(e->GetPagamenti().GetCount(), 2u);
    // No to the delete question still marks the supply; Yes removes the cursor row.
    m_frame->m_modificato = false;
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(e, E::ID_ELIMINA_RIGA);
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(e->GetRighe().GetCount(), 2u);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, E::ID_ELIMINA_RIGA);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, E::ID_ELIMINA_RIGA);
    EXPECT_EQ(e->GetRighe().GetCount(), 0u);
    EXPECT_FALSE(e->m_pulsanteEliminaRiga->IsEnabled());
    // Column widths are kept per grid.
    e->m_grigliaRighe->SetColSize(3, 250);
    e->m_grigliaPagamenti->SetColSize(1, 160);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, E::ID_ANNULLA);
    ASSERT_EQ(Editore(), nullptr);
    crvTest::SvuotaEventi();
    EXPECT_EQ(crvLarghezzeColonne::Leggi("operazioni_forniture", 3), 250);
    EXPECT_EQ(crvLarghezzeColonne::Leggi("operazioni_forniture_tab_pagamenti", 1), 160);
    e = NuovaFornitura();
    EXPECT_EQ(e->m_grigliaRighe->GetColSize(3), 250);
    EXPECT_EQ(e->m_grigliaRighe->GetColSize(4), 100);
}

TEST_F(crvCaricoFornituraTest, RigaCheOraNominaUnAltroProdotto) {
    long long vite = Prodotto("V10", "Vite", "", 10);
    long long viti = Prodotto("V10", "Viti", "", 3);
    long long id = Salvata("V10", "Vite", "4");
    EXPECT_EQ(Giacenza(vite), 14);
    // Fixing the description moves the row's stock to the product it names now.
    E* e = ApriFornitura(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_DESCRIZIONE, "Viti");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_QUANTITA, "5");
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(Giacenza(vite), 10);
    EXPECT_EQ(Giacenza(viti), 8);
    // A removed stored row is deleted and its stock stays; a row added and removed
    // again writes nothing.
    e = ApriFornitura(id, MODO_MODIFICA);
    Premi(e, E::ID_NUOVA_RIGA);
    e->m_grigliaRighe->SetGridCursor(1, 0);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, E::ID_ELIMINA_RIGA);
    e->m_grigliaRighe->SetGridCursor(0, 0);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, E::ID_ELIMINA_RIGA);
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(Conta("righe_forniture"), 0);
    EXPECT_EQ(Giacenza(viti), 8);
    EXPECT_EQ(Conta("magazzino"), 2);
}

// A product update that fails names its step in its own words: the statement after the
// prefix for a new row of a new supply, with " -- " for a new row of a stored one, and
// before the prefix for a changed row. Nothing is stored, and the editor stays open.
TEST_F(crvCaricoFornituraTest, UnAggiornamentoDelMagazzinoCheFallisceLoDiceASuoModo) {
    long long vite = Prodotto("V10", "Vite", "", 10);
    const wxString prefisso = "Errore durante l'aggiornamento del magazzino: ";
    auto Aggiornamento = [](const char* aMagazzino, const char* ultimaModifica) {
        return wxString("UPDATE magazzino SET quantita_posseduta = ?,prezzo_listino = ?,"
                        "prezzo_listino2 = ?,prezzo_listino3 = ?,costo_acquisto = ?,costo_medio "
                        "= ?,margine = ?,ricarico = ?,a_magazzino = ") +
               aMagazzino + ",codice_barre = ?,iva_perc = ?,ultima_modifica" + ultimaModifica +
               "datetime('now') WHERE (magazzino.codice = ?) AND (magazzino.descrizione = ?) "
               "AND (magazzino.lotto = ? OR (magazzino.lotto IS NULL AND ? = ''));";
    };
    auto Guasto = [this](bool attivo) {
        ASSERT_TRUE(Db().Esegui(attivo ? "CREATE TRIGGER guasto BEFORE UPDATE ON magazzino "
                                         "BEGIN SELECT RAISE(ABORT,'guasto di prova'); END"
                                       : "DROP TRIGGER guasto"));
    };
    // Saves with the update failing: the box's words, then the save again without it.
    auto SalvaConGuasto = [&](E* e, const wxString& atteso) {
        Guasto(true);
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(e, E::ID_SALVA);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, atteso);
        EXPECT_EQ(Editore(), e);
        EXPECT_EQ(Db().ProfonditaTransazione(), 0);
        Guasto(false);
        Premi(e, E::ID_SALVA);
        EXPECT_EQ(Editore(), nullptr);
    };

    E* e = NuovaFornitura();
    Intestazione(e);
    RigaPerCodice(e, "V10", {{E::COL_DESCRIZIONE, "Vite"}, {E::COL_QUANTITA, "4"}});
    SalvaConGuasto(e, prefisso + Aggiornamento("'1'", "=") + "guasto di prova");
    EXPECT_EQ(Conta("forniture"), 1);
    EXPECT_EQ(Giacenza(vite), 14);
    long long id = 0;
    ASSERT_TRUE(Db().LeggiIntero("SELECT max(id) FROM forniture", {}, id));

    e = ApriFornitura(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    RigaPerCodice(e, "V10", {{E::COL_DESCRIZIONE, "Vite"}, {E::COL_QUANTITA, "1"}});
    SalvaConGuasto(e, prefisso + Aggiornamento("1", "=") + " -- guasto di prova");
    EXPECT_EQ(Giacenza(vite), 15);

    e = ApriFornitura(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_QUANTITA, "6");
    SalvaConGuasto(e, Aggiornamento("1", " = ") + "\n" + prefisso + "guasto di prova");
    EXPECT_EQ(Giacenza(vite), 17);
    EXPECT_EQ(Conta("righe_forniture"), 2);
}

// A new supply saved on a disk that is full: the box ends with the full disk in words,
// the file is as it was while it is up, no stock moves and the editor keeps its row;
// with room again OK stores it and loads the stock.
TEST_F(crvCaricoFornituraTest, UnaFornituraSulDiscoPienoLoDiceAParole) {
    const long long vite = Prodotto("V10", "Vite", "", 10);
    crvTest::crvDiscoPiccolo disco(Percorso("disco"),
                                   wxFileName::GetSize(PercorsoDb()).GetValue() + (1 << 20));
    if (!disco.Montato())
        GTEST_SKIP() << disco.Motivo();
    const wxString file = disco.Cartella() + "/ditta.crv";
    Db().Chiudi();
    ASSERT_TRUE(wxCopyFile(PercorsoDb(), file));
    ASSERT_TRUE(Db().Apri(file));
    E* e = NuovaFornitura();
    Intestazione(e);
    RigaPerCodice(e, "V10", {{E::COL_DESCRIZIONE, "Vite"}, {E::COL_QUANTITA, "4"}});
    const wxString riempi = disco.Riempi();
    crvTestDialoghi::Get().Azzera();
    crvTest::crvFileDaFuori daFuori(file, Cartella());
    daFuori.GuardaAlBox();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_TRUE(
        crvTestDialoghi::Get().Ultimo().testo.EndsWith(wxString::FromUTF8(": il disco è pieno.")))
        << crvTestDialoghi::Get().Ultimo().testo;
    EXPECT_EQ(daFuori.DifferenzeAlBox(), std::vector<std::string>{});
    ASSERT_EQ(Editore(), e);
    EXPECT_EQ(e->m_grigliaRighe->GetCellValue(0, E::COL_DESCRIZIONE), "Vite");
    EXPECT_EQ(Conta("forniture"), 0);
    EXPECT_EQ(Giacenza(vite), 10);

    ASSERT_TRUE(wxRemoveFile(riempi));
    crvTestDialoghi::Get().Azzera();
    Premi(e, E::ID_SALVA);
    EXPECT_EQ(Editore(), nullptr);
    EXPECT_EQ(Conta("forniture"), 1);
    EXPECT_EQ(Giacenza(vite), 14);
}

// A stored row's stock moves read each product's stock as the program reads every
// stored number, whatever form an earlier version left it in: a row renamed to another
// product gives the old one its quantity back and loads the new one; a quantity typed
// moves its product by the difference; an edit of another cell moves nothing and leaves
// the stock as the file holds it. Both products read on another connection.
TEST_F(crvCaricoFornituraTest, LaGiacenzaMemorizzataSiMuoveComeLaLeggeIlProgramma) {
    typedef void (*Ritocco)(wxGrid*);
    const struct {
        const char* nome;
        Ritocco ritocca;
        bool rinomina;
        std::optional<double> quantita; // the one typed
    } ritocchi[] = {
        {"renamed", [](wxGrid* g) { crvTest::DigitaInCellaETab(g, 0, E::COL_DESCRIZIONE, "Viti"); },
         true, std::nullopt},
        {"renamed, another quantity",
         [](wxGrid* g) {
             crvTest::DigitaInCellaETab(g, 0, E::COL_DESCRIZIONE, "Viti");
             crvTest::DigitaInCella(g, 0, E::COL_QUANTITA, "6");
         },
         true, 6.0},
        {"another quantity", [](wxGrid* g) { crvTest::DigitaInCella(g, 0, E::COL_QUANTITA, "6"); },
         false, 6.0},
        {"list price 2 typed",
         [](wxGrid* g) { crvTest::DigitaInCella(g, 0, E::COL_LISTINO2, "9"); }, false,
         std::nullopt},
    };
    // The row's product takes each stock in turn, the product it is renamed to the
    // next one; the row's stored quantity is a number or a comma text.
    const auto& giacenze = GiacenzeVecchie();
    for (size_t i = 0; i < giacenze.size(); ++i)
        for (const auto& ritocco : ritocchi) {
            const GiacenzaVecchia& vecchia = giacenze[i];
            const GiacenzaVecchia& nuova = giacenze[(i + 1) % giacenze.size()];
            const char* quantita = i % 2 ? "'2,5'" : "4";
            const double q0 = i % 2 ? 2.5 : 4;
            SCOPED_TRACE(wxString::Format("%s, stock %s -> %s, row %s", ritocco.nome,
                                          vecchia.sql, nuova.sql, quantita)
                             .utf8_string());
            ASSERT_NO_FATAL_FAILURE(SoloFornitura1());
            ASSERT_TRUE(Db().Esegui(wxString("INSERT INTO righe_forniture(id_fornitura,codice,"
                                             "descrizione,quantita,prezzo_unitario,iva_perc,"
                                             "lotto,totale,costo_medio,prezzo_base,sconto) "
                                             "VALUES(1,'V10','Vite',") +
                                    quantita + ",2,22,'',8,2,2,0)"))
                << Db().UltimoErrore();
            const long long vite = Prodotto("V10", "Vite", "", 0);
            const long long viti = Prodotto("V10", "Viti", "", 0);
            ImpostaGiacenza(vite, vecchia.sql);
            ImpostaGiacenza(viti, nuova.sql);
            const auto primaVite = GiacenzaDaFuori(vite), primaViti = GiacenzaDaFuori(viti);

            E* e = ModificaFornitura1();
            ASSERT_TRUE(e);
            ritocco.ritocca(e->m_grigliaRighe);
            Premi(e, E::ID_SALVA);
            ASSERT_EQ(Editore(), nullptr);

            const auto dopoVite = GiacenzaDaFuori(vite), dopoViti = GiacenzaDaFuori(viti);
            const double q = ritocco.quantita.value_or(q0);
            if (ritocco.rinomina) {
                EXPECT_EQ(dopoVite.tipo, "real");
                EXPECT_EQ(dopoVite.letta, vecchia.letta - q0);
                EXPECT_EQ(dopoViti.tipo, "real");
                EXPECT_EQ(dopoViti.letta, nuova.letta + q);
            } else if (ritocco.quantita) {
                EXPECT_EQ(dopoVite.tipo, "real");
                EXPECT_EQ(dopoVite.letta, vecchia.letta + (q - q0));
                EXPECT_EQ(dopoViti, primaViti);
            } else {
                EXPECT_EQ(dopoVite, primaVite);
                EXPECT_EQ(dopoViti, primaViti);
            }
        }
}
