#include "documents/sales/crvTestVendite.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/crvRicercaMagazzino.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestEventi.h"
#include <wx/bmpbuttn.h>
#include <wx/datetime.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <functional>
#include <sqlite3.h>

namespace {
enum { BARRE = 0, CODICE = 1, DESCRIZIONE = 2, QTA = 4, IVA = 5, PREZZO = 6, TOTALE = 9 };
enum { PAG_SALDATO = 3 };
const int OK = 32, ANNULLA = 33;
} // namespace

class crvPanelOperazioniVenditeTest : public crvTestVendite {
protected:
    void SetUp() override {
        crvTestVendite::SetUp();
        vite = Prodotto("V10", "Vite 10", "", 100, 10); // average cost 6
        kitUno = Prodotto("K1", "Kit uno", "", 50, 20);   // 11
        kitDue = Prodotto("K2", "Kit due", "", 50, 40);   // 21
        Cliente("Bianchi");
        rossi = Cliente("Rossi");
    }
    // A new sale for Rossi with one row per code, each with its quantity.
    crvPanelOperazioniVendite* VenditaCon(const std::vector<std::pair<wxString, wxString>>& righe) {
        crvPanelOperazioniVendite* e = NuovaVendita();
        if (!e)
            return nullptr;
        ScegliCliente(e, 1);
        for (auto& [codice, quantita] : righe) {
            Premi(e->m_pulsanteNuovaRiga);
            int r = e->m_grigliaRighe->GetNumberRows() - 1;
            crvTest::CambiaCella(e->m_grigliaRighe, r, CODICE, codice);
            crvTest::CambiaCella(e->m_grigliaRighe, r, QTA, quantita);
        }
        return e;
    }
    // Each sale row's code next to its cost row's, "V10=V10 K1=K1".
    static wxString Costi(crvPanelOperazioniVendite* e) {
        wxString s;
        for (size_t i = 0; i < e->GetSpese().GetCount(); ++i)
            s += (i ? " " : "") + e->GetSpese()[i].codice + "@" +
                 crvNumeri::FormattaG(e->GetSpese()[i].prezzo_unitario.Valore());
        return s;
    }

    long long vite = 0, kitUno = 0, kitDue = 0, rossi = 0;
};

TEST_F(crvPanelOperazioniVenditeTest, NuovaVenditaDallaListaConIQuattroFogli) {
    const int anno = wxDateTime::Now().GetYear();
    VenditaSalvata(41, anno, rossi, {});
    crvPanelOperazioniVendite* e = NuovaVendita();
    ASSERT_TRUE(e);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(e));
    EXPECT_EQ(e->m_titolo->GetLabel(), "Nuova prefattura");
    EXPECT_EQ(e->m_testoNumero->GetValue(), "42");
    EXPECT_EQ(e->m_testoAnno->GetValue(), wxString::Format("%d", anno));
    EXPECT_EQ(e->m_testoData->GetValue(), wxDateTime::Now().Format("%d/%m/%Y"));
    EXPECT_EQ(e->m_etichettaCodiceCliente->GetLabel(), "-1");
    EXPECT_EQ(e->m_etichettaNomeCliente->GetLabel(), "Cliente ancora non selezionato");
    EXPECT_EQ(e->m_etichettaCodiceAgente->GetLabel(), "0");
    EXPECT_EQ(e->m_etichettaNomeAgente->GetLabel(), "Agente non selezionato");
    EXPECT_EQ(e->m_testoSpeseSpedizione->GetValue(), "0.00");
    for (wxStaticText* t : {e->m_etichettaImponibile, e->m_etichettaIva, e->m_etichettaTotale,
                            e->m_etichettaSaldato, e->m_etichettaSpese, e->m_etichettaRicavi})
        EXPECT_EQ(t->GetLabel(), "0.00");
    EXPECT_EQ(e->m_testoColli->GetValue(), "0");
    wxNotebook* schede = wxDynamicCast(e->m_grigliaSpese->GetParent()->GetParent(), wxNotebook);
    ASSERT_TRUE(schede);
    ASSERT_EQ(schede->GetPageCount(), 4u);
    EXPECT_EQ(schede->GetPageText(0), "Generale");
    EXPECT_EQ(schede->GetPageText(2), "Pagamenti");
    EXPECT_EQ(schede->GetPageText(3), "Spese/Ricavi");
    EXPECT_EQ(e->m_grigliaSpese->GetNumberCols(), 11);
    EXPECT_TRUE(e->m_pulsanteCreaFattura->IsEnabled());
    EXPECT_FALSE(e->m_pulsanteEliminaSpesa->IsEnabled());
    EXPECT_TRUE(m_frame->m_modificato);

    // A new sale always asks before it is left; Yes gives the flag back.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(e, ANNULLA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sono state effettuare modifiche, annullare le modifiche ed uscire?");
    EXPECT_EQ(EditoreVendita(), e);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, ANNULLA);
    EXPECT_EQ(EditoreVendita(), nullptr);
    EXPECT_FALSE(m_frame->m_modificato);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(ListaVendite()));
}

// A product lookup gives its row one cost row, whatever the lookups that follow;
// the row's removal takes its cost row with it.
TEST_F(crvPanelOperazioniVenditeTest, UnaRigaDiCostoPerRigaEViaConLaRiga) {
    crvPanelOperazioniVendite* e = VenditaCon({{"V10", "1"}});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_grigliaRighe->GetCellValue(0, DESCRIZIONE), "Vite 10");
    EXPECT_EQ(Costi(e), "V10@6");
    EXPECT_EQ(e->m_etichettaSpese->GetLabel(), "7.32");
    EXPECT_EQ(e->m_etichettaRicavi->GetLabel(), "4.88");
    // The same code typed again, in the code and in the barcode column.
    crvTest::CambiaCella(e->m_grigliaRighe, 0, CODICE, "v10");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, BARRE, "BV10");
    EXPECT_EQ(Costi(e), "V10@6");

    // A lookup with two matches, then another product in the same row.
    Premi(e->m_pulsanteNuovaRiga);
    crvTest::CambiaCella(e->m_grigliaRighe, 1, CODICE, "K_");
    ASSERT_EQ(e->GetSpese().GetCount(), 2u);
    EXPECT_EQ(e->GetSpese()[1].codice, e->GetRighe()[1].codice);
    crvTest::CambiaCella(e->m_grigliaRighe, 1, CODICE, "V10");
    EXPECT_EQ(Costi(e), "V10@6 V10@6");
    // A code that names nothing leaves the row's cost row as it was.
    crvTest::CambiaCella(e->m_grigliaRighe, 1, CODICE, "ZZZ");
    EXPECT_EQ(Costi(e), "V10@6 V10@6");

    // From the warehouse search: the row at the list price, its cost at the average
    // cost with the product's VAT.
    crvRicercaMagazzino* m = e->m_magazzino;
    crvTest::Digita(m->m_testoFiltroCodice, "K1");
    ASSERT_EQ(m->Griglia()->GetNumberRows(), 1);
    crvTest::DoppioClickCella(m->Griglia(), 0, 1);
    ASSERT_EQ(e->m_grigliaRighe->GetNumberRows(), 3);
    EXPECT_EQ(e->m_grigliaRighe->GetCellValue(2, PREZZO), "20.0000");
    EXPECT_EQ(Costi(e), "V10@6 V10@6 K1@11");
    EXPECT_EQ(e->GetSpese()[2].iva_perc.Valore(), 22.0);
    EXPECT_EQ(e->m_grigliaSpese->GetNumberRows(), 3);

    // A cost of the user's own stays with the rows removed.
    Premi(e->m_pulsanteNuovaSpesa);
    crvTest::CambiaCella(e->m_grigliaSpese, 3, DESCRIZIONE, "Trasporto");
    crvTest::CambiaCella(e->m_grigliaSpese, 3, PREZZO, "10");
    EXPECT_EQ(e->m_grigliaSpese->GetCellValue(3, TOTALE), "10.0000");

    crvTest::ClickCella(e->m_grigliaRighe, 1, 0);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e->m_pulsanteEliminaRiga);
    ASSERT_EQ(e->m_grigliaRighe->GetNumberRows(), 2);
    EXPECT_EQ(Costi(e), "V10@6 K1@11 @10");
    EXPECT_EQ(e->m_grigliaSpese->GetNumberRows(), 3);
    // Rows 10 and 20 at 22%; costs 6, 11 and 10 at 22%.
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "30.00");
    EXPECT_EQ(e->m_etichettaIva->GetLabel(), "6.60");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "36.60");
    EXPECT_EQ(e->m_etichettaSpese->GetLabel(), "32.94");
    EXPECT_EQ(e->m_etichettaRicavi->GetLabel(), "3.66");

    // Saved: the removed row and its cost are not stored, the others are.
    crvTest::CambiaCella(e->m_grigliaRighe, 0, QTA, "2");
    Premi(e, OK);
    ASSERT_EQ(EditoreVendita(), nullptr);
    EXPECT_EQ(Valore("SELECT group_concat(codice||'x'||quantita,' ') FROM (SELECT * FROM "
                     "righe_vendite ORDER BY id)"),
              "V10x2.0 K1x1.0");
    EXPECT_EQ(Valore("SELECT group_concat(codice||'@'||prezzo_unitario,' ') FROM (SELECT * FROM "
                     "righe_spese_vendite ORDER BY id)"),
              "V10@6.0 K1@11.0 @10.0");
    EXPECT_EQ(Giacenza(vite), 98);
    EXPECT_EQ(Giacenza(kitUno), 49);
}

TEST_F(crvPanelOperazioniVenditeTest, SalvataConMagazzinoERiapertaSenzaCostiInPiu) {
    crvPanelOperazioniVendite* e = VenditaCon({{"V10", "4"}});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_etichettaCodiceCliente->GetLabel(), wxString::Format("%lld", rossi));
    e->m_testoRiferimento->SetValue("Ordine l'altro");
    Premi(e->m_pulsanteContanti);
    EXPECT_EQ(e->m_etichettaSaldato->GetLabel(), "48.80");
    Premi(e, OK);
    ASSERT_EQ(EditoreVendita(), nullptr);
    EXPECT_FALSE(m_frame->m_modificato);
    ASSERT_EQ(NumeriVendite(), "1");
    EXPECT_EQ(ListaVendite()->Griglia()->GetCellValue(0, crvPanelVendite::CLIENTE), "Rossi");
    EXPECT_EQ(Giacenza(vite), 96);
    EXPECT_EQ(Valore("SELECT printf('%.2f %.2f %.2f %.2f',totale_ie,totale_ic,importo_saldato,"
                     "ricavi)||' '||totale_colli||' '||riferimento FROM vendite"),
              "40.00 48.80 48.80 41.48 1 Ordine l'altro");
    EXPECT_EQ(Conta("pagamenti_vendite"), 1);

    // Opened again: nothing changed yet; a quantity moves the difference; the same
    // product typed again replaces the stored cost row.
    long long id = crvNumeri::LeggiIntero(ListaVendite()->IdSelezionato());
    e = ApriVendita(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    EXPECT_FALSE(m_frame->m_modificato);
    EXPECT_EQ(e->m_titolo->GetLabel(), "Modifica prefattura");
    ASSERT_EQ(e->m_grigliaRighe->GetNumberRows(), 1);
    EXPECT_EQ(e->m_grigliaSpese->GetNumberRows(), 1);
    EXPECT_EQ(e->m_etichettaRicavi->GetLabel(), "41.48");
    crvTest::ClickCella(e->m_grigliaRighe, 0, 2);
    EXPECT_EQ(e->m_etichettaListino1->GetLabel(), "10.00");
    EXPECT_EQ(e->m_etichettaUltimoPrezzo->GetLabel(), "10.00");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, CODICE, "V10");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, QTA, "5");
    EXPECT_EQ(e->m_grigliaSpese->GetNumberRows(), 1);
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(e, ANNULLA); // asks: No keeps the editor
    Premi(e, OK);
    ASSERT_EQ(EditoreVendita(), nullptr);
    EXPECT_EQ(Giacenza(vite), 95);
    EXPECT_EQ(Conta("righe_spese_vendite"), 1);
    EXPECT_EQ(Conta("righe_vendite"), 1);
}

// A product that a file holds with a NULL batch is the product of the empty batch: its
// row takes its cost row, and the save and a changed quantity move its own stock.
TEST_F(crvPanelOperazioniVenditeTest, UnProdottoColLottoNulloSiMuoveComeSenzaLotto) {
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET lotto = NULL WHERE id = ?", {vite}));
    crvPanelOperazioniVendite* e = VenditaCon({{"V10", "4"}});
    ASSERT_TRUE(e);
    EXPECT_EQ(Costi(e), "V10@6");
    Premi(e->m_pulsanteContanti);
    Premi(e, OK);
    ASSERT_EQ(EditoreVendita(), nullptr);
    EXPECT_EQ(Giacenza(vite), 96);
    long long id = crvNumeri::LeggiIntero(ListaVendite()->IdSelezionato());
    e = ApriVendita(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    crvTest::CambiaCella(e->m_grigliaRighe, 0, QTA, "5");
    Premi(e, OK);
    ASSERT_EQ(EditoreVendita(), nullptr);
    EXPECT_EQ(Giacenza(vite), 95);
    EXPECT_EQ(Valore("SELECT count(*) FROM magazzino WHERE lotto IS NULL"), "1");
}

TEST_F(crvPanelOperazioniVenditeTest, UnErroreAMetaSalvataggioNonLasciaNullaEResta) {
    ASSERT_TRUE(
        Db().Esegui("CREATE TRIGGER guasto BEFORE INSERT ON righe_spese_vendite WHEN "
                    "NEW.descrizione = 'ROTTO' BEGIN SELECT RAISE(ABORT,'guasto di prova'); END"));
    crvPanelOperazioniVendite* e = VenditaCon({{"V10", "2"}});
    ASSERT_TRUE(e);
    Premi(e->m_pulsanteNuovaSpesa);
    crvTest::CambiaCella(e->m_grigliaSpese, 1, DESCRIZIONE, "ROTTO");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, OK);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.EndsWith("guasto di prova"));
    EXPECT_EQ(EditoreVendita(), e);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(e));
    EXPECT_TRUE(m_frame->m_modificato);
    for (const char* t : {"vendite", "righe_vendite", "righe_spese_vendite", "pagamenti_vendite"})
        EXPECT_EQ(Conta(t), 0) << t;
    EXPECT_EQ(Giacenza(vite), 100);
    EXPECT_EQ(Db().ProfonditaTransazione(), 0);

    // What was typed is still there: mended, it saves.
    crvTest::CambiaCella(e->m_grigliaSpese, 1, DESCRIZIONE, "Imballo");
    Premi(e, OK);
    EXPECT_EQ(EditoreVendita(), nullptr);
    EXPECT_EQ(Conta("righe_spese_vendite"), 2);
    EXPECT_EQ(Giacenza(vite), 98);
}

// Number, year and shipping fields, a cost's price and an instalment's settled
// amount given a text that is not a number: only the number gets in. A paste longer
// than a field's limit is refused whole; the field then stays empty and the save
// takes the proposed number and the current year.
TEST_F(crvPanelOperazioniVenditeTest, TestiIncollatiNeiNumeriNonEntranoNelDb) {
    const wxString lunghissimo(L'9', 10000);
    const wxString casi[] = {"12abc", "7'); DROP TABLE vendite; --", lunghissimo};
    int n = 0;
    for (const wxString& testo : casi) {
        SCOPED_TRACE(testo.Left(30));
        crvPanelOperazioniVendite* e = NuovaVendita();
        ASSERT_TRUE(e);
        ScegliCliente(e, 1);
        const wxString proposto = e->m_testoNumero->GetValue();
        for (wxTextCtrl* t : {e->m_testoNumero, e->m_testoAnno, e->m_testoSpeseSpedizione}) {
            t->SelectAll();
            crvTest::Incolla(t, testo);
            const wxString v = t->GetValue();
            EXPECT_TRUE(v.empty() || crvNumeri::FormattaG(crvNumeri::LeggiReale(v)) == v) << v;
        }
        // A number taken by an earlier case is refused; the proposed one is free.
        if (Conta(wxString::Format("vendite WHERE numero=%ld AND anno=%ld",
                                   crvNumeri::LeggiIntero(e->m_testoNumero->GetValue()),
                                   crvNumeri::LeggiIntero(e->m_testoAnno->GetValue()))) > 0)
            e->m_testoNumero->SetValue(proposto);
        wxString numero = e->m_testoNumero->GetValue();
        wxString anno = e->m_testoAnno->GetValue();
        if (numero.empty())
            numero = proposto;
        if (anno.empty())
            anno = wxString::Format("%d", wxDateTime::Now().GetYear());
        const double spese = crvNumeri::LeggiReale(e->m_testoSpeseSpedizione->GetValue());
        Premi(e->m_pulsanteNuovaSpesa);
        crvTest::CambiaCella(e->m_grigliaSpese, 0, PREZZO, testo);
        Premi(e->m_pulsanteNuovoPagamento);
        crvTest::CambiaCella(e->m_grigliaPagamenti, 0, PAG_SALDATO, testo);
        Premi(e, OK);
        ASSERT_EQ(EditoreVendita(), nullptr) << crvTestDialoghi::Get().Ultimo().testo;
        ++n;
        long long id = 0;
        ASSERT_TRUE(Db().LeggiIntero("SELECT max(id) FROM vendite", {}, id));
        const wxString w = wxString::Format(" WHERE id_vendita=%lld", id);
        EXPECT_EQ(Valore(wxString::Format("SELECT typeof(numero)||typeof(anno)||"
                                          "typeof(spese_spedizione)||' '||numero||'/'||anno "
                                          "FROM vendite WHERE id=%lld",
                                          id)),
                  "integerintegerreal " + numero + "/" + anno);
        double salvato = -1;
        ASSERT_TRUE(Db().LeggiReale("SELECT spese_spedizione FROM vendite WHERE id=?", {id},
                                    salvato));
        EXPECT_DOUBLE_EQ(salvato, spese);
        EXPECT_EQ(Valore("SELECT typeof(prezzo_unitario)||(abs(prezzo_unitario)<1e300) FROM "
                         "righe_spese_vendite" + w),
                  "real1");
        EXPECT_EQ(Valore("SELECT typeof(importo_saldato)||(abs(importo_saldato)<1e300) FROM "
                         "pagamenti_vendite" + w),
                  "real1");
    }
    EXPECT_EQ(Conta("vendite"), n);
    EXPECT_EQ(Conta("clienti"), 2);
    EXPECT_EQ(Valore("SELECT printf('%g',importo_saldato) FROM pagamenti_vendite ORDER BY id"),
              "12");
}

TEST_F(crvPanelOperazioniVenditeTest, VisualizzataNonCambiaNulla) {
    long long id = VenditaSalvata(3, wxDateTime::Now().GetYear(), rossi,
                                  {Riga("V10", "Vite 10", "2", "10")},
                                  {Riga("V10", "Vite 10", "1", "6")});
    crvPanelOperazioniVendite* e = ApriVendita(id, MODO_VISUALIZZA);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_titolo->GetLabel(), "Visualizza prefattura");
    EXPECT_FALSE(e->m_testoNumero->IsEditable());
    EXPECT_FALSE(e->m_testoRiferimento->IsEditable());
    EXPECT_FALSE(e->m_pulsanteCliente->IsEnabled());
    EXPECT_FALSE(e->m_grigliaRighe->IsEditable());
    EXPECT_FALSE(e->m_grigliaSpese->IsEditable());
    EXPECT_FALSE(e->m_pulsanteNuovaSpesa->IsEnabled());
    EXPECT_FALSE(e->m_pulsanteEliminaSpesa->IsEnabled());
    EXPECT_TRUE(e->m_pulsanteCreaFattura->IsEnabled());
    // Neither Tab at the end nor the warehouse adds a row.
    crvTest::ClickCella(e->m_grigliaSpese, 0, 10);
    crvTest::PremiTasto(e->m_grigliaSpese, WXK_TAB);
    EXPECT_EQ(e->m_grigliaSpese->GetNumberRows(), 1);
    crvTest::Digita(e->m_magazzino->m_testoFiltroCodice, "K1");
    crvTest::DoppioClickCella(e->m_magazzino->Griglia(), 0, 1);
    EXPECT_EQ(e->m_grigliaRighe->GetNumberRows(), 1);
    EXPECT_EQ(e->m_grigliaSpese->GetNumberRows(), 1);
    Premi(e, OK);
    EXPECT_EQ(EditoreVendita(), nullptr);
    EXPECT_FALSE(m_frame->m_modificato);
    EXPECT_EQ(Giacenza(vite), 98);
    EXPECT_EQ(Conta("righe_spese_vendite"), 1);
}

// A stored row that now names another product gives its quantity back to the first
// and takes the new quantity from the second; its cost row follows the product.
TEST_F(crvPanelOperazioniVenditeTest, UnaRigaCheCambiaProdottoRestituisceAlPrimo) {
    long long id = VenditaSalvata(3, wxDateTime::Now().GetYear(), rossi,
                                  {Riga("V10", "Vite 10", "2", "10")},
                                  {Riga("V10", "Vite 10", "1", "6")});
    ASSERT_EQ(Giacenza(vite), 98);
    crvPanelOperazioniVendite* e = ApriVendita(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    crvTest::CambiaCella(e->m_grigliaRighe, 0, CODICE, "K1");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, QTA, "3");
    EXPECT_EQ(Costi(e), "K1@11");
    Premi(e, OK);
    ASSERT_EQ(EditoreVendita(), nullptr);
    EXPECT_EQ(Giacenza(vite), 100);
    EXPECT_EQ(Giacenza(kitUno), 47);
    EXPECT_EQ(Valore("SELECT group_concat(codice||'@'||prezzo_unitario) FROM righe_spese_vendite"),
              "K1@11.0");
}

TEST_F(crvPanelOperazioniVenditeTest, UnModoSconosciutoMostraLErroreENonSalvaNulla) {
    ApriListaVendite();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    m_frame->ApriPanelOperazioniVenditeDaVendite(7, "-1", true, "", "", "", "");
    crvTest::SvuotaEventi();
    crvPanelOperazioniVendite* e = EditoreVendita();
    ASSERT_TRUE(e);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore interno");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "ERRORE INTERNO\ncrvPanelOperazioniVendite e' stato chiamato con parametri "
              "inesistenti.\nContattare il fornitore per risolvere il problema");
    EXPECT_EQ(e->m_titolo->GetLabel(), "Operazioni prefattura");
    EXPECT_EQ(e->m_grigliaSpese->GetNumberCols(), 11);
    EXPECT_FALSE(e->m_pulsanteNuovaSpesa->IsEnabled());
    Premi(e, OK);
    EXPECT_EQ(EditoreVendita(), nullptr);
    EXPECT_EQ(Conta("vendite"), 0);
}

// The sale rows and the costs each have their own rate for the row Tab adds after
// the last cell of the last row; the new-row buttons' rows stay at 22% with one
// package.
TEST_F(crvPanelOperazioniVenditeTest, LaRigaDelTabHaLaSuaIvaInOgniGriglia) {
    crvPanelOperazioniVendite* e = VenditaCon({});
    ASSERT_TRUE(e);
    struct Caso {
        const char* nome;
        wxGrid* griglia;
        wxBitmapButton* nuova;
        const arrayRigheVendite* righe;
        wxString ivaTab;
        // Totale ivato of the Tab row at price 100, drawn from the row.
        wxString ivato;
    };
    const Caso casi[] = {
        {"righe", e->m_grigliaRighe, e->m_pulsanteNuovaRiga, &e->GetRighe(), "21", "121.0000"},
        {"spese", e->m_grigliaSpese, e->m_pulsanteNuovaSpesa, &e->GetSpese(), "20", "120.0000"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const int ultima = c.griglia->GetNumberCols() - 1;
        Premi(c.nuova);
        ASSERT_EQ(c.griglia->GetNumberRows(), 1);
        c.griglia->SetGridCursor(0, ultima);
        m_frame->m_modificato = false;
        crvTest::PremiTasto(c.griglia, WXK_TAB);
        ASSERT_EQ(c.griglia->GetNumberRows(), 2);
        EXPECT_TRUE(m_frame->m_modificato);
        EXPECT_EQ(c.griglia->GetGridCursorRow(), 1);
        EXPECT_EQ(c.griglia->GetGridCursorCol(), 0);
        // Tab on a row that is not the last only moves on.
        c.griglia->SetGridCursor(0, ultima);
        crvTest::PremiTasto(c.griglia, WXK_TAB);
        EXPECT_EQ(c.griglia->GetNumberRows(), 2);
        EXPECT_EQ(c.griglia->GetGridCursorRow(), 1);
        EXPECT_EQ(c.griglia->GetGridCursorCol(), 0);
        Premi(c.nuova);
        EXPECT_EQ(c.griglia->GetGridCursorRow(), 2);
        EXPECT_EQ(c.griglia->GetGridCursorCol(), 0);
        ASSERT_EQ(c.righe->GetCount(), 3u);
        const wxString atteso[][2] = {{"22", "1"}, {c.ivaTab, "0"}, {"22", "1"}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ((*c.righe)[i].iva_perc.Valore(), crvNumeri::LeggiReale(atteso[i][0])) << i;
            EXPECT_EQ((*c.righe)[i].colli.Valore(), crvNumeri::LeggiReale(atteso[i][1])) << i;
            EXPECT_EQ(c.griglia->GetCellValue(i, IVA), atteso[i][0]) << i;
        }
        // The Tab row is priced at its own rate.
        crvTest::CambiaCella(c.griglia, 1, PREZZO, "100");
        EXPECT_EQ(c.griglia->GetCellValue(1, ultima), c.ivato);
    }
    // Rows 0, 100 at 21% and 0; costs 0, 100 at 20% and 0.
    EXPECT_EQ(e->m_etichettaIva->GetLabel(), "21.00");
    EXPECT_EQ(e->m_etichettaSpese->GetLabel(), "120.00");
    Premi(e, OK);
    ASSERT_EQ(EditoreVendita(), nullptr);
    EXPECT_EQ(Valore("SELECT group_concat(iva_perc||'/'||colli,' ') FROM (SELECT * FROM "
                     "righe_vendite ORDER BY id)"),
              "22.0/1 21.0/0 22.0/1");
    EXPECT_EQ(Valore("SELECT group_concat(iva_perc||'/'||colli,' ') FROM (SELECT * FROM "
                     "righe_spese_vendite ORDER BY id)"),
              "22.0/1 20.0/0 22.0/1");
}

// Tab out of a sale row's quantity notes that the stock was checked, so that a change
// of the quantity made with the mouse alone skips the warning; a key pressed in any of
// the three grids ends that note, and Tab out of a cost's quantity makes it.
TEST_F(crvPanelOperazioniVenditeTest, UnTastoInOgniGrigliaChiudeLaVerificaDellaGiacenza) {
    Prodotto("S5", "Sega", "", 5, 10);
    crvPanelOperazioniVendite* e = NuovaVendita();
    ASSERT_TRUE(e);
    Premi(e->m_pulsanteNuovaRiga);
    wxGrid* righe = e->m_grigliaRighe;
    wxGrid* spese = e->m_grigliaSpese;
    wxGrid* pagamenti = e->m_grigliaPagamenti;
    // A key on the page of a grid, its tab clicked first.
    auto Tasto = [](wxGrid* g, int codice) {
        crvTest::MostraScheda(g);
        crvTest::PremiTasto(g, codice);
    };
    for (wxGrid* g : {spese, pagamenti, righe}) {
        crvTest::MostraScheda(g);
    }
    crvTest::DigitaInCella(righe, 0, CODICE, "S5");
    ASSERT_EQ(spese->GetNumberRows(), 1);
    struct Caso {
        const char* nome;
        std::function<void()> poi;
        bool avviso;
    };
    const Caso casi[] = {
        {"nothing in between", [] {}, false},
        {"a key in the rows", [&] { crvTest::PremiTasto(righe, WXK_LEFT); }, true},
        {"a key in Spese/Ricavi", [&] { Tasto(spese, WXK_RIGHT); }, true},
        {"a key in Pagamenti", [&] { Tasto(pagamenti, WXK_DOWN); }, true},
        {"Tab out of a cost's quantity",
         [&] {
             crvTest::PremiTasto(righe, WXK_LEFT);
             spese->SetGridCursor(0, QTA);
             Tasto(spese, WXK_TAB);
         },
         false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Within the stock: no warning, and the Tab has checked.
        crvTest::MostraScheda(righe);
        crvTest::DigitaInCellaETab(righe, 0, QTA, "3");
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 0u);
        c.poi();
        // The quantity typed into an editor opened with a double click and left with a
        // click on another cell: no key reaches the grid.
        if (c.avviso)
            crvTestDialoghi::Get().Rispondi(wxID_OK);
        crvTest::MostraScheda(righe);
        crvTest::DoppioClickCella(righe, 0, QTA);
        wxGridCellEditor* editor = righe->GetCellEditor(0, QTA);
        wxTextCtrl* campo = dynamic_cast<wxTextCtrl*>(editor->GetControl());
        editor->DecRef();
        ASSERT_TRUE(campo && righe->IsCellEditControlEnabled());
        campo->SelectAll();
        crvTest::Digita(campo, "9");
        crvTest::ClickCella(righe, 0, DESCRIZIONE);
        EXPECT_EQ(e->GetRighe()[0].quantita.Valore(), 9);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), c.avviso ? 1u : 0u);
        if (c.avviso) {
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Avviso");
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                      "ATTENZIONE\nLa quantita' inserita e' maggiore di quella posseduta");
        }
        crvTestDialoghi::Get().Azzera();
    }

    // A cost's quantity left with Tab: the costs refill on the change, and Tab goes on
    // from the cell left.
    crvTest::MostraScheda(spese);
    EXPECT_EQ(crvTest::DigitaInCellaETab(spese, 0, QTA, "2"), "2");
    EXPECT_EQ(e->GetSpese()[0].quantita.Valore(), 2);
    EXPECT_EQ(spese->GetGridCursorRow(), 0);
    EXPECT_EQ(spese->GetGridCursorCol(), IVA);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
}

// The two amounts of an instalment are number cells: typed with a comma they are read
// as every number, and drawn with two decimals and a point beside the amounts the
// refill wrote.
TEST_F(crvPanelOperazioniVenditeTest, GliImportiDelPagamentoSonoCelleNumeriche) {
    crvPanelOperazioniVendite* e = VenditaCon({{"V10", "1"}});
    ASSERT_TRUE(e);
    wxGrid* g = e->m_grigliaPagamenti;
    crvTest::MostraScheda(g);
    Premi(e->m_pulsanteNuovoPagamento);
    Premi(e->m_pulsanteNuovoPagamento);
    ASSERT_EQ(g->GetNumberRows(), 2);
    enum { IMPORTO = 2 };
    crvTest::DigitaInCellaETab(g, 0, IMPORTO, "60,39");
    crvTest::DigitaInCella(g, 0, PAG_SALDATO, "1.060,5");
    crvTest::DigitaInCellaETab(g, 1, IMPORTO, "60.39");
    EXPECT_EQ(g->GetCellValue(0, IMPORTO), "60.39");
    EXPECT_EQ(g->GetCellValue(0, PAG_SALDATO), "1060.50");
    EXPECT_EQ(e->GetPagamenti()[0].importo.Valore(), 60.39);
    EXPECT_EQ(e->GetPagamenti()[0].importo_saldato.Valore(), 1060.5);
    EXPECT_EQ(e->m_etichettaSaldato->GetLabel(), "1060.50");
    const struct {
        int riga, colonna;
        const char* disegnato;
    } casi[] = {{0, IMPORTO, "60.39"}, {0, PAG_SALDATO, "1060.50"}, {1, IMPORTO, "60.39"},
                {1, PAG_SALDATO, "0.00"}};
    for (const auto& c : casi)
        EXPECT_EQ(crvTest::TestoDisegnato(g, c.riga, c.colonna, Cartella()), c.disegnato)
            << c.riga << "," << c.colonna;
    // A letter is not a number.
    crvTest::DigitaInCella(g, 1, PAG_SALDATO, "7x");
    EXPECT_EQ(g->GetCellValue(1, PAG_SALDATO), "7.00");
    // Tab out of the settlement date of the last instalment keeps the date typed, then
    // appends an instalment.
    enum { DATA_SALDO = 4 };
    crvTest::DigitaInCellaETab(g, 1, DATA_SALDO, "05/03/2026");
    ASSERT_EQ(g->GetNumberRows(), 3);
    EXPECT_EQ(e->GetPagamenti()[1].data_saldo, "05/03/2026");
    EXPECT_EQ(g->GetCellValue(1, DATA_SALDO), "05/03/2026");
    EXPECT_EQ(g->GetGridCursorRow(), 2);
    EXPECT_EQ(g->GetGridCursorCol(), 0);
}

namespace {
enum { IVATO = 10 };

// Replaces a field's text as the user does: select all, delete, type.
void Sostituisci(wxTextCtrl* campo, const wxString& testo) {
    campo->SelectAll();
    crvTest::PremiTasto(campo, WXK_DELETE);
    crvTest::Digita(campo, testo);
    crvTest::SvuotaEventi();
}

// The file's revenue (every digit) and packages (with their storage class), as another
// program reads them.
wxString RicaviEColliDaFuori(const wxString& percorso) {
    sqlite3* db = nullptr;
    wxString letto;
    if (sqlite3_open_v2(percorso.utf8_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db,
                               "SELECT ricavi,typeof(totale_colli)||' '||"
                               "ifnull(totale_colli,'NULL') FROM vendite",
                               -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            letto = wxString::Format("%.17g ", sqlite3_column_double(s, 0)) +
                    wxString::FromUTF8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return letto;
}
} // namespace

// The costs are their rows' numbers summed, each to the cent as its "Totale ivato" cell
// shows it, and the revenue the total less them, above 1000 as below: two costs of
// 1000.005 with their VAT are 1000.01 each.
TEST_F(crvPanelOperazioniVenditeTest, ICostiSopraIMilleDannoIRicaviDaiNumeri) {
    crvPanelOperazioniVendite* e = NuovaVendita();
    ASSERT_TRUE(e);
    ScegliCliente(e, 1);
    Premi(e->m_pulsanteNuovaRiga);
    crvTest::DigitaInCella(e->m_grigliaRighe, 0, PREZZO, "3000");
    wxGrid* costi = e->m_grigliaSpese;
    for (int r = 0; r < 2; ++r) {
        Premi(e->m_pulsanteNuovaSpesa);
        crvTest::DigitaInCella(costi, r, PREZZO, "819,6762");
        crvTest::SvuotaEventi();
    }
    ASSERT_EQ(costi->GetNumberRows(), 2);
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(crvTest::TestoDisegnato(costi, r, IVATO, Cartella()), "1000.01") << r;
    auto Mostrati = [](crvPanelOperazioniVendite* e) {
        return e->m_etichettaTotale->GetLabel() + " " + e->m_etichettaSpese->GetLabel() + " " +
               e->m_etichettaRicavi->GetLabel();
    };
    EXPECT_EQ(Mostrati(e), "3660.00 2000.02 1659.98");
    Premi(e, OK);
    ASSERT_EQ(EditoreVendita(), nullptr);
    EXPECT_EQ(RicaviEColliDaFuori(PercorsoDb()), "1659.98 integer 1");

    e = ApriVendita(crvNumeri::LeggiIntero(ListaVendite()->IdSelezionato()), MODO_MODIFICA);
    ASSERT_TRUE(e);
    EXPECT_EQ(Mostrati(e), "3660.00 2000.02 1659.98");
    Premi(e, ANNULLA);
}

// An older file's sale keeps the revenue and the packages it was saved with until what
// they come from changes: opened and saved unchanged, or with a row's price typed again
// as it stood, it stores them as they were; a row changed gives both again from the
// rows, a cost or the shipping changed the revenue; where the file holds none they are
// computed at once. The sale: rows of 1.00 and 0.55 at 22 % (1.89) of one package each,
// a cost of 0.3333 at 22 % (0.41 as its cell shows it), stored with the revenue 1.49
// and one package, which its rows would make 1.48 and 2.
TEST_F(crvPanelOperazioniVenditeTest, UnaVenditaVecchiaTieneRicaviEColliFinoAUnaModifica) {
    const long anno = wxDateTime::Now().GetYear();
    const struct {
        const char* nome;
        const char *ricavi, *colli; // as the file holds them
        std::function<void(crvPanelOperazioniVendite*)> cambia;
        const char *mostrati, *daFuori; // "Ricavi Colli" shown; the file after OK
    } casi[] = {
        {"unchanged", "1.49", "1", nullptr, "1.49 1", "1.49 integer 1"},
        {"a price typed again as it stood", "1.49", "1",
         [](crvPanelOperazioniVendite* e) {
             crvTest::DigitaInCella(e->m_grigliaRighe, 0, PREZZO, "1");
         },
         "1.49 1", "1.49 integer 1"},
        {"a row's price changed", "1.49", "1",
         [](crvPanelOperazioniVendite* e) {
             crvTest::DigitaInCella(e->m_grigliaRighe, 0, PREZZO, "2");
         },
         "2.70 2", "2.7000000000000002 integer 2"},
        {"a cost changed", "1.49", "1",
         [](crvPanelOperazioniVendite* e) {
             crvTest::DigitaInCella(e->m_grigliaSpese, 0, PREZZO, "0,5");
         },
         "1.28 1", "1.28 integer 1"},
        {"the shipping changed", "1.49", "1",
         [](crvPanelOperazioniVendite* e) { Sostituisci(e->m_testoSpeseSpedizione, "1"); },
         "2.48 1", "2.48 integer 1"},
        {"the file holds neither", "NULL", "NULL", nullptr, "1.48 2", "1.48 integer 2"},
        {"the file holds empty texts", "''", "''", nullptr, "1.48 2", "1.48 integer 2"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const long long id = VenditaSalvata(
            1, anno, rossi, {Riga("V10", "Vite 10", "1", "1"), Riga("K1", "Kit uno", "1", "0.55")},
            {Riga("V10", "Vite 10", "1", "0.3333")}, {}, "1.89");
        ASSERT_TRUE(Db().Esegui(wxString("UPDATE vendite SET totale_ie = 1.55, ricavi = ") +
                                c.ricavi + ", totale_colli = " + c.colli));
        crvPanelOperazioniVendite* e = ApriVendita(id, MODO_MODIFICA);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "1.89");
        EXPECT_EQ(e->m_etichettaSpese->GetLabel(), "0.41");
        if (c.cambia) {
            EXPECT_EQ(e->m_etichettaRicavi->GetLabel() + " " + e->m_testoColli->GetValue(),
                      wxString(c.ricavi) == "1.49" ? "1.49 1" : "1.48 2");
            c.cambia(e);
            crvTest::SvuotaEventi();
        }
        EXPECT_EQ(e->m_etichettaRicavi->GetLabel() + " " + e->m_testoColli->GetValue(),
                  c.mostrati);
        Premi(e, OK);
        ASSERT_EQ(EditoreVendita(), nullptr);
        EXPECT_EQ(RicaviEColliDaFuori(PercorsoDb()), c.daFuori);
        for (const char* t : {"vendite", "righe_vendite", "righe_spese_vendite"})
            ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + t));
    }
}
