/*
 * Checks that names containing "&" appear on screen exactly as stored, although wxWidgets reads
 * "&" in a label as the mark of a mnemonic. The tests load or set such names in the invoice and
 * warehouse panels, then read the labels back from GTK, and where a panel has a getter they
 * compare that too. The invoice test reads single labels; the warehouse tests gather all the label
 * texts of a panel and look for the expected one.
 */
#include "controls/crvTestoEtichetta.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/sales/crvTestFatture.h"
#include "support/crvTestEventi.h"
#include "warehouse/crvPanelCaricoScarico.h"
#include "warehouse/crvPanelMagazzino.h"
#include "warehouse/crvPanelOperazioniMagazzino.h"
#include "warehouse/crvTestMagazzino.h"
#include <gtk/gtk.h>
#include <wx/stattext.h>
#include <wx/datetime.h>
#include <set>
#include <string>

namespace {
// What GTK draws for a label: its text with no mnemonic taken out.
std::string Mostrato(wxStaticText* etichetta) {
    // wxStaticText::GetLabel would return the string as it was set, mnemonic marks included, so it
    // could not reveal a lost "&". GTK owns the returned buffer; the std::string copies it.
    return gtk_label_get_text(GTK_LABEL(etichetta->GetHandle()));
}

// The texts every label of a window shows.
void TestiMostrati(wxWindow* w, std::set<std::string>& testi) {
    // Counts `w` itself and hidden labels too. Texts are added to what the set already holds.
    if (wxStaticText* t = dynamic_cast<wxStaticText*>(w))
        testi.insert(Mostrato(t));
    for (wxWindow* figlio : w->GetChildren())
        TestiMostrati(figlio, testi);
}

class crvTestoEtichettaFatturaTest : public crvTestFatture {};
class crvTestoEtichettaMagazzinoTest : public crvTestPanelMagazzino {};
} // namespace

// A name with "&" shows as stored in the document editors, whether chosen or loaded,
// and goes on to the printout as stored.
TEST_F(crvTestoEtichettaFatturaTest, IlNomeConLaECommercialeSiVedeComeSalvato) {
    long long bianchi = Cliente("Bianchi & C.");
    long long id = FatturaSalvata(7, wxDateTime::Now().GetYear(), bianchi, {});
    crvPanelOperazioniFatture* e = ApriFattura(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    EXPECT_EQ(Mostrato(e->m_etichettaNomeCliente), "Bianchi & C.");
    EXPECT_EQ(e->GetNomeCliente(), "Bianchi & C.");

    // Covers the setter, after the loading path above. Taken as a mnemonic label, this name would
    // show as "Rossi & Figli Co": "&&" becomes one "&" and the single one vanishes.
    e->ImpostaCliente("12", "Rossi && Figli &Co");
    EXPECT_EQ(Mostrato(e->m_etichettaNomeCliente), "Rossi && Figli &Co");
    EXPECT_EQ(e->GetNomeCliente(), "Rossi && Figli &Co");
    e->ImpostaAgente("3", "Verdi & Neri");
    EXPECT_EQ(Mostrato(e->m_etichettaNomeAgente), "Verdi & Neri");
}

TEST_F(crvTestoEtichettaMagazzinoTest, FornitoreEDescrizioneConLaECommerciale) {
    long long fornitore = Fornitore("Bianchi & C.");
    Prodotto({{"id_fornitore", fornitore},
              {"codice", "O&A"},
              {"descrizione", "Olio & Aceto"},
              {"quantita_posseduta", 3.0}});
    crvPanelMagazzino* lista = ApriLista();
    ASSERT_EQ(lista->Griglia()->GetNumberRows(), 1);
    std::set<std::string> testi;

    // The row is selected first, since the command acts on the list's selected product.
    crvTest::SelezionaRiga(lista->Griglia(), 0);
    Premi(crvPanelMagazzino::ID_CARICO_SCARICO);
    ASSERT_TRUE(m_frame->m_panelCaricoScarico);
    TestiMostrati(m_frame->m_panelCaricoScarico, testi);
    EXPECT_TRUE(testi.count("Olio & Aceto"));
    EXPECT_TRUE(testi.count("O&A"));
}

TEST_F(crvTestoEtichettaMagazzinoTest, IlFornitoreDelProdottoConLaECommerciale) {
    long long fornitore = Fornitore("Bianchi & C.");
    Prodotto({{"id_fornitore", fornitore}, {"codice", "OL"}, {"descrizione", "Olio"}});
    crvPanelMagazzino* lista = ApriLista();
    ASSERT_EQ(lista->Griglia()->GetNumberRows(), 1);
    crvTest::SelezionaRiga(lista->Griglia(), 0);
    Premi(crvPanelMagazzino::ID_MODIFICA);
    crvPanelOperazioniMagazzino* editor = m_frame->m_panelOperazioniMagazzino;
    ASSERT_TRUE(editor);
    std::set<std::string> testi;
    TestiMostrati(editor, testi);
    EXPECT_TRUE(testi.count("Bianchi & C.")) << "the stored supplier";
    // The getter must give the plain name, with no doubled "&" left from showing it.
    EXPECT_EQ(editor->TestoFornitore(), "Bianchi & C.");
    editor->ImpostaFornitore("5", "Gialli & Blu");
    // Emptied so that the set holds only what the editor shows after the new choice.
    testi.clear();
    TestiMostrati(editor, testi);
    EXPECT_TRUE(testi.count("Gialli & Blu")) << "the chosen supplier";
    EXPECT_EQ(editor->TestoFornitore(), "Gialli & Blu");
}
