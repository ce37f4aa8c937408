// The folders of the two sites that the product list's "Crea sito" writes: the dealers'
// site, with their prices and the stock, never lands among the public pages.
#include "app/crvApp.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestUtenteComune.h"
#include "warehouse/crvPagineSito.h"
#include "warehouse/crvPanelMagazzino.h"
#include "warehouse/crvPubblicatoreSito.h"
#include "warehouse/crvScritturaSito.h"
#include "warehouse/crvTestMagazzino.h"
#include <gtk/gtk.h>
#include <wx/config.h>
#include <wx/dialog.h>
#include <wx/dir.h>
#include <wx/dirdlg.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <dlfcn.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// The folder each GTK chooser was last told to open at, by chooser.
std::map<void*, wxString>& CartelleDate() {
    static std::map<void*, wxString> cartelle;
    return cartelle;
}
} // namespace

// The toolkit opens its folder chooser at the start folder through this call; the
// test's copy notes the folder and hands the call on, so what a chooser opens at can
// be read before the test's answer replaces the dialog.
extern "C" gboolean gtk_file_chooser_set_current_folder(GtkFileChooser* scelta,
                                                        const gchar* cartella) {
    using Vera = gboolean (*)(GtkFileChooser*, const gchar*);
    static const Vera vera =
        reinterpret_cast<Vera>(dlsym(RTLD_NEXT, "gtk_file_chooser_set_current_folder"));
    CartelleDate()[scelta] = wxString::FromUTF8(cartella ? cartella : "");
    return vera(scelta, cartella);
}

namespace {
// Notes the folder each folder chooser opens at (empty: none given), then lets the
// test's own answers through.
class crvInizioCartelle : public wxModalDialogHook {
public:
    std::vector<wxString> inizi;

protected:
    int Enter(wxDialog* dialog) override {
        if (auto* scelta = dynamic_cast<wxDirDialog*>(dialog)) {
            auto i = CartelleDate().find(scelta->GetHandle());
            inizi.push_back(i == CartelleDate().end() ? wxString() : i->second);
            if (i != CartelleDate().end())
                CartelleDate().erase(i);
        }
        return wxID_NONE;
    }
    // What the test's answer told the chooser is not where it opened.
    void Exit(wxDialog* dialog) override {
        if (auto* scelta = dynamic_cast<wxDirDialog*>(dialog))
            CartelleDate().erase(scelta->GetHandle());
    }
};

// Every file of a folder by name, with its text.
std::map<wxString, wxString> Pagine(const wxString& cartella) {
    std::map<wxString, wxString> pagine;
    wxArrayString nomi;
    wxDir::GetAllFiles(cartella, &nomi, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    for (const wxString& n : nomi) {
        wxFFile f(n, "rb");
        wxString testo;
        f.ReadAll(&testo, wxConvUTF8);
        pagine[wxFileName(n).GetFullName()] = testo;
    }
    return pagine;
}

const char* const ANNULLA = "";

class crvPubblicatoreSitoCartelleTest : public crvTestPanelMagazzino {};
class crvPagineNellaCartellaTest : public crvTestAmbiente {};
} // namespace

// One press each: the public site's chooser answered (or cancelled, its folder then the
// one remembered), then the dealers' chooser answered in turn with the folders listed
// (an empty one cancels). Each chooser opens at the folder last chosen for its own
// site, never at the other's; the public site's folder, reached by any path, and a
// folder holding public pages are refused with a box and the chooser comes again;
// nothing of the dealers' reaches the public pages, and a good folder gets the dealers'
// pages, also one holding the dealers' pages of an earlier writing.
TEST_F(crvPubblicatoreSitoCartelleTest, IlSitoRivenditoriNonVaNellaCartellaPubblica) {
    const long long vini = Categoria("Vini");
    Prodotto({{"id_fornitore", Fornitore("Rossi srl")},
              {"codice", "CH"},
              {"descrizione", "Chianti"},
              {"quantita_posseduta", 6.0},
              {"prezzo_listino", 7.25},
              {"prezzo_listino2", 10.0},
              {"a_magazzino", 1},
              {"id_categoria", vini}});
    const wxString categoria = wxString::Format("categoria%lld.php", vini);
    ASSERT_TRUE(ApriLista());

    struct Caso {
        const char* nome;
        bool pubblicoRicordato;
        bool pubblicoScelto;
        bool ingrossoRicordato;
        // How the dealers' page already in their remembered folder begins; nullptr: none.
        const char* giaInIngrosso;
        std::vector<const char*> scelte; // the dealers' answers, folders of the case
        size_t rifiuti;
        const char* scrittoIn; // where the dealers' pages go; nullptr: nowhere
    };
    const Caso casi[] = {
        {"mai_scelto", true, true, false, nullptr, {"pub", ANNULLA}, 1, nullptr},
        {"altre_vie", true, false, true, nullptr, {"pub", "collegamento", "pub/../pub/.", "ing"}, 3,
         "ing"},
        {"copia_pubblica", true, true, true, nullptr, {"copia", "nuova"}, 1, "nuova"},
        {"la_sua", true, true, true, crvPagineSito::GUARDIA, {"ing"}, 0, "ing"},
        {"la_sua_di_prima", true, true, true, crvPagineSito::GUARDIA_PRECEDENTE, {"ing"}, 0, "ing"},
        {"pubblico_mai_scelto", false, true, true, nullptr, {"ing"}, 0, "ing"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto In = [&](const wxString& nome) { return Percorso(c.nome) + "/" + nome; };
        for (const char* d : {"pub", "ing", "copia", "nuova"})
            ASSERT_TRUE(wxFileName::Mkdir(In(d), 0700, wxPATH_MKDIR_FULL));
        ASSERT_EQ(symlink(In("pub").fn_str(), In("collegamento").fn_str()), 0);
        // A copy of a public site, somewhere no key remembers.
        const wxString copiaIndice = crvPagineSito::Indice(crvPagineSito::PUBBLICO, {});
        {
            wxFFile f(wxFileName(In("copia"), "index.php").GetFullPath(), "wb");
            ASSERT_TRUE(f.Write(copiaIndice, wxConvUTF8));
        }
        if (c.giaInIngrosso) {
            wxFFile f(wxFileName(In("ing"), "index.php").GetFullPath(), "wb");
            ASSERT_TRUE(f.Write(wxString(c.giaInIngrosso) + "<html>vecchia</html>\n", wxConvUTF8));
        }
        wxConfigBase* config = wxGetApp().GetConfig();
        if (c.pubblicoRicordato)
            config->Write(crvPubblicatoreSito::CHIAVE_PUBBLICO, In("pub"));
        else
            config->DeleteEntry(crvPubblicatoreSito::CHIAVE_PUBBLICO);
        if (c.ingrossoRicordato)
            config->Write(crvPubblicatoreSito::CHIAVE_INGROSSO, In("ing"));
        else
            config->DeleteEntry(crvPubblicatoreSito::CHIAVE_INGROSSO);

        crvTestDialoghi& d = crvTestDialoghi::Get();
        d.Azzera();
        d.Rispondi(wxID_OK); // no FTP server set
        if (c.pubblicoScelto)
            d.RispondiPercorso(In("pub"));
        else
            d.AnnullaPercorso();
        std::vector<wxString> attesi = {"Directory sito pubblico"};
        for (size_t i = 0; i < c.scelte.size(); ++i) {
            const wxString scelta = c.scelte[i];
            if (scelta.empty())
                d.AnnullaPercorso();
            else
                d.RispondiPercorso(In(scelta));
            attesi.push_back("Directory sito ingrosso");
            if (i < c.rifiuti) {
                d.Rispondi(wxID_OK);
                attesi.push_back(crvPubblicatoreSito::RIFIUTO_INGROSSO);
            }
        }
        d.Rispondi(wxID_OK);
        attesi.push_back("Creazione sito terminata");

        crvInizioCartelle inizio;
        inizio.Register();
        Premi(crvPanelMagazzino::ID_CREA_SITO);
        inizio.Unregister();

        std::vector<wxString> mostrati;
        for (const crvBoxMostrato& b : d.Mostrati())
            mostrati.push_back(b.testo);
        ASSERT_EQ(mostrati.size(), attesi.size() + 1);
        mostrati.erase(mostrati.begin()); // the FTP step's box
        EXPECT_EQ(mostrati, attesi);
        for (const crvBoxMostrato& b : d.Mostrati())
            if (b.testo == crvPubblicatoreSito::RIFIUTO_INGROSSO) {
                EXPECT_EQ(b.titolo, "Attenzione");
                EXPECT_TRUE(b.stile & wxICON_WARNING);
            }
        EXPECT_EQ(d.RisposteRimaste(), 0u);

        // Every chooser opens at its own site's folder, never at the other's.
        ASSERT_EQ(inizio.inizi.size(), 1u + c.scelte.size());
        if (c.pubblicoRicordato)
            EXPECT_EQ(inizio.inizi[0], In("pub"));
        else
            EXPECT_FALSE(crvPubblicatoreSito::StessaCartella(inizio.inizi[0], In("ing")))
                << inizio.inizi[0];
        for (size_t i = 1; i < inizio.inizi.size(); ++i) {
            if (c.ingrossoRicordato)
                EXPECT_EQ(inizio.inizi[i], In("ing")) << i;
            else
                EXPECT_FALSE(crvPubblicatoreSito::StessaCartella(inizio.inizi[i], In("pub")))
                    << inizio.inizi[i];
        }

        // The public pages hold nothing of the dealers'; the copy is as it was.
        const std::map<wxString, wxString> pubbliche = Pagine(In("pub"));
        EXPECT_EQ(pubbliche.size(), c.pubblicoScelto ? 3u : 0u);
        for (const auto& p : pubbliche) {
            EXPECT_FALSE(p.second.Contains("password_protect")) << p.first;
            EXPECT_FALSE(p.second.Contains("Prezzo rivenditori")) << p.first;
            EXPECT_FALSE(p.second.Contains("7.25")) << p.first;
        }
        if (c.pubblicoScelto) {
            EXPECT_TRUE(pubbliche.at(categoria).Contains("<td align=\"right\">\n10.0\n</td>"));
        }
        EXPECT_EQ(Pagine(In("copia")), (std::map<wxString, wxString>{{"index.php", copiaIndice}}));

        // The dealers' pages where the good folder was chosen, and that folder remembered.
        wxString ricordato;
        const bool haChiave = config->Read(crvPubblicatoreSito::CHIAVE_INGROSSO, &ricordato);
        for (const char* altra : {"ing", "nuova"}) {
            const std::map<wxString, wxString> pagine = Pagine(In(altra));
            if (c.scrittoIn && wxString(altra) == c.scrittoIn) {
                ASSERT_EQ(pagine.size(), 3u) << altra;
                EXPECT_TRUE(pagine.at("index.php").StartsWith(crvPagineSito::GUARDIA));
                EXPECT_TRUE(pagine.at(categoria).Contains("<td align=\"right\">\n7.25\n</td>"));
                EXPECT_TRUE(haChiave);
                EXPECT_EQ(ricordato, In(altra));
            } else {
                EXPECT_EQ(pagine.size(), c.giaInIngrosso && wxString(altra) == "ing" ? 1u : 0u)
                    << altra;
            }
        }
        if (!c.scrittoIn) {
            EXPECT_EQ(haChiave, c.ingrossoRicordato);
            if (haChiave) {
                EXPECT_EQ(ricordato, In("ing"));
            }
        }
    }
}

// Which folders hold pages anyone may read, as the user who runs the program sees
// them: only catalogue pages that begin with a dealers' guard, today's or an earlier
// writing's, leave a folder to the dealers; a page that cannot be read, or a folder
// that cannot be listed, never hides public pages.
TEST_F(crvPagineNellaCartellaTest, OnlyGuardedPagesLeaveAFolderToTheDealers) {
    const wxString pubblica = crvPagineSito::Indice(crvPagineSito::PUBBLICO, {});
    const wxString guardata = crvPagineSito::Indice(crvPagineSito::INGROSSO, {});
    const wxString diPrima =
        wxString(crvPagineSito::GUARDIA_PRECEDENTE) + "<html>\n<body>\n</body>\n</html>\n";
    struct Pagina {
        const char* nome;
        wxString testo;
        int permessi;
    };
    const struct {
        const char* caso;
        std::vector<Pagina> pagine;
        int permessiCartella;
        bool pubblica;
    } casi[] = {
        {"vuota", {}, 0755, false},
        {"altri_file", {{"leggimi.txt", pubblica, 0644}, {"index.html", pubblica, 0644}}, 0755,
         false},
        {"ingrosso", {{"index.php", guardata, 0644}, {"categoria7.php", guardata, 0644}}, 0755,
         false},
        {"ingrosso_di_prima", {{"index.php", diPrima, 0644}, {"categoria-1.php", diPrima, 0644}},
         0755, false},
        {"una_pubblica", {{"index.php", guardata, 0644}, {"categoria7.php", pubblica, 0644}}, 0755,
         true},
        {"guardia_a_meta", {{"index.php", wxString(crvPagineSito::GUARDIA).Left(20), 0644}}, 0755,
         true},
        {"vuota_la_pagina", {{"categoria3.php", wxString(), 0644}}, 0755, true},
        {"illeggibile", {{"index.php", guardata, 0644}, {"categoria7.php", pubblica, 0600}}, 0755,
         true},
        {"non_elencabile", {{"index.php", pubblica, 0644}}, 0733, true},
        {"non_elencabile_ingrosso", {{"index.php", guardata, 0644}}, 0733, false},
    };
    crvTestUtenteComune::ApriCartella(Cartella());
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const wxString cartella = Percorso(c.caso);
        ASSERT_TRUE(wxFileName::Mkdir(cartella, 0755));
        for (const Pagina& p : c.pagine) {
            const wxString percorso = wxFileName(cartella, p.nome).GetFullPath();
            wxFFile f(percorso, "wb");
            ASSERT_TRUE(f.Write(p.testo, wxConvUTF8));
            f.Close();
            ASSERT_EQ(chmod(percorso.fn_str(), p.permessi), 0);
        }
        ASSERT_EQ(chmod(cartella.fn_str(), c.permessiCartella), 0);
        bool trovata;
        {
            crvTestUtenteComune utente;
            trovata = crvScritturaSito::ContienePaginePubbliche(cartella);
        }
        EXPECT_EQ(trovata, c.pubblica);
        chmod(cartella.fn_str(), 0755);
    }
}
