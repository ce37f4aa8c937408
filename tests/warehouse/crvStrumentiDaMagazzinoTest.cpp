#include "app/crvFramePrincipale.h"
#include "support/crvTestDialoghi.h"
#include "warehouse/crvPanelMagazzino.h"
#include "warehouse/crvPanelOperazioniMagazzino.h"
#include "warehouse/crvTestMagazzino.h"
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <fstream>
#include <iterator>
#include <string>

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

// Names and descriptions with accents and symbols reach both sites' pages as the UTF-8
// they were typed in, under a head that says so before any text; the dealers' pages
// still begin with their guard, and stored markup stays text.
TEST_F(crvStrumentiDaMagazzinoTest, CreaSitoWritesAccentsUnderAUtf8Head) {
    const long long caffe = Categoria(wxString::FromUTF8("Caff\xc3\xa8"));
    Prodotto({{"id_fornitore", Fornitore("Rossi srl")},
              {"codice", "CV"},
              {"descrizione", wxString::FromUTF8("Cavo 2,5 mm\xc2\xb2 <rame> & guaina")},
              {"prezzo_listino", 1.2},
              {"prezzo_listino2", 1.46},
              {"a_magazzino", 1},
              {"id_categoria", caffe}});
    ASSERT_TRUE(ApriLista());
    const wxString pubblico = Percorso("pubblico"), ingrosso = Percorso("ingrosso");
    ASSERT_TRUE(wxFileName::Mkdir(pubblico) && wxFileName::Mkdir(ingrosso));
    crvTestDialoghi::Get().Rispondi(wxID_OK); // no FTP server set
    crvTestDialoghi::Get().RispondiPercorso(pubblico);
    crvTestDialoghi::Get().RispondiPercorso(ingrosso);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(crvPanelMagazzino::ID_CREA_SITO);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Creazione sito terminata");

    const std::string testa = "<html>\n<head>\n<meta charset=\"UTF-8\">\n</head>\n<body>\n";
    const std::string guardia = "<?php require(\"password_protect.php\"); ?>";
    const wxString categoria = wxString::Format("categoria%lld.php", caffe);
    for (const wxString& cartella : {pubblico, ingrosso}) {
        for (const wxString& nome : {wxString("index.php"), categoria}) {
            SCOPED_TRACE((cartella + "/" + nome).utf8_string());
            std::ifstream f(wxFileName(cartella, nome).GetFullPath().utf8_string(),
                            std::ios::binary);
            const std::string byte((std::istreambuf_iterator<char>(f)),
                                   std::istreambuf_iterator<char>());
            const std::string inizio = cartella == ingrosso ? guardia + testa : testa;
            EXPECT_EQ(byte.compare(0, inizio.size(), inizio), 0) << byte;
            EXPECT_NE(byte.find("Caff\xc3\xa8</a>"), std::string::npos) << byte;
            if (nome != categoria)
                continue;
            EXPECT_NE(byte.find("<h2>Caff\xc3\xa8</h2>"), std::string::npos) << byte;
            EXPECT_NE(byte.find("<td>\nCavo 2,5 mm\xc2\xb2 &lt;rame&gt; &amp; guaina\n</td>"),
                      std::string::npos)
                << byte;
            EXPECT_NE(byte.find("<td align=\"right\">\n1.46\n</td>"), std::string::npos) << byte;
            EXPECT_EQ(byte.find("1.2\n") != std::string::npos, cartella == ingrosso) << byte;
        }
    }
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
