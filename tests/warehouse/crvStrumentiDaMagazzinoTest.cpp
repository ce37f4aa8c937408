/*
 * Drives the site creation of the product list and the label button of the product editor through
 * their real buttons, then checks the files, boxes, settings and stored data they leave. Rows go
 * into the database before the list is opened. The answers to the dialogs are queued in
 * crvTestDialoghi before each press, in the order the program asks for them, since the boxes come
 * up while the press is being handled. The first test also sets up a local FTP server and watches
 * both output folders, from just before the press, reading the notices only once the pages have
 * been checked.
 */
#include "app/crvApp.h"
#include "app/crvFramePrincipale.h"
#include "support/crvTestDialoghi.h"
#include "warehouse/crvPanelMagazzino.h"
#include "warehouse/crvPanelOperazioniMagazzino.h"
#include "warehouse/crvPagineSito.h"
#include "warehouse/crvServerFtpProva.h"
#include "warehouse/crvTestFtpSito.h"
#include "warehouse/crvTestMagazzino.h"
#include <wx/config.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
// The warehouse tools as the product list and the product editor reach them.
class crvStrumentiDaMagazzinoTest : public crvTestPanelMagazzino {
protected:
};

// How the files of some folders come and go while it lives, from the kernel's own
// notices: by name, what was made, written or moved in, and from which name each
// rename came.
class crvOsservaCartelle {
public:
    // The kernel starts to record here, so the object must exist before the action it observes.
    // Each watch covers the folder itself, not the folders below it, and deletions are not asked
    // for.
    explicit crvOsservaCartelle(const std::vector<wxString>& cartelle)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Notices carry the watch number returned here, not the path, so the map leads back from
        // one to the other. A folder that cannot be watched gives -1, and that key is what
        // IsPronta looks for.
        for (const wxString& c : cartelle)
            m_cartelle[inotify_add_watch(m_fd, c.fn_str(),
                                         IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM |
                                             IN_MOVED_TO)] = c;
    }
    // Closing the descriptor also drops its watches and the notices not yet read.
    ~crvOsservaCartelle() { close(m_fd); }
    // False when inotify did not start or when at least one folder has no watch; without this
    // check a silent watcher would look like a quiet folder.
    bool IsPronta() const { return m_fd >= 0 && !m_cartelle.count(-1); }

    struct Notizia {
        // The IN_* bits of the notice.
        uint32_t cosa;
        wxString file; // the folder and the name
        // The same number in the two halves of one rename, IN_MOVED_FROM and IN_MOVED_TO; it is
        // how they are paired.
        uint32_t cookie;
    };
    // Empties the queue, oldest notice first. The descriptor does not block, so with nothing left
    // read returns -1 and the loop ends instead of waiting. A second call gives only what came in
    // between.
    std::vector<Notizia> Leggi() {
        std::vector<Notizia> notizie;
        // Notices are read in place through a cast pointer, hence the alignment. A read fails if
        // the buffer cannot hold the next notice, and this one has room for many.
        alignas(inotify_event) char buf[64 * 1024];
        for (ssize_t n; (n = read(m_fd, buf, sizeof buf)) > 0;) {
            for (char* p = buf; p < buf + n;) {
                const inotify_event* e = reinterpret_cast<const inotify_event*>(p);
                // The name is relative to the watched folder and ends with a null inside its
                // padding, so it can be read as a C string.
                notizie.push_back({e->mask, m_cartelle[e->wd] + "/" + wxString::FromUTF8(e->name),
                                   e->cookie});
                // Notices differ in length: a fixed header, then len bytes of padded name. For
                // "index.php", 10 bytes with the null are padded to 16, so the step is 16 + 16 =
                // 32. The kernel hands over whole notices only, so p ends exactly at buf + n.
                p += sizeof(inotify_event) + e->len;
            }
        }
        return notizie;
    }

private:
    int m_fd;
    // Watch number to folder path.
    std::map<int, wxString> m_cartelle;
};

// Lists files at every depth, without the folders themselves. Hidden names are included so that a
// temporary file left behind, whose name starts with a dot, breaks the comparison with the
// expected pages.
std::vector<wxString> FileIn(const wxString& cartella) {
    wxArrayString nomi;
    wxDir::GetAllFiles(cartella, &nomi, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    std::vector<wxString> r;
    // Drops the folder and the separator after it, so the folder must be given without a final
    // slash: under ".../ftp" the result is "ingrosso/index2.php".
    for (const wxString& n : nomi)
        r.push_back(n.Mid(cartella.length() + 1));
    // A directory returns its names in no fixed order; sorted, they can be compared with a list.
    std::sort(r.begin(), r.end());
    return r;
}

// A page that cannot be opened or read gives a marker, which differs from the text of an empty
// page.
wxString TestoDi(const wxString& percorso) {
    wxFFile f(percorso, "rb");
    wxString testo;
    if (!f.IsOpened() || !f.ReadAll(&testo, wxConvUTF8))
        return "(missing)";
    return testo;
}
} // namespace

// One press of "Crea sito" as the user makes it, with a real FTP server: the server is
// left with an empty index2.php in /ingrosso and nothing else, the public pages go to
// the public folder, the dealers' chooser refuses that folder with its box and comes
// back, and the dealers' pages go to the next folder chosen. Every page, new or
// replacing an old one, reaches its name only by the rename of a whole file written
// under a temporary name beside it.
TEST_F(crvStrumentiDaMagazzinoTest, CreaSitoWithTheFtpServerAndTheTwoFolders) {
    const long long vini = Categoria("Vini");
    const long long rossi = Categoria("Rossi", vini);
    // The two prices differ so that the dealers' one, 7.25, can be searched for on the public
    // pages, where it must not appear.
    Prodotto({{"id_fornitore", Fornitore("Rossi srl")},
              {"codice", "CH"},
              {"descrizione", "Chianti"},
              {"quantita_posseduta", 6.0},
              {"prezzo_listino", 7.25},
              {"prezzo_listino2", 10.0},
              {"a_magazzino", 1},
              {"id_categoria", rossi}});
    ASSERT_TRUE(ApriLista());

    const wxString radice = Percorso("ftp");
    ASSERT_TRUE(wxFileName::Mkdir(radice + "/ingrosso", 0700, wxPATH_MKDIR_FULL));
    {
        // The inner block closes the file, so its old content is on disk before the server starts.
        // A size of zero at the end then proves that the file was replaced or emptied.
        wxFFile vecchio(radice + "/ingrosso/index2.php", "wb");
        ASSERT_TRUE(vecchio.Write(wxString("contenuto vecchio")));
    }
    crvServerFtpProva server(radice, "vardo", "s3gr3t0!");
    ASSERT_TRUE(server.Avviato());
    // The user and password left to their defaults are the ones the server was started with.
    crvImpostaFtpSito(server.Porta());

    const wxString pubblico = Percorso("pubblico"), ingrosso = Percorso("ingrosso");
    ASSERT_TRUE(wxFileName::Mkdir(pubblico) && wxFileName::Mkdir(ingrosso));
    // Both sites were written before: their old pages are replaced.
    for (const wxString& cartella : {pubblico, ingrosso}) {
        wxFFile f(cartella + "/index.php", "wb");
        ASSERT_TRUE(f.Write(wxString(cartella == ingrosso ? crvPagineSito::GUARDIA : "") +
                            "<html>vecchia</html>\n"));
    }
    // Settings as an earlier run would leave them.
    wxGetApp().GetConfig()->Write("path_ultimo_sito_pubblico", pubblico);
    wxGetApp().GetConfig()->Write("path_ultimo_sito_ingrosso", ingrosso);

    crvTestDialoghi& d = crvTestDialoghi::Get();
    // In order: the public folder, the same folder again for the dealers, the refusal box, the
    // right dealers' folder, the closing box.
    d.RispondiPercorso(pubblico);
    d.RispondiPercorso(pubblico);
    d.Rispondi(wxID_OK);
    d.RispondiPercorso(ingrosso);
    d.Rispondi(wxID_OK);
    // Built after the old pages are written, so that those writes leave no notices.
    crvOsservaCartelle osserva({pubblico, ingrosso});
    ASSERT_TRUE(osserva.IsPronta());
    Premi(crvPanelMagazzino::ID_CREA_SITO);

    std::vector<wxString> mostrati;
    for (const crvBoxMostrato& b : d.Mostrati())
        mostrati.push_back(b.testo);
    const wxString rifiuto = "La cartella scelta contiene il sito pubblico: scegliere un'altra "
                             "cartella per il sito dei rivenditori.";
    // The choosers are recorded among the boxes, so one comparison covers which ones came up and
    // in what order.
    EXPECT_EQ(mostrati, std::vector<wxString>({"Directory sito pubblico",
                                               "Directory sito ingrosso", rifiuto,
                                               "Directory sito ingrosso",
                                               "Creazione sito terminata"}));
    ASSERT_EQ(d.Numero(), 5u);
    EXPECT_EQ(d.Mostrati()[2].titolo, "Attenzione");
    EXPECT_TRUE(d.Mostrati()[2].stile & wxICON_WARNING);
    EXPECT_TRUE(d.Mostrati()[2].stile & wxOK);

    // The FTP step: an empty index2.php in /ingrosso, the old one emptied, no page sent.
    EXPECT_EQ(FileIn(radice), std::vector<wxString>({"ingrosso/index2.php"}));
    EXPECT_EQ(wxFileName::GetSize(radice + "/ingrosso/index2.php"), 0u);

    // -1 is the id the fixture stores where there is no category; its page is expected even though
    // the only product has one.
    const std::vector<wxString> pagine = {
        "categoria-1.php", wxString::Format("categoria%lld.php", rossi),
        wxString::Format("categoria%lld.php", vini), "index.php"};
    std::vector<wxString> attese = pagine;
    // FileIn returns sorted names, while the list above puts the child category before its parent.
    std::sort(attese.begin(), attese.end());
    EXPECT_EQ(FileIn(pubblico), attese);
    EXPECT_EQ(FileIn(ingrosso), attese);
    const wxString paginaRossi = wxString::Format("/categoria%lld.php", rossi);
    EXPECT_TRUE(TestoDi(pubblico + paginaRossi).Contains("<td align=\"right\">\n10.0\n</td>"));
    EXPECT_TRUE(TestoDi(ingrosso + paginaRossi).Contains("<td align=\"right\">\n7.25\n</td>"));
    for (const wxString& p : pagine) {
        const wxString pub = TestoDi(pubblico + "/" + p), ing = TestoDi(ingrosso + "/" + p);
        EXPECT_FALSE(pub.Contains("password_protect")) << p;
        EXPECT_FALSE(pub.Contains("7.25")) << p;
        EXPECT_FALSE(pub.Contains("vecchia")) << p;
        EXPECT_TRUE(ing.StartsWith(crvPagineSito::GUARDIA)) << p;
        EXPECT_FALSE(ing.Contains("vecchia")) << p;
    }

    // Under their own names the pages were only renamed into place, each from a hidden
    // name of its own beside it; nothing was made or written under the final names (the
    // whole file, once in place, is only closed).
    std::map<uint32_t, wxString> partenze;
    // A multiset, so that a page renamed into place twice counts twice and fails the comparison at
    // the end.
    std::multiset<wxString> arrivati;
    for (const crvOsservaCartelle::Notizia& n : osserva.Leggi()) {
        const wxString nome = wxFileName(n.file).GetFullName();
        const bool finale = std::find(pagine.begin(), pagine.end(), nome) != pagine.end();
        if (n.cosa & IN_MOVED_FROM) {
            partenze[n.cookie] = n.file;
        } else if (n.cosa & IN_MOVED_TO) {
            EXPECT_TRUE(finale) << n.file;
            // The departure of a rename is queued before its arrival, so the cookie is already
            // known here. A file moved in from an unwatched folder would have no departure and
            // stop the test.
            ASSERT_TRUE(partenze.count(n.cookie)) << n.file;
            const wxString da = partenze[n.cookie];
            // Staying in one folder keeps the rename on one file system, where it replaces the old
            // page in a single step.
            EXPECT_EQ(wxFileName(da).GetPath(), wxFileName(n.file).GetPath()) << da;
            EXPECT_TRUE(wxFileName(da).GetFullName().StartsWith("." + nome + ".")) << da;
            arrivati.insert(n.file);
        } else {
            // A file still open when it is renamed reports its close under the new name. The exact
            // comparison lets only that pass, and only after the arrival; a later write would
            // fail.
            const bool chiusaAlSuoPosto = n.cosa == IN_CLOSE_WRITE && arrivati.count(n.file);
            EXPECT_TRUE(!finale || chiusaAlSuoPosto) << n.file << " " << n.cosa;
        }
    }
    // Two folders with four pages each: eight arrivals, one for each page.
    std::multiset<wxString> attesi;
    for (const wxString& cartella : {pubblico, ingrosso})
        for (const wxString& p : pagine)
            attesi.insert(cartella + "/" + p);
    EXPECT_EQ(arrivati, attesi);

    // The refused choice must not have been remembered: the dealers' key names their own folder,
    // not the public one.
    wxString chiave;
    EXPECT_TRUE(wxGetApp().GetConfig()->Read("path_ultimo_sito_pubblico", &chiave));
    EXPECT_EQ(chiave, pubblico);
    EXPECT_TRUE(wxGetApp().GetConfig()->Read("path_ultimo_sito_ingrosso", &chiave));
    EXPECT_EQ(chiave, ingrosso);
}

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
    // Calling off the dealers' chooser does not undo the public site: the closing box still comes,
    // the fourth in all.
    crvTestDialoghi::Get().AnnullaPercorso();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(crvPanelMagazzino::ID_CREA_SITO);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 4u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Creazione sito terminata");

    wxFFile indice(wxFileName(cartella, "index.php").GetFullPath(), "rb");
    wxString testo;
    ASSERT_TRUE(indice.ReadAll(&testo, wxConvUTF8));
    // Siblings go by name, so Birre precedes Vini although it was inserted last, and it is listed
    // without products. Each level adds three spaces: none for Vini, three for Rossi, six for
    // Toscani. The heading and the closing cell at the ends leave no room for further entries.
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
    // Spelled out instead of taken from crvPagineSito::GUARDIA, so that a change to the constant
    // shows up here.
    const std::string guardia = "<?php require(\"password_protect.php\"); ?>";
    const wxString categoria = wxString::Format("categoria%lld.php", caffe);
    for (const wxString& cartella : {pubblico, ingrosso}) {
        for (const wxString& nome : {wxString("index.php"), categoria}) {
            SCOPED_TRACE((cartella + "/" + nome).utf8_string());
            // Read as raw bytes, because a conversion on the way in could hide a wrong encoding.
            std::ifstream f(wxFileName(cartella, nome).GetFullPath().utf8_string(),
                            std::ios::binary);
            const std::string byte((std::istreambuf_iterator<char>(f)),
                                   std::istreambuf_iterator<char>());
            const std::string inizio = cartella == ingrosso ? guardia + testa : testa;
            // A file shorter than the expected beginning, or an empty one, compares as different
            // too.
            EXPECT_EQ(byte.compare(0, inizio.size(), inizio), 0) << byte;
            EXPECT_NE(byte.find("Caff\xc3\xa8</a>"), std::string::npos) << byte;
            // The index has the menu only; heading, product and prices are on the category's page.
            if (nome != categoria)
                continue;
            EXPECT_NE(byte.find("<h2>Caff\xc3\xa8</h2>"), std::string::npos) << byte;
            EXPECT_NE(byte.find("<td>\nCavo 2,5 mm\xc2\xb2 &lt;rame&gt; &amp; guaina\n</td>"),
                      std::string::npos)
                << byte;
            EXPECT_NE(byte.find("<td align=\"right\">\n1.46\n</td>"), std::string::npos) << byte;
            // One check for both directions: the dealers' price must be on their page and absent
            // from the public one. The newline ties the match to the end of a line.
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
    // Typed but not saved, so the stored description must still be the old one at the end.
    editor->Campo(crvPanelOperazioniMagazzino::ID_DESCRIZIONE)->SetValue("Chianti riserva");

    // Called off in the print dialog, then refused by the printer.
    crvTestDialoghi::Get().Rispondi(wxID_CANCEL);
    // Each press uses two answers, one for the print dialog and one for the box that reports the
    // outcome.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(crvPanelOperazioniMagazzino::ID_ETICHETTA_DYMO);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Stampa");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Stampa annullata");
    // A failure must lead to a different box from a cancelled print, with its own title and
    // advice.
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
