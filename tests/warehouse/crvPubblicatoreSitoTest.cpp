#include "app/crvApp.h"
#include "app/crvPortachiaviProva.h"
#include "common/crvFileIntero.h"
#include "db/crvSegnalatoreErrori.h"
#include "common/crvAttesa.h"
#include "support/crvLimiteFile.h"
#include "support/crvLavoroFiglio.h"
#include "support/crvTestAttesa.h"
#include "support/crvSecondoProgramma.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestUtenteComune.h"
#include "warehouse/crvImpostazioniFtp.h"
#include "warehouse/crvPassoFtp.h"
#include "warehouse/crvPubblicatoreSito.h"
#include "warehouse/crvScritturaSito.h"
#include "warehouse/crvServerFtpProva.h"
#include "warehouse/crvTestFtpSito.h"
#include "warehouse/crvTestStrumentiMagazzino.h"
#include <optional>
#include <wx/config.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <functional>

namespace {
// A folder whose disk can be filled up for real: a small file system of its own,
// mounted in the test's folder. Where nothing can be mounted, the process itself may
// then write no file past a few bytes (the limit of its file size), which fails the
// writes just the same.
class crvDiscoPiccolo {
public:
    explicit crvDiscoPiccolo(const wxString& cartella) : m_cartella(cartella) {
        wxFileName::Mkdir(cartella, 0700, wxPATH_MKDIR_FULL);
        m_montato = mount("tmpfs", cartella.fn_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                          "size=128k,mode=0700") == 0;
    }
    ~crvDiscoPiccolo() {
        Svuota();
        if (m_montato && umount(m_cartella.fn_str()) != 0)
            umount2(m_cartella.fn_str(), MNT_DETACH);
    }
    void Riempi() {
        if (!m_montato) {
            m_limite.emplace(64);
            ASSERT_TRUE(m_limite->Fatto());
            return;
        }
        wxFFile riempitivo(wxFileName(m_cartella, "riempitivo").GetFullPath(), "wb");
        ASSERT_TRUE(riempitivo.IsOpened());
        const std::string blocco(4096, 'x');
        wxLogNull silenzio;
        for (int i = 0; i < 1000 && riempitivo.Write(blocco.data(), blocco.size()) ==
                                        blocco.size();
             ++i)
            ;
        riempitivo.Close();
        ASSERT_LT(
            wxFileName::GetSize(wxFileName(m_cartella, "riempitivo").GetFullPath()).GetValue(),
            1000u * 4096u);
    }
    void Svuota() {
        m_limite.reset();
        const wxString riempitivo = wxFileName(m_cartella, "riempitivo").GetFullPath();
        if (wxFileName::FileExists(riempitivo))
            wxRemoveFile(riempitivo);
    }

private:
    wxString m_cartella;
    bool m_montato = false;
    std::optional<crvTest::crvLimiteFile> m_limite;
};

class crvPubblicatoreSitoTest : public crvTestStrumentiMagazzino {
protected:
    void SetUp() override {
        crvTestStrumentiMagazzino::SetUp();
        InserisciCategoria(1, -1, "Vini");
        InserisciCategoria(2, 1, "Rossi");
        InserisciCategoria(3, 2, "Toscani");
        InserisciCategoria(4, -1, "Birre");
        categorie = {{"4", "Birre", 0}, {"1", "Vini", 0}, {"2", "Rossi", 1}, {"3", "Toscani", 2}};
        crvProdottoProva p;
        p.codice = "CH";
        p.descrizione = "Chianti";
        p.quantita = 6;
        p.prezzo1 = 7.5;
        p.prezzo2 = 10;
        p.idCategoria = 3;
        InserisciProdotto(p);
        p.codice = "BR";
        p.descrizione = "Brunello <riserva> & co";
        p.prezzo2 = 31.25;
        InserisciProdotto(p);
        p.codice = "NL";
        p.descrizione = "Fuori listino";
        p.aMagazzino = "0";
        InserisciProdotto(p);
        p.codice = "SC";
        p.descrizione = "Senza categoria";
        p.aMagazzino = "1";
        p.idCategoria = -1;
        InserisciProdotto(p);
    }
    wxString Cartella(const wxString& nome) {
        const wxString c = Percorso(nome);
        wxFileName::Mkdir(c, 0700, wxPATH_MKDIR_FULL);
        return c;
    }
    static wxString Leggi(const wxString& cartella, const wxString& nome) {
        wxFFile f(wxFileName(cartella, nome).GetFullPath(), "rb");
        wxString testo;
        if (!f.IsOpened() || !f.ReadAll(&testo, wxConvUTF8))
            return "(missing)";
        return testo;
    }
    static std::vector<wxString> File(const wxString& cartella) {
        wxArrayString nomi;
        wxDir::GetAllFiles(cartella, &nomi, wxEmptyString, wxDIR_FILES);
        std::vector<wxString> r;
        for (const wxString& n : nomi)
            r.push_back(wxFileName(n).GetFullName());
        std::sort(r.begin(), r.end());
        return r;
    }
    // Every file under a folder, as paths below it.
    static std::vector<wxString> TuttiIFile(const wxString& cartella) {
        wxArrayString nomi;
        wxDir::GetAllFiles(cartella, &nomi, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
        return std::vector<wxString>(nomi.begin(), nomi.end());
    }
    std::vector<wxString> Mostrati() const {
        std::vector<wxString> r;
        for (const crvBoxMostrato& b : crvTestDialoghi::Get().Mostrati())
            r.push_back(b.testo);
        return r;
    }

    std::vector<crvCategoriaSito> categorie;
};
const std::vector<wxString> PAGINE = {"categoria-1.php", "categoria1.php", "categoria2.php",
                                      "categoria3.php",  "categoria4.php", "index.php"};
} // namespace

TEST_F(crvPubblicatoreSitoTest, WritesEveryPageOfASiteFromTheTable) {
    const wxString cartella = Cartella("pubblico");
    crvScritturaSito scrittura(Db(), categorie, [](const wxString& t) { ADD_FAILURE() << t; });
    EXPECT_EQ(scrittura.Scrivi(cartella, crvPagineSito::INGROSSO), 6);
    EXPECT_EQ(File(cartella), PAGINE);

    const wxString toscani = Leggi(cartella, "categoria3.php");
    EXPECT_EQ(toscani,
              crvPagineSito::Categoria(crvPagineSito::INGROSSO, categorie, "Toscani",
                                       {{"BR", "Brunello <riserva> & co", "6.0", "7.5", "31.25"},
                                        {"CH", "Chianti", "6.0", "7.5", "10.0"}}));
    // By description in byte order, only products in the price list, values as stored.
    EXPECT_LT(toscani.Find("Brunello &lt;riserva&gt; &amp; co"), toscani.Find("Chianti"));
    EXPECT_FALSE(toscani.Contains("Fuori listino"));
    EXPECT_TRUE(toscani.Contains("<td align=\"right\">\n31.25\n</td>\n"));
    EXPECT_TRUE(toscani.Contains("<td align=\"right\">\n6.0\n</td>\n"));
    // The products without a category have their own page, which no menu names.
    EXPECT_TRUE(Leggi(cartella, "categoria-1.php").Contains("<h2>Nessuna categoria</h2>"));
    EXPECT_TRUE(Leggi(cartella, "categoria-1.php").Contains("Senza categoria"));
    EXPECT_FALSE(Leggi(cartella, "index.php").Contains("categoria-1.php"));
    EXPECT_FALSE(Leggi(cartella, "categoria4.php").Contains("<tr>\n<td>\n"));
    for (const wxString& nome : PAGINE) {
        EXPECT_FALSE(Leggi(cartella, nome).Contains("\r")) << nome;
        EXPECT_FALSE(Leggi(cartella, nome).StartsWith(wxString(wxUniChar(0xFEFF)))) << nome;
    }

    // Publishing again overwrites; a page of a category gone since stays.
    ASSERT_TRUE(Db().Esegui("DELETE FROM categorie WHERE id = 4"));
    categorie.erase(categorie.begin());
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET descrizione = 'Chianti classico' "
                            "WHERE codice = 'CH'"));
    EXPECT_EQ(scrittura.Scrivi(cartella, crvPagineSito::INGROSSO), 5);
    EXPECT_EQ(File(cartella), PAGINE);
    EXPECT_TRUE(Leggi(cartella, "categoria3.php").Contains("Chianti classico"));
    EXPECT_FALSE(Leggi(cartella, "index.php").Contains("Birre"));
}

TEST_F(crvPubblicatoreSitoTest, PagesThatCannotBeWrittenAreReportedOneByOne) {
    std::vector<wxString> avvisi;
    crvScritturaSito scrittura(Db(), categorie, [&](const wxString& t) { avvisi.push_back(t); });
    const wxString manca = Percorso("non_esiste");
    EXPECT_EQ(scrittura.Scrivi(manca, crvPagineSito::PUBBLICO), 0);
    ASSERT_EQ(avvisi.size(), 6u);
    EXPECT_EQ(avvisi[0], "Errore durante l'apertura del file:" +
                             wxFileName(manca, "index.php").GetFullPath() +
                             ": la cartella non esiste.");
    EXPECT_EQ(avvisi[1], "Errore durante l'apertura del file:" +
                             wxFileName(manca, "categoria-1.php").GetFullPath() +
                             ": la cartella non esiste.");

    // A failed product query: its box, and the page all the same.
    avvisi.clear();
    const wxString cartella = Cartella("errore");
    ASSERT_TRUE(Db().Esegui("ALTER TABLE magazzino RENAME TO magazzino_vecchio"));
    for (int i = 0; i < 5; ++i)
        crvTestDialoghi::Get().Rispondi(wxID_OK);
    EXPECT_EQ(scrittura.Scrivi(cartella, crvPagineSito::PUBBLICO), 6);
    EXPECT_TRUE(avvisi.empty());
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 5u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore db");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              wxString("Errore durante la lettura della tabella magazzino (") +
                  crvScritturaSito::SQL_PRODOTTI + "): no such table: magazzino");
    EXPECT_TRUE(Leggi(cartella, "categoria3.php")
                    .EndsWith("</tr>\n</table>\n</td>\n</tr>\n"
                              "</table>\n</body>\n</html>\n"));
}

// A full disk: every page that does not fit is reported by name and keeps its old
// version whole; nothing half written is left in the folder.
TEST_F(crvPubblicatoreSitoTest, APageThatDoesNotFitKeepsItsOldVersion) {
    const wxString cartella = Percorso("piccolo");
    crvDiscoPiccolo disco(cartella);
    std::vector<wxString> avvisi;
    crvScritturaSito scrittura(Db(), categorie, [&](const wxString& t) { avvisi.push_back(t); });
    ASSERT_EQ(scrittura.Scrivi(cartella, crvPagineSito::INGROSSO), 6);
    std::map<wxString, wxString> prima;
    for (const wxString& nome : PAGINE)
        prima[nome] = Leggi(cartella, nome);

    // The category's page grows past what the disk holds.
    crvProdottoProva p;
    p.quantita = 1;
    p.prezzo1 = 2;
    p.prezzo2 = 3;
    p.idCategoria = 3;
    for (int i = 0; i < 200; ++i) {
        p.codice = wxString::Format("V%03d", i);
        p.descrizione = wxString::Format("Vino della casa numero %03d in bottiglia", i);
        InserisciProdotto(p);
    }
    disco.Riempi();
    EXPECT_EQ(scrittura.Scrivi(cartella, crvPagineSito::INGROSSO), 0);
    disco.Svuota();
    std::vector<wxString> attesi;
    for (const char* nome : {"index.php", "categoria-1.php", "categoria4.php", "categoria1.php",
                             "categoria2.php", "categoria3.php"})
        attesi.push_back("Errore durante la scrittura del file:" +
                         wxFileName(cartella, nome).GetFullPath() +
                         wxString::FromUTF8(": il disco è pieno."));
    EXPECT_EQ(avvisi, attesi);
    for (const wxString& nome : PAGINE)
        EXPECT_EQ(Leggi(cartella, nome), prima[nome]) << nome;
    std::vector<wxString> rimasti;
    for (const wxString& f : TuttiIFile(cartella))
        rimasti.push_back(wxFileName(f).GetFullName());
    std::sort(rimasti.begin(), rimasti.end());
    EXPECT_EQ(rimasti, PAGINE);

    // With room again the pages are replaced, with their permissions.
    avvisi.clear();
    const wxString indice = wxFileName(cartella, "index.php").GetFullPath();
    ASSERT_EQ(chmod(indice.fn_str(), 0604), 0);
    EXPECT_EQ(scrittura.Scrivi(cartella, crvPagineSito::INGROSSO), 6);
    EXPECT_TRUE(avvisi.empty());
    EXPECT_TRUE(Leggi(cartella, "categoria3.php").Contains("numero 199"));
    EXPECT_TRUE(Leggi(cartella, "categoria3.php").EndsWith("</html>\n"));
    struct stat st;
    ASSERT_EQ(stat(indice.fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
}

TEST_F(crvPubblicatoreSitoTest, PagePathsStayInsideTheFolder) {
    const wxString cartella = Cartella("sito");
    EXPECT_EQ(crvScritturaSito::PercorsoPagina(cartella, "index.php"),
              wxFileName(cartella, "index.php").GetFullPath());
    for (const char* nome : {"../fuori.php", "a/b.php", "..", ".", "", "..\\x.php"})
        EXPECT_EQ(crvScritturaSito::PercorsoPagina(cartella, nome), "") << nome;
    // A category id with a path in it still lands in the folder.
    std::vector<crvCategoriaSito> strane = {{"../../fuori", "Strana", 0}};
    crvScritturaSito scrittura(Db(), strane, [](const wxString& t) { ADD_FAILURE() << t; });
    EXPECT_EQ(scrittura.Scrivi(cartella, crvPagineSito::PUBBLICO), 3);
    EXPECT_EQ(File(cartella),
              std::vector<wxString>({"categoria-1.php", "categoria______fuori.php", "index.php"}));
    EXPECT_FALSE(wxFileName::FileExists(Percorso("fuori.php")));
}

TEST_F(crvPubblicatoreSitoTest, ThePasswordComesFromTheSecretStoreAlone) {
    crvImpostaFtpSito(21, "vardo", "pa\xc3\xa8ss s3gr3t0!");
    wxGetApp().GetConfig()->Flush();
    const crvImpostazioniFtp letti = crvImpostazioniFtp::Leggi(wxGetApp().GetConfig());
    EXPECT_EQ(letti.portachiavi, crvPortachiavi::TROVATO);
    EXPECT_EQ(letti.password, wxString::FromUTF8("pa\xc3\xa8ss s3gr3t0!"));
    EXPECT_EQ(letti.server, "127.0.0.1");
    EXPECT_EQ(letti.porta, 21);
    // Nothing of it in the configuration, nor in any file of the test's folder.
    wxFFile config(PercorsoConfig(), "rb");
    wxString testo;
    ASSERT_TRUE(config.ReadAll(&testo));
    EXPECT_FALSE(testo.Contains("password"));
    EXPECT_TRUE(testo.Contains("utente_ftp_sito=vardo"));
    for (const wxString& f : TuttiIFile(Percorso(""))) {
        wxFFile file(f, "rb");
        wxString contenuto;
        if (file.IsOpened() && file.ReadAll(&contenuto, wxConvISO8859_1)) {
            EXPECT_FALSE(contenuto.Contains("s3gr3t0!")) << f;
        }
    }

    // Taken out of the store: the step says how to put it back, and connects to no one.
    const wxString radice = Cartella("ftp");
    crvServerFtpProva server(radice, "vardo", "s3gr3t0!");
    ASSERT_TRUE(server.Avviato());
    crvImpostaFtpSito(server.Porta(), "vardo", nullptr);
    ASSERT_TRUE(crvPortachiaviProva::Avvia().Cancella("password_ftp_sito"));
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvTestDialoghi::Get().AnnullaPercorso();
    crvTestDialoghi::Get().AnnullaPercorso();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvPubblicatoreSito::Pubblica(Db(), categorie);
    EXPECT_EQ(Mostrati(),
              std::vector<wxString>(
                  {L"La password FTP non è nel portachiavi del desktop: il sito non è stato "
                   L"aggiornato sul server.\nL'amministratore la imposta con:\n"
                   L"secret-tool store --label=\"Corvane FTP\" applicazione wxCorvane chiave "
                   L"password_ftp_sito",
                   "Directory sito pubblico", "Directory sito ingrosso",
                   "Creazione sito terminata"}));
    EXPECT_TRUE(TuttiIFile(radice).empty());
}

// A desktop without a secret service: the FTP step says so in a box, asks for no
// password and keeps none anywhere; the sites are written all the same.
TEST_F(crvPubblicatoreSitoTest, WithoutASecretServiceTheFtpStepSaysSoAndWritesNothing) {
    if (!crvPortachiaviProva::InProcessoSenzaPortachiavi())
        return;
    const wxString radice = Cartella("ftp");
    crvServerFtpProva server(radice, "vardo", "s3gr3t0!");
    ASSERT_TRUE(server.Avviato());
    crvImpostaFtpSito(server.Porta(), "vardo", nullptr);
    const wxString pubblico = Cartella("pubblico");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvTestDialoghi::Get().RispondiPercorso(pubblico);
    crvTestDialoghi::Get().AnnullaPercorso();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvPubblicatoreSito::Pubblica(Db(), categorie);
    const std::vector<wxString> mostrati = Mostrati();
    ASSERT_EQ(mostrati.size(), 4u);
    EXPECT_TRUE(mostrati[0].StartsWith(
        L"Il portachiavi del desktop non è raggiungibile: la password FTP non può essere "
        L"letta e il sito non è stato aggiornato sul server.\n"
        L"Avviare la sessione del desktop con il suo portachiavi e ripetere."))
        << mostrati[0];
    EXPECT_EQ(std::vector<wxString>(mostrati.begin() + 1, mostrati.end()),
              std::vector<wxString>({"Directory sito pubblico", "Directory sito ingrosso",
                                     "Creazione sito terminata"}));
    EXPECT_EQ(File(pubblico), PAGINE);
    // The server was not reached; the configuration holds no password. The parent
    // checks that the home stayed empty.
    EXPECT_TRUE(TuttiIFile(radice).empty());
    wxFFile config(PercorsoConfig(), "rb");
    wxString testo;
    ASSERT_TRUE(config.ReadAll(&testo));
    EXPECT_FALSE(testo.Contains("password"));
}

TEST_F(crvPubblicatoreSitoTest, FtpStepThenBothSites) {
    const wxString radice = Cartella("ftp");
    ASSERT_TRUE(wxFileName::Mkdir(radice + "/ingrosso", 0700));
    {
        wxFFile vecchio(wxFileName(radice + "/ingrosso", "index2.php").GetFullPath(), "wb");
        vecchio.Write(wxString("contenuto vecchio"));
    }
    crvServerFtpProva server(radice, "vardo", "s3gr3t0!");
    ASSERT_TRUE(server.Avviato());
    crvImpostaFtpSito(server.Porta());
    const wxString pubblico = Cartella("pubblico"), ingrosso = Cartella("ingrosso");
    // Cut pages of an earlier writing that was killed.
    for (const char* resto : {".index.php.Qw3rT9", ".categoria3.php.zz00ZZ"}) {
        wxFFile f(wxFileName(pubblico, resto).GetFullPath(), "wb");
        f.Write(wxString("<html>\n<bo"));
    }

    crvTestDialoghi::Get().RispondiPercorso(pubblico);
    crvTestDialoghi::Get().RispondiPercorso(ingrosso);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvPubblicatoreSito::Pubblica(Db(), categorie);
    // Only whole pages are left, and none reached the server.
    EXPECT_EQ(TuttiIFile(pubblico).size(), PAGINE.size());
    EXPECT_EQ(TuttiIFile(ingrosso).size(), PAGINE.size());
    EXPECT_EQ(TuttiIFile(radice).size(), 1u);

    EXPECT_EQ(Mostrati(),
              std::vector<wxString>({"Directory sito pubblico", "Directory sito ingrosso",
                                     "Creazione sito terminata"}));
    // The server keeps an empty index2.php in /ingrosso, and nothing else was sent.
    const wxString index2 = wxFileName(radice + "/ingrosso", "index2.php").GetFullPath();
    ASSERT_TRUE(wxFileName::FileExists(index2));
    EXPECT_EQ(wxFileName::GetSize(index2), 0u);
    EXPECT_EQ(File(radice + "/ingrosso"), std::vector<wxString>({"index2.php"}));
    EXPECT_TRUE(File(radice).empty());

    EXPECT_EQ(File(pubblico), PAGINE);
    EXPECT_EQ(File(ingrosso), PAGINE);
    EXPECT_EQ(Leggi(pubblico, "index.php"),
              crvPagineSito::Indice(crvPagineSito::PUBBLICO, categorie));
    EXPECT_TRUE(Leggi(ingrosso, "categoria3.php").StartsWith("<?php require"));
    EXPECT_FALSE(Leggi(pubblico, "categoria3.php").Contains("Prezzo rivenditori"));
    wxString chiave;
    EXPECT_TRUE(wxGetApp().GetConfig()->Read("path_ultimo_sito_pubblico", &chiave));
    EXPECT_EQ(chiave, pubblico);
    EXPECT_TRUE(wxGetApp().GetConfig()->Read("path_ultimo_sito_ingrosso", &chiave));
    EXPECT_EQ(chiave, ingrosso);
}

// A login the server refuses is said, and the sites are written all the same.
TEST_F(crvPubblicatoreSitoTest, ARefusedLoginDoesNotStopTheSites) {
    const wxString radice = Cartella("ftp");
    ASSERT_TRUE(wxFileName::Mkdir(radice + "/ingrosso", 0700));
    const wxString pubblico = Cartella("pubblico");
    crvServerFtpProva server(radice, "vardo", "s3gr3t0!");
    ASSERT_TRUE(server.Avviato());
    crvImpostaFtpSito(server.Porta(), "altro");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvTestDialoghi::Get().RispondiPercorso(pubblico);
    crvTestDialoghi::Get().AnnullaPercorso();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvPubblicatoreSito::Pubblica(Db(), categorie);
    EXPECT_EQ(
        Mostrati(),
        std::vector<wxString>(
            {L"Errore di connessione per l'aggiornamento del sito\n"
             L"Il server FTP ha rifiutato l'accesso: controllare l'utente e la password.\n"
             L"Risposta del server: 530 Authentication failed.",
             "Directory sito pubblico", "Directory sito ingrosso", "Creazione sito terminata"}));
    EXPECT_EQ(File(pubblico), PAGINE);
    for (const wxString& t : Mostrati())
        EXPECT_FALSE(t.Contains("s3gr3t0!"));
    EXPECT_TRUE(TuttiIFile(radice).empty());

    // Nobody listening, and no server set at all.
    crvTestDialoghi::Get().Azzera();
    crvImpostaFtpSito(crvServerFtpProva::PortaChiusa());
    EXPECT_EQ(crvPassoFtp::Esegui(crvImpostazioniFtp::Leggi(wxGetApp().GetConfig())).esito,
              crvPassoFtp::CONNESSIONE_FALLITA);
    wxGetApp().GetConfig()->DeleteEntry("server_ftp_sito");
    EXPECT_EQ(crvPassoFtp::Esegui(crvImpostazioniFtp::Leggi(wxGetApp().GetConfig())).esito,
              crvPassoFtp::CONNESSIONE_FALLITA);
}

// The dealers' folder missing on the server or not open to the user, an upload the
// server refuses to open, or one whose final reply is a refusal or never comes: the
// box names the folder or the file and gives the server's reply, and the publishing
// stops there (no chooser, no page, no closing message). Nothing reaches a folder of
// the server other than /ingrosso: its root stays empty, and a refused /ingrosso keeps
// what it held.
TEST_F(crvPubblicatoreSitoTest, ARefusedFolderOrFileStopsThePublishing) {
    const wxString radice = Cartella("ftp");
    const wxString ingrossoServer = radice + "/ingrosso";
    const wxString index2 = wxFileName(ingrossoServer, "index2.php").GetFullPath();
    const wxString pubblico = Cartella("pubblico");
    const wxString interrotta =
        L"\nLa creazione del sito è stata interrotta: nessuna pagina è stata scritta.";
    const wxString nonConfermato =
        L"Il server FTP non ha confermato la creazione del file index2.php nella cartella "
        L"/ingrosso: l'aggiornamento del sito non è riuscito.\n";
    const wxString vecchio = "contenuto vecchio";
    const struct {
        const char* caso;
        bool cartella; // /ingrosso is there on the server, with an old index2.php
        const char* permessi;
        const char* fine;
        wxString messaggio;
        const char* index2; // what index2.php holds afterwards; null when there is none
    } casi[] = {
        {"missing folder", false, "elradfmw", "conferma",
         L"Il server FTP non ha aperto la cartella /ingrosso.\n"
         L"Risposta del server: 550 No such file or directory." +
             interrotta,
         nullptr},
        {"folder refused", true, "elradfmw", "cartella_negata",
         L"Il server FTP non ha aperto la cartella /ingrosso.\n"
         L"Risposta del server: 550 Not enough privileges." +
             interrotta,
         "contenuto vecchio"},
        {"file refused", true, "elr", "conferma",
         L"Errore durante la creazione del file index.php\n"
         L"Il server FTP non ha accettato il file index2.php nella cartella /ingrosso.\n"
         L"Risposta del server: 550 Not enough privileges." +
             interrotta,
         "contenuto vecchio"},
        // The upload opened, then the server's final reply is a refusal...
        {"final reply refused", true, "elradfmw", "rifiuta",
         nonConfermato + "Risposta del server: 451 Spazio su disco esaurito." + interrotta, ""},
        // ...or never comes: the connection drops once the data connection closed.
        {"connection broken", true, "elradfmw", "interrompi",
         nonConfermato + L"La connessione si è interrotta prima della risposta del server." +
             interrotta,
         ""},
    };
    for (const auto& c : casi) {
        crvTestDialoghi::Get().Azzera();
        wxFileName::Rmdir(ingrossoServer, wxPATH_RMDIR_RECURSIVE);
        if (c.cartella) {
            ASSERT_TRUE(wxFileName::Mkdir(ingrossoServer, 0700));
            wxFFile f(index2, "wb");
            ASSERT_TRUE(f.Write(vecchio));
        }
        crvServerFtpProva server(radice, "vardo", "s3gr3t0!", c.permessi, c.fine);
        ASSERT_TRUE(server.Avviato());
        crvImpostaFtpSito(server.Porta());
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        crvPubblicatoreSito::Pubblica(Db(), categorie);
        EXPECT_EQ(Mostrati(), std::vector<wxString>({c.messaggio})) << c.caso;
        EXPECT_TRUE(File(pubblico).empty()) << c.caso;
        for (const wxString& t : Mostrati())
            EXPECT_FALSE(t.Contains("s3gr3t0!"));
        EXPECT_TRUE(File(radice).empty()) << c.caso;
        if (c.index2) {
            EXPECT_EQ(File(ingrossoServer), std::vector<wxString>({"index2.php"})) << c.caso;
            EXPECT_EQ(Leggi(ingrossoServer, "index2.php"), c.index2) << c.caso;
        } else {
            EXPECT_FALSE(wxFileName::DirExists(ingrossoServer)) << c.caso;
        }
        EXPECT_FALSE(wxGetApp().GetConfig()->HasEntry("path_ultimo_sito_pubblico")) << c.caso;
    }
}

// A server that stops answering at a step: the step is given up after the limit (10 s
// in the program, shorter here), a box names the step while the program waits, the
// window is drawn meanwhile, and the failure is reported as for a refusal.
TEST_F(crvPubblicatoreSitoTest, ASilentServerIsGivenUpAfterTheLimit) {
    EXPECT_EQ(crvAttesa::LIMITE_MS, 10000);
    const int limite = 2000;
    crvAttesa::ImpostaLimite(limite);
    const wxString radice = Cartella("ftp");
    ASSERT_TRUE(wxFileName::Mkdir(radice + "/ingrosso", 0700));
    const wxString silenzio = L"\nIl server FTP non ha risposto entro 2 secondi.";
    const wxString interrotta =
        L"\nLa creazione del sito è stata interrotta: nessuna pagina è stata scritta.";
    const struct {
        const char* fine;
        wxString passo;
        wxString messaggio;
        bool caricato;
        bool siti; // the publishing goes on to the sites
    } casi[] = {
        {"senza_saluto", crvPassoFtp::TestoConnessione(),
         "Errore di connessione per l'aggiornamento del sito" + silenzio, false, true},
        {"muto_su_stor", crvPassoFtp::TestoInvio(),
         L"Errore durante la creazione del file index.php\n"
         L"Il server FTP non ha accettato il file index2.php nella cartella /ingrosso." +
             silenzio + interrotta,
         false, false},
        // The upload went through, but without the server's word it does not count.
        {"tace", crvPassoFtp::TestoConferma(),
         L"Il server FTP non ha confermato la creazione del file index2.php nella cartella "
         L"/ingrosso: l'aggiornamento del sito non è riuscito." +
             silenzio + interrotta,
         true, false},
    };
    for (const auto& c : casi) {
        crvTestDialoghi::Get().Azzera();
        const wxString index2 = radice + "/ingrosso/index2.php";
        if (wxFileName::FileExists(index2))
            wxRemoveFile(index2);
        crvServerFtpProva server(radice, "vardo", "s3gr3t0!", "elradfmw", c.fine);
        ASSERT_TRUE(server.Avviato());
        crvImpostaFtpSito(server.Porta());
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        if (c.siti) {
            crvTestDialoghi::Get().AnnullaPercorso();
            crvTestDialoghi::Get().AnnullaPercorso();
            crvTestDialoghi::Get().Rispondi(wxID_OK);
        }
        crvTestAttesa osservatore;
        crvPubblicatoreSito::Pubblica(Db(), categorie);
        const long long durata = osservatore.Trascorsi();
        EXPECT_GE(durata, limite) << c.fine;
        EXPECT_EQ(Mostrati(), c.siti ? std::vector<wxString>(
                                           {c.messaggio, "Directory sito pubblico",
                                            "Directory sito ingrosso", "Creazione sito terminata"})
                                     : std::vector<wxString>({c.messaggio}))
            << c.fine;
        // The event loop ran while the program waited, the box naming the step it
        // waited at, the rest of the program closed to input.
        EXPECT_GE(osservatore.UltimoBattito() - osservatore.PrimoBattito(), limite / 2) << c.fine;
        ASSERT_FALSE(osservatore.Testi().empty()) << c.fine;
        EXPECT_EQ(osservatore.Testi().back(), c.passo) << c.fine;
        // Given up at the limit, not at the program's usual 10 s: timed at the step
        // alone, since a loaded machine stretches the writing of the pages around it.
        EXPECT_LT(osservatore.MostratoPer(c.passo), limite + 4000) << c.fine;
        EXPECT_TRUE(osservatore.AltreFinestreBloccate()) << c.fine;
        EXPECT_FALSE(crvTestAttesa::BoxAperto()) << c.fine;
        EXPECT_EQ(File(radice + "/ingrosso"),
                  c.caricato ? std::vector<wxString>({"index2.php"}) : std::vector<wxString>())
            << c.fine;
        EXPECT_TRUE(File(radice).empty()) << c.fine;
    }
    crvAttesa::ImpostaLimite(0);
}

TEST_F(crvPubblicatoreSitoTest, CancellingBothChoosersWritesNothing) {
    wxGetApp().GetConfig()->Write("path_ultimo_sito_pubblico", Percorso("prima"));
    crvTestDialoghi::Get().Rispondi(wxID_OK); // no FTP server set
    crvTestDialoghi::Get().AnnullaPercorso();
    crvTestDialoghi::Get().AnnullaPercorso();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvPubblicatoreSito::Pubblica(Db(), categorie);
    EXPECT_EQ(Mostrati(),
              std::vector<wxString>({"Errore di connessione per l'aggiornamento del sito",
                                     "Directory sito pubblico", "Directory sito ingrosso",
                                     "Creazione sito terminata"}));
    // The keys stay as they were.
    wxString chiave;
    wxGetApp().GetConfig()->Read("path_ultimo_sito_pubblico", &chiave);
    EXPECT_EQ(chiave, Percorso("prima"));
    EXPECT_FALSE(wxGetApp().GetConfig()->HasEntry("path_ultimo_sito_ingrosso"));
    EXPECT_FALSE(wxFileName::FileExists(Percorso("index.php")));
}

namespace {
// What a writing of the site in a child process reported, one text per line; the
// child's exit status in `stato`.
struct crvScritturaFiglio {
    pid_t pid = -1;
    int lettura = -1;
};

// What the writer in another process is under: a limit on the size of its files
// (0: none), whose signal kills it unless ignored; the user it runs as (0: the same).
struct crvCondizioniScrittura {
    unsigned long long limite = 0;
    bool ignoraSegnale = false;
    unsigned utente = 0;
};
} // namespace

// Writes the site into the folder argomenti[1] on its own connection to the database
// argomenti[0] under the conditions argomenti[3..5]; it sends back every warning on
// descriptor argomenti[2]. The categories follow, three arguments each.
CRV_LAVORO_FIGLIO(ScriveIlSito) {
    std::optional<crvTest::crvLimiteFile> limite;
    if (const unsigned long long byte = std::stoull(argomenti[3]))
        limite.emplace(byte, argomenti[4] == "ignora");
    const unsigned utente = unsigned(std::stoul(argomenti[5]));
    if (utente && (setresgid(utente, utente, utente) != 0 || setresuid(utente, utente, utente) != 0))
        return 5;
    std::vector<crvCategoriaSito> categorie;
    for (size_t i = 6; i + 2 < argomenti.size(); i += 3)
        categorie.push_back({wxString::FromUTF8(argomenti[i]), wxString::FromUTF8(argomenti[i + 1]),
                             std::stoi(argomenti[i + 2])});
    crvDatabase db;
    if (!db.Apri(wxString::FromUTF8(argomenti[0]), SQLITE_OPEN_READONLY))
        return 3;
    const int canale = std::stoi(argomenti[2]);
    crvScritturaSito scrittura(db, categorie, [&](const wxString& t) {
        const std::string riga = (t + "\n").utf8_string();
        if (write(canale, riga.data(), riga.size()) != ssize_t(riga.size()))
            _exit(4);
    });
    scrittura.Scrivi(wxString::FromUTF8(argomenti[1]), crvPagineSito::INGROSSO);
    return 0;
}

// Completes the page argomenti[0] that it began, once a byte comes on descriptor
// argomenti[1]; 0 when the page is in place.
CRV_LAVORO_FIGLIO(ScriveUnaPaginaAltrui) {
    crvFileIntero pagina(wxString::FromUTF8(argomenti[0]));
    char c;
    if (!pagina.IsAperto() || read(std::stoi(argomenti[1]), &c, 1) != 1)
        return 2;
    return pagina.Scrivi("scritta dall'altro", 18) && pagina.Completa() ? 0 : 1;
}

namespace {
// Starts a child that writes the site into `cartella` on its own connection to the
// database, under `condizioni`; it sends back every warning.
crvScritturaFiglio AvviaScrittura(const wxString& percorsoDb,
                                  const std::vector<crvCategoriaSito>& categorie,
                                  const wxString& cartella,
                                  const crvCondizioniScrittura& condizioni = {}) {
    int canale[2];
    if (pipe(canale) != 0)
        return {};
    // Only the child's end of the pipe keeps it open once the child ends.
    fcntl(canale[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> argomenti = {
        percorsoDb.utf8_string(), cartella.utf8_string(), std::to_string(canale[1]),
        std::to_string(condizioni.limite), condizioni.ignoraSegnale ? "ignora" : "uccide",
        std::to_string(condizioni.utente)};
    for (const crvCategoriaSito& c : categorie) {
        argomenti.push_back(c.id.utf8_string());
        argomenti.push_back(c.nome.utf8_string());
        argomenti.push_back(std::to_string(c.livello));
    }
    const pid_t figlio = crvLavoroFiglio::Avvia("ScriveIlSito", argomenti);
    close(canale[1]);
    if (figlio < 0) {
        close(canale[0]);
        return {};
    }
    return {figlio, canale[0]};
}

// Waits for the child; its warnings, and its status in `stato`.
std::vector<wxString> FineScrittura(const crvScritturaFiglio& f, int& stato) {
    std::string testo;
    char buf[512];
    for (ssize_t n; (n = read(f.lettura, buf, sizeof buf)) > 0;)
        testo.append(buf, size_t(n));
    close(f.lettura);
    waitpid(f.pid, &stato, 0);
    std::vector<wxString> righe;
    for (const wxString& r : wxSplit(wxString::FromUTF8(testo), '\n', 0))
        if (!r.empty())
            righe.push_back(r);
    return righe;
}

std::vector<wxString> Nascosti(const wxString& cartella) {
    wxArrayString nomi;
    wxDir::GetAllFiles(cartella, &nomi, ".*", wxDIR_FILES | wxDIR_HIDDEN);
    std::vector<wxString> r;
    for (const wxString& n : nomi)
        r.push_back(wxFileName(n).GetFullName());
    std::sort(r.begin(), r.end());
    return r;
}
} // namespace

// A writer killed in the middle of a page leaves its hidden temporary page; the next
// writing removes it, and only it: not the page another program is writing now, nor
// hidden files that are not the program's own temporary pages.
TEST_F(crvPubblicatoreSitoTest, TemporaryPagesOfAKilledWriterGoAtTheNextWriting) {
    const wxString cartella = Cartella("sito");
    crvScritturaSito scrittura(Db(), categorie, [](const wxString& t) { ADD_FAILURE() << t; });
    ASSERT_EQ(scrittura.Scrivi(cartella, crvPagineSito::INGROSSO), 6);
    std::map<wxString, wxString> prima;
    for (const wxString& nome : PAGINE)
        prima[nome] = Leggi(cartella, nome);
    const wxString percorsoDb = Db().Percorso();

    // Killed by the kernel part way into its first page (a file-size limit, its signal
    // left to kill).
    int stato = 0;
    crvCondizioniScrittura limite;
    limite.limite = 100;
    FineScrittura(AvviaScrittura(percorsoDb, categorie, cartella, limite),
                  stato);
    ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGXFSZ) << stato;
    std::vector<wxString> lasciati = Nascosti(cartella);
    ASSERT_EQ(lasciati.size(), 1u);
    EXPECT_TRUE(lasciati[0].StartsWith(".index.php.")) << lasciati[0];

    // Killed while it reads a category's products: another program holds the file, and
    // the kill comes once the page's temporary file is there.
    {
        crvSecondoProgramma altro(percorsoDb);
        ASSERT_TRUE(altro.Esegui("BEGIN EXCLUSIVE; UPDATE magazzino SET codice = codice;"));
        const crvScritturaFiglio f = AvviaScrittura(percorsoDb, categorie, cartella);
        bool visto = false;
        // Bounded by time, not by tries: a loaded machine starts the writer late.
        const wxLongLong fine = wxGetLocalTimeMillis() + 60000;
        while (!visto && wxGetLocalTimeMillis() < fine) {
            for (const wxString& n : Nascosti(cartella))
                visto = visto || n.StartsWith(".categoria-1.php.");
            if (!visto)
                usleep(2000);
        }
        EXPECT_TRUE(visto);
        kill(f.pid, SIGKILL);
        FineScrittura(f, stato);
        EXPECT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL) << stato;
        ASSERT_TRUE(altro.Esegui("ROLLBACK;"));
    }
    // That writer removed the first one's page before it began; its own is left.
    lasciati = Nascosti(cartella);
    ASSERT_EQ(lasciati.size(), 1u);
    EXPECT_TRUE(lasciati[0].StartsWith(".categoria-1.php.")) << lasciati[0];
    for (const wxString& nome : PAGINE)
        EXPECT_EQ(Leggi(cartella, nome), prima[nome]) << nome;

    // Another program writing a page now, and hidden files that are not ours.
    int via[2];
    ASSERT_EQ(pipe(via), 0);
    fcntl(via[1], F_SETFD, FD_CLOEXEC);
    const pid_t scrittore = crvLavoroFiglio::Avvia(
        "ScriveUnaPaginaAltrui",
        {wxFileName(cartella, "categoria1.php").GetFullPath().utf8_string(), std::to_string(via[0])});
    ASSERT_GE(scrittore, 0);
    close(via[0]);
    std::vector<wxString> altrui = {".htaccess", ".index.php.orig", ".note.txt.Ab12Cd",
                                    ".categoria2.php.Ab12C"};
    for (const wxString& nome : altrui) {
        wxFFile f(wxFileName(cartella, nome).GetFullPath(), "wb");
        f.Write(wxString("x"));
    }
    ASSERT_TRUE(wxFileName::Mkdir(wxFileName(cartella, ".index.php.Ab12Cd").GetFullPath()));
    std::vector<wxString> inCorso;
    for (int i = 0; i < 2000 && inCorso.empty(); ++i) {
        for (const wxString& n : Nascosti(cartella))
            if (n.StartsWith(".categoria1.php."))
                inCorso.push_back(n);
        if (inCorso.empty())
            usleep(2000);
    }
    ASSERT_EQ(inCorso.size(), 1u);

    EXPECT_EQ(scrittura.Scrivi(cartella, crvPagineSito::INGROSSO), 6);
    std::vector<wxString> attesi = altrui;
    attesi.push_back(inCorso[0]);
    std::sort(attesi.begin(), attesi.end());
    EXPECT_EQ(Nascosti(cartella), attesi);
    EXPECT_TRUE(wxFileName::DirExists(wxFileName(cartella, ".index.php.Ab12Cd").GetFullPath()));
    for (const wxString& nome : PAGINE)
        EXPECT_EQ(Leggi(cartella, nome), prima[nome]) << nome;

    // The other program's page is whole and in place once it completes it.
    ASSERT_EQ(write(via[1], "x", 1), 1);
    close(via[1]);
    ASSERT_EQ(waitpid(scrittore, &stato, 0), scrittore);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << stato;
    EXPECT_EQ(Leggi(cartella, "categoria1.php"), "scritta dall'altro");
    attesi.erase(std::find(attesi.begin(), attesi.end(), inCorso[0]));
    EXPECT_EQ(Nascosti(cartella), attesi);
}

// A page that cannot be written says why, in the user's words, page by page; the old
// pages stay and nothing temporary is left.
TEST_F(crvPubblicatoreSitoTest, APageThatCannotBeWrittenSaysWhy) {
    const struct {
        const char* nome;
        bool apertura; // the page could not even be begun
        const char* motivo;
        crvCondizioniScrittura condizioni;
        bool cartellaChiusa; // the folder may not be written to
    } casi[] = {
        // Writes past a few bytes fail, their signal ignored as the program does.
        {"the disk is full", false, "il disco è pieno.", {64, true, 0}, false},
        {"no permission", true, "permessi insufficienti per scrivere nella cartella.",
         {0, false, 65534}, true},
    };
    crvTestUtenteComune::ApriCartella(crvTestAmbiente::Cartella());
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const wxString cartella = Cartella(wxString::FromUTF8(c.nome).BeforeFirst(' ') +
                                           wxString::FromUTF8(c.nome).AfterLast(' '));
        crvTestUtenteComune::ApriCartella(cartella);
        crvScritturaSito scrittura(Db(), categorie, [](const wxString& t) { ADD_FAILURE() << t; });
        ASSERT_EQ(scrittura.Scrivi(cartella, crvPagineSito::INGROSSO), 6);
        for (const wxString& nome : PAGINE)
            chmod(wxFileName(cartella, nome).GetFullPath().fn_str(), 0644);
        std::map<wxString, wxString> prima;
        for (const wxString& nome : PAGINE)
            prima[nome] = Leggi(cartella, nome);
        ASSERT_EQ(chmod(Db().Percorso().fn_str(), 0644), 0);
        if (c.cartellaChiusa) {
            ASSERT_EQ(chmod(cartella.fn_str(), 0555), 0);
        }

        int stato = 0;
        const std::vector<wxString> avvisi =
            FineScrittura(AvviaScrittura(Db().Percorso(), categorie, cartella, c.condizioni),
                          stato);
        EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << stato;
        std::vector<wxString> attesi;
        for (const char* nome : {"index.php", "categoria-1.php", "categoria4.php",
                                 "categoria1.php", "categoria2.php", "categoria3.php"})
            attesi.push_back((c.apertura ? "Errore durante l'apertura del file:"
                                         : "Errore durante la scrittura del file:") +
                             wxFileName(cartella, nome).GetFullPath() + ": " +
                             wxString::FromUTF8(c.motivo));
        EXPECT_EQ(avvisi, attesi);
        chmod(cartella.fn_str(), 0700);
        for (const wxString& nome : PAGINE)
            EXPECT_EQ(Leggi(cartella, nome), prima[nome]) << nome;
        EXPECT_TRUE(Nascosti(cartella).empty());
    }
}
