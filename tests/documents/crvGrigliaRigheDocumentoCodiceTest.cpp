// A code typed into a row's code cell names the product whose code it is, ASCII
// letter case ignored; only where no product has that code do its '%' and '_' act as
// patterns. Every kind whose rows look codes up so: the invoice, the FVS, the pro-forma
// sale, the quote and the customer order.
#include "documents/crvTestGeneriDocumento.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/grid.h>

namespace {
class crvGrigliaRigheDocumentoCodiceTest : public crvTestGeneriDocumento {};

struct Genere {
    const char* nome;
    const char* righe;
};
const Genere GENERI[] = {{"fattura", "righe_fatture"},
                         {"FVS", "righe_fvs"},
                         {"vendita", "righe_vendite"},
                         {"preventivo", "righe_preventivi"},
                         {"ordine cliente", "righe_ordini_cliente"}};

struct Caso {
    const char* colonna;
    const char* digitato;
    const char* codice;
    const char* descrizione;
};
const Caso CASI[] = {
    // The product of that code, not VTX10 that the pattern also matches (and that the
    // code index lists after it).
    {"Codice", "VT_10", "VT_10", "Vite esatta"},
    {"Codice", "vt_10", "VT_10", "Vite esatta"},
    // No product has these codes: the patterns match.
    {"Codice", "VTX_0", "VTX10", "Vite simile"},
    {"Codice", "%x10", "VTX10", "Vite simile"},
    // The barcode as the code, where the kind shows it.
    {"Codice barre", "80_1", "VT_10", "Vite esatta"},
    {"Codice barre", "80%9", "VTX10", "Vite simile"},
};
} // namespace

TEST_F(crvGrigliaRigheDocumentoCodiceTest, ACodeTypedNamesItsOwnProductBeforeAnyPattern) {
    ASSERT_TRUE(Db().Esegui(
        "INSERT INTO magazzino(id_fornitore,codice_barre,codice,descrizione,prezzo_listino,"
        "quantita_posseduta,iva_perc) VALUES(1,'80_1','VT_10','Vite esatta',3,100,22),"
        "(1,'8019','VTX10','Vite simile',2,100,22)"));
    for (const Genere& genere : GENERI) {
        const crvGenereDocumento& g = GenereDocumento(genere.nome);
        SCOPED_TRACE(g.nome);
        crvPanelOperazioniDocumento* e = Nuovo(g);
        ASSERT_TRUE(e);
        wxGrid* griglia = e->m_grigliaRighe;
        const int codice = crvTest::CercaColonna(griglia, "Codice");
        const int descrizione = crvTest::CercaColonna(griglia, "Descrizione");
        ASSERT_GE(codice, 0);
        ASSERT_GE(descrizione, 0);
        std::vector<wxString> attesi;
        for (const Caso& c : CASI) {
            const int colonna = crvTest::CercaColonna(griglia, c.colonna);
            if (colonna < 0)
                continue;
            Premi(e->m_pulsanteNuovaRiga);
            const int riga = griglia->GetNumberRows() - 1;
            crvTest::DigitaInCellaETab(griglia, riga, colonna, c.digitato);
            crvTest::SvuotaEventi();
            EXPECT_EQ(griglia->GetCellValue(riga, codice), c.codice) << c.digitato;
            EXPECT_EQ(griglia->GetCellValue(riga, descrizione), c.descrizione) << c.digitato;
            attesi.push_back(c.codice);
        }
        EXPECT_GE(attesi.size(), 4u);
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        EXPECT_EQ(PrimaColonna(wxString("SELECT codice FROM ") + genere.righe + " ORDER BY id"),
                  attesi);
    }
}
