#include "app/crvFramePrincipale.h"
#include "support/crvTestDialoghi.h"
#include "warehouse/crvPanelMagazzino.h"
#include "warehouse/crvPanelOperazioniMagazzino.h"
#include "warehouse/crvTestMagazzino.h"
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

namespace {
// The warehouse tools as the product list and the product editor reach them.
class crvStrumentiDaMagazzinoTest : public crvTestPanelMagazzino {
protected:
};
} // namespace

TEST_F(crvStrumentiDaMagazzinoTest, CreaSitoPublishesTheListsCategoryTree) {
    const long long fornitore = Fornitore("Rossi srl");
    const long long vini = Categoria("Vini");
    const long long rossi = Categoria("Rossi", vini);
    const long long toscani = Categoria("Toscani", rossi);
    const long long birre = Categoria("Birre");
    Prodotto({{"id_fornitore", fornitore},
              {"codice", "CH"},
              {"descrizione", "Chianti"},
              {"prezzo_listino2", 10.0},
              {"a_magazzino", 1},
              {"id_categoria", toscani}});
    ASSERT_TRUE(ApriLista());

    const wxString cartella = Percorso("pubblico");
    ASSERT_TRUE(wxFileName::Mkdir(cartella));
    crvTestDialoghi::Get().Rispondi(wxID_OK); // no FTP server set
    crvTestDialoghi::Get().RispondiPercorso(cartella);
    crvTestDialoghi::Get().AnnullaPercorso();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(crvPanelMagazzino::ID_CREA_SITO);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 4u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Creazione sito terminata");

    wxFFile indice(wxFileName(cartella, "index.php").GetFullPath(), "rb");
    wxString testo;
    ASSERT_TRUE(indice.ReadAll(&testo, wxConvUTF8));
    const wxString menu = wxString::Format(
        "<h4>Categorie</h4>\n"
        "<a href=\"categoria%lld.php\">Birre</a><br>\n"
        "<a href=\"categoria%lld.php\">Vini</a><br>\n"
        "&nbsp;&nbsp;&nbsp;<a href=\"categoria%lld.php\">Rossi</a><br>\n"
        "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<a href=\"categoria%lld.php\">Toscani</a><br>\n"
        "</td>",
        birre, vini, rossi, toscani);
    EXPECT_TRUE(testo.Contains(menu)) << testo;
    wxFFile pagina(
        wxFileName(cartella, wxString::Format("categoria%lld.php", toscani)).GetFullPath(), "rb");
    ASSERT_TRUE(pagina.ReadAll(&testo, wxConvUTF8));
    EXPECT_TRUE(testo.Contains("<td>\nChianti\n</td>\n<td align=\"right\">\n10.0\n</td>"));
}

TEST_F(crvStrumentiDaMagazzinoTest, DymoButtonPrintsTheFieldsAsTyped) {
    const long long prodotto = Prodotto({{"id_fornitore", Fornitore("Rossi srl")},
                                         {"codice_barre", "8001"},
                                         {"descrizione", "Chianti"}});
    ASSERT_TRUE(ApriLista());
    m_frame->ApriPanelOperazioniMagazzinoDaMagazzino(2, long(prodotto));
    crvPanelOperazioniMagazzino* editor = m_frame->m_panelOperazioniMagazzino;
    ASSERT_TRUE(editor);
    editor->Campo(crvPanelOperazioniMagazzino::ID_DESCRIZIONE)->SetValue("Chianti riserva");

    // Called off in the print dialog, then refused by the printer.
    crvTestDialoghi::Get().Rispondi(wxID_CANCEL);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(crvPanelOperazioniMagazzino::ID_ETICHETTA_DYMO);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Stampa");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Stampa annullata");
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(crvPanelOperazioniMagazzino::ID_ETICHETTA_DYMO);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore stampa");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante la stampa\n Assicurarsi che la stampante e' impostata "
              "correttamente");
    // Printing changes nothing of the product or the editor.
    EXPECT_EQ(Campo(prodotto, "descrizione"), "Chianti");
    EXPECT_EQ(m_frame->PanelMostrato(), editor);
}
