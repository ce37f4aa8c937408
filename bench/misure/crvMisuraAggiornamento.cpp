// Upgrading a version-4.0 file to the current version.
//
// "aggiornamento": a file with 100000 invoices and 1000000 invoice rows (and 10000
// supplies with 100000 rows, so every rewrite has work); the program's upgrade
// (backup, dialog, one transaction per step) against the same statements and row
// rewrites on a bare sqlite3 connection, one transaction per step.
//
// "stallo aggiornamento": a file with 305000 invoices and 3050000 invoice rows; the
// program's whole opening of it (backup, steps, indexes, commit: from the press of OK
// to the main window taking input). "stallo tra le righe": the same opening with the
// window drawn only between the rows of the steps. Both note, run by run, the longest
// time in that span in which no pixel of the "Aggiornamento DB" window changed, as a
// second connection to the X server sees it (counted from the start, so the time
// before the window comes up counts too; a drawing of the same pixels again is no
// change), and the longest disk sync, printed after the measurements.
//
// Each 4.0 file is written once beside the file given; each run works on a fresh copy
// of it, made untimed before the run. A trial run (--prova) writes them small.
#include "crvMisura.h"
#include "controls/crvConversioni.h"
#include "db/crvAggiornamentoDb.h"
#include "db/crvAperturaDb.h"
#include "db/crvDatabase.h"
#include "db/crvFinestraAggiornamento.h"
#include "db/crvRiscritturaRighe.h"
#include "db/crvSchema.h"
#include "db/crvSchemaVersione40.h"
#include "db/crvTransazione.h"
#include "support/crvPixelFinestra.h"
#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/progdlg.h>
#include <glib.h>
#include <sqlite3.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// Every sync of a file to disk in this process (SQLite's and the program's own) goes
// through here and is timed: the one stall a window cannot be drawn through.
namespace {
struct Sincronizzazione {
    bool attiva = false;
    gint64 massimo = 0;
    std::string file;
    int oltre = 0; // syncs longer than a quarter of a second
    std::vector<std::pair<gint64, gint64>> tutte; // each sync: start and end
    // The time spent in reads and writes of files so far (a write the kernel holds back
    // while it writes out the pages already dirty is a wait on the disk as well).
    gint64 io = 0;
    gint64 ioMassimo = 0;
};
Sincronizzazione& Sync() {
    static Sincronizzazione s;
    return s;
}
template <class F> int Cronometra(F chiamata, int fd) {
    const gint64 inizio = g_get_monotonic_time();
    const int rc = chiamata(fd);
    const gint64 fine = g_get_monotonic_time(), durata = fine - inizio;
    Sincronizzazione& s = Sync();
    if (s.attiva) {
        s.oltre += durata > 250000;
        s.tutte.emplace_back(inizio, fine);
        if (durata > s.massimo) {
            s.massimo = durata;
            char nome[512];
            const std::string collegamento = "/proc/self/fd/" + std::to_string(fd);
            const ssize_t n = readlink(collegamento.c_str(), nome, sizeof nome - 1);
            s.file = n > 0 ? std::string(nome, size_t(n)) : std::string("?");
        }
    }
    return rc;
}

// A read or write of a file: timed, without its file's name (they are many).
ssize_t CronometraIo(ssize_t (*chiamata)(int, void*, size_t, off_t), int fd, void* dati,
                     size_t n, off_t dove) {
    const gint64 inizio = g_get_monotonic_time();
    const ssize_t rc = chiamata(fd, dati, n, dove);
    const gint64 durata = g_get_monotonic_time() - inizio;
    Sincronizzazione& s = Sync();
    if (s.attiva) {
        s.io += durata;
        s.ioMassimo = std::max(s.ioMassimo, durata);
    }
    return rc;
}
using Io = ssize_t (*)(int, void*, size_t, off_t);
} // namespace

extern "C" ssize_t pread64(int fd, void* dati, size_t n, off_t dove) {
    static auto vera = reinterpret_cast<Io>(dlsym(RTLD_NEXT, "pread64"));
    return CronometraIo(vera, fd, dati, n, dove);
}
extern "C" ssize_t pwrite64(int fd, const void* dati, size_t n, off_t dove) {
    static auto vera = reinterpret_cast<Io>(dlsym(RTLD_NEXT, "pwrite64"));
    return CronometraIo(vera, fd, const_cast<void*>(dati), n, dove);
}

extern "C" int fsync(int fd) {
    static auto vera = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return Cronometra(vera, fd);
}
extern "C" int fdatasync(int fd) {
    static auto vera = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
    return Cronometra(vera, fd);
}

namespace {

// The rows of a generated 4.0 file, and the name of its model beside the file given.
struct Archivio40 {
    long fatture, righeFattura, forniture, righeFornitura;
    const char* modello;
};
const Archivio40 kConfronto{100000, 10, 10000, 10, "versione40.crv"};
const Archivio40 kStallo{305000, 10, 10000, 10, "versione40-3m.crv"};
// The same files, small, for a trial run (--prova).
const Archivio40 kConfrontoProva{300, 10, 30, 10, "versione40-prova.crv"};
const Archivio40 kStalloProva{600, 10, 30, 10, "versione40-3m-prova.crv"};
const Archivio40& Confronto() {
    return crvMisuraDiProva() ? kConfrontoProva : kConfronto;
}
const Archivio40& ArchivioStallo() {
    return crvMisuraDiProva() ? kStalloProva : kStallo;
}

wxString Cartella(const wxString& file) {
    wxFileName f(file);
    f.MakeAbsolute();
    return f.GetPath();
}
wxString Lavoro(const wxString& file) {
    return Cartella(file) + "/aggiornamento.crv";
}

wxString Data(long n) {
    return wxString::Format("%ld/%ld/%ld", n % 28 + 1, n % 12 + 1, 2000 + n % 10);
}

void Riempi(crvDatabase& db, const Archivio40& a) {
    crvTransazione t(db);
    auto esegui = [&](const wxString& sql, const crvDatabase::Parametri& p) {
        if (!db.Esegui(sql, p))
            crvFallisciMisura("aggiornamento: " + db.UltimoErrore());
    };
    for (long i = 1; i <= 1000; ++i)
        esegui(
            "INSERT INTO clienti VALUES(?,?,'Via Roma 1','Milano','20100','MI','','','','','','')",
            {i, wxString::Format("Cliente %ld", i)});
    for (long i = 1; i <= 100; ++i)
        esegui("INSERT INTO fornitori VALUES(?,?,'','','','','','02-1','02-2','','','','','')",
               {i, wxString::Format("Fornitore %ld", i)});
    for (long i = 1; i <= 5000; ++i)
        esegui("INSERT INTO magazzino VALUES(?,?,'',?,'Articolo',?,10,1,'pz',0,0,0,1,22,'')",
               {i, i % 100 + 1, wxString::Format("A%ld", i), 1.0 + i % 50});
    for (long f = 1; f <= a.fatture; ++f) {
        esegui("INSERT INTO fatture VALUES(?,?,?,?,?,'',0,100,122,'Bonifico 30 gg',1,?)",
               {f, f % 1000 + 1, 2000 + f % 10, f % 1000 + 1, Data(f),
                f % 2 ? Data(f + 30) : wxString()});
        for (long r = 0; r < a.righeFattura; ++r)
            esegui("INSERT INTO righe_fatture VALUES(NULL,?,?,'Articolo',2,5.5,22,'','','pz',0,0,"
                   "0,1,'')",
                   {f, wxString::Format("A%ld", (f + r) % 5000 + 1)});
    }
    for (long f = 1; f <= a.forniture; ++f) {
        esegui("INSERT INTO forniture VALUES(?,?,?,?,?,'',0,50,61,'Ri.Ba.',1)",
               {f, f, 2000 + f % 10, f % 100 + 1, Data(f)});
        for (long r = 0; r < a.righeFornitura; ++r)
            esegui("INSERT INTO righe_forniture VALUES(NULL,?,?,'Articolo',?,?,22,'','','pz',0,0,"
                   "0,1,'')",
                   {f, wxString::Format("A%ld", (f + r) % 5000 + 1), 1.0 + r, 2.5 + r});
    }
    if (!t.Conferma())
        crvFallisciMisura("aggiornamento: " + db.UltimoErrore());
}

void PreparaLavoro(const wxString& file, const Archivio40& a) {
    // The backups of the runs before, removed untimed: the program leaves its own.
    wxArrayString copie;
    wxDir::GetAllFiles(Cartella(file), &copie, "backup*.crv", wxDIR_FILES);
    for (const wxString& c : copie)
        wxRemoveFile(c);
    const wxString modello = Cartella(file) + "/" + a.modello;
    if (!wxFileName::FileExists(modello)) {
        std::fprintf(stderr, "aggiornamento: writing %s...\n", modello.utf8_str().data());
        crvDatabase db;
        if (!db.Apri(modello) || !crvSchemaVersione40::Crea(db))
            crvFallisciMisura("aggiornamento: cannot write " + modello);
        Riempi(db, a);
    }
    if (!wxCopyFile(modello, Lavoro(file), true))
        crvFallisciMisura("aggiornamento: cannot copy " + modello);
    // On disk, as a user's file is: otherwise the first sync of a run would write the
    // whole copy.
    const int fd = open(Lavoro(file).utf8_str().data(), O_RDONLY);
    if (fd < 0 || fsync(fd) != 0)
        crvFallisciMisura("aggiornamento: cannot sync " + Lavoro(file));
    close(fd);
}

// The progress dialog needs the toolkit's windows, which the bench tool does not start.
void AvviaFinestre() {
    static bool avviate = false;
    if (avviate)
        return;
    avviate = true;
    wxApp* app = new wxApp;
    wxApp::SetInstance(app);
    int argc = 1;
    wxChar nome[] = L"corvane_bench";
    wxChar* argv[] = {nome, nullptr};
    if (!app->Initialize(argc, argv))
        crvFallisciMisura("aggiornamento: no display for the progress dialog (run under xvfb)");
}

gint64 CpuDelFilo() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return gint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// One paint of the upgrade's window: when, under which text, and the reads, writes
// and processor time of the program's thread so far.
struct Pittura {
    gint64 ora, io, cpu;
    wxString testo;
};

// The longest time no pixel of the upgrade's window changed during one opening, the
// texts it showed at the change that began that time and at the one that ended it;
// the syncs inside it, and the longest such time once its syncs are taken out (what
// the window could have been moved through), and once its reads and writes are too.
struct Stallo {
    gint64 inizio = 0, fine = 0; // OK pressed; the main window's turn
    gint64 primaFinestra = 0;    // from the start until the window was first seen
    gint64 massimo = 0, syncNelMassimo = 0;
    gint64 daMassimo = 0, daSenzaDisco = 0; // where they began, on the monotonic clock
    int sincronizzazioniNelMassimo = 0;
    wxString testoMassimo, testoInizioMassimo;
    gint64 massimoSenzaSync = 0;
    wxString testoSenzaSync, testoInizioSenzaSync;
    gint64 massimoSenzaDisco = 0, cpuSenzaDisco = 0; // but for its syncs, reads and writes
    wxString testoSenzaDisco, testoInizioSenzaDisco;
    int cambi = 0; // changes seen
    struct Lunga {
        gint64 da, durata, sync;
        wxString testoA, testoB;
        int disegni; // the program's drawings and paints in it
    };
    std::vector<Lunga> oltre; // every time over a quarter of a second without a change
};

// The paint at or before `ora` (the start when none).
const Pittura& PitturaA(const std::vector<Pittura>& pitture, gint64 ora) {
    auto dopo = std::upper_bound(pitture.begin(), pitture.end(), ora,
                                 [](gint64 t, const Pittura& p) { return t < p.ora; });
    return dopo == pitture.begin() ? pitture.front() : *(dopo - 1);
}

// Works out the stall from the changes the X server showed and from what the program
// noted at each paint.
Stallo Analizza(gint64 inizio, gint64 fine, const crvPixelFinestra::Esito& visto,
                std::vector<Pittura> pitture, const Sincronizzazione& y) {
    Stallo s;
    s.inizio = inizio;
    s.fine = fine;
    s.cambi = int(visto.cambi.size());
    s.primaFinestra = visto.cambi.empty() ? fine - inizio : visto.cambi.front() - inizio;
    pitture.insert(pitture.begin(), Pittura{inizio, 0, CpuDelFilo(), "(OK pressed)"});
    std::vector<gint64> punti{inizio};
    for (int64_t c : visto.cambi)
        if (c > inizio && c < fine)
            punti.push_back(c);
    // Past the window's last sight nothing changes until the main window's turn.
    punti.push_back(fine);
    for (size_t i = 0; i + 1 < punti.size(); ++i) {
        const gint64 a = punti[i], b = punti[i + 1], durata = b - a;
        gint64 sync = 0;
        int quante = 0;
        for (const auto& [da, a2] : y.tutte) {
            const gint64 parte = std::min(b, a2) - std::max(a, da);
            if (parte > 0) {
                sync += parte;
                ++quante;
            }
        }
        const Pittura& pa = PitturaA(pitture, a);
        const Pittura& pb = PitturaA(pitture, b);
        const wxString testoA = pa.testo, testoB = pb.testo;
        if (durata > 250000) {
            int disegni = 0;
            for (const Pittura& p : pitture)
                disegni += p.ora > a && p.ora < b;
            s.oltre.push_back({a, durata, sync, testoA, testoB, disegni});
        }
        if (durata > s.massimo) {
            s.massimo = durata;
            s.daMassimo = a;
            s.syncNelMassimo = sync;
            s.sincronizzazioniNelMassimo = quante;
            s.testoInizioMassimo = testoA;
            s.testoMassimo = i + 2 == punti.size() ? wxString("(the main window)") : testoB;
        }
        if (durata - sync > s.massimoSenzaSync) {
            s.massimoSenzaSync = durata - sync;
            s.testoInizioSenzaSync = testoA;
            s.testoSenzaSync = testoB;
        }
        const gint64 io = pb.io - pa.io;
        if (durata - sync - io > s.massimoSenzaDisco) {
            s.massimoSenzaDisco = durata - sync - io;
            s.daSenzaDisco = a;
            s.cpuSenzaDisco = pb.cpu - pa.cpu;
            s.testoInizioSenzaDisco = testoA;
            s.testoSenzaDisco = testoB;
        }
    }
    return s;
}

// What every run on one file saw.
struct Corse {
    std::vector<Stallo> stalli;
    std::vector<Sincronizzazione> sync;
};

// Sees every paint of the upgrade's window, from its very first one, and has the
// watcher of its pixels follow it.
class Pitture : public wxEventFilter {
public:
    Pitture(std::vector<Pittura>& pitture, const wxString& testo, crvPixelFinestra& pixel)
        : m_pitture(pitture), m_testo(testo), m_pixel(pixel) {
        wxEvtHandler::AddFilter(this);
    }
    ~Pitture() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& evento) override {
        if (evento.GetEventType() == wxEVT_PAINT)
            if (auto* finestra = dynamic_cast<wxGenericProgressDialog*>(evento.GetEventObject())) {
                m_pixel.Segui(finestra);
                m_pitture.push_back({g_get_monotonic_time(), Sync().io, CpuDelFilo(), m_testo});
            }
        return Event_Skip;
    }

private:
    std::vector<Pittura>& m_pitture;
    const wxString& m_testo;
    crvPixelFinestra& m_pixel;
};

// The program's opening of the work copy, following its window.
void Apri(const wxString& file, Corse* corse) {
    AvviaFinestre();
    crvPixelFinestra pixel;
    std::vector<Pittura> pitture;
    wxString testo = crvFinestraAggiornamento::TESTO_INIZIO;
    Pitture osserva(pitture, testo, pixel);
    crvFinestraAggiornamento::ImpostaOsservatore([&](wxGenericProgressDialog&, int, const wxString& t) {
        testo = t;
        pitture.push_back({g_get_monotonic_time(), Sync().io, CpuDelFilo(), t});
    });
    Sync() = Sincronizzazione();
    Sync().attiva = true;
    crvDatabase db;
    gint64 inizio = 0;
    {
        crvAperturaDb apertura(db);
        inizio = g_get_monotonic_time(); // OK pressed
        wxString versione;
        if (!apertura.Apri(Lavoro(file), false, versione))
            crvFallisciMisura("aggiornamento: the opening failed at " + versione);
    }
    const gint64 fine = g_get_monotonic_time(); // the main window's turn
    Sync().attiva = false;
    crvFinestraAggiornamento::ImpostaOsservatore(nullptr);
    const crvPixelFinestra::Esito visto = pixel.Ferma();
    db.Chiudi();
    wxArrayString copie;
    wxDir::GetAllFiles(Cartella(file), &copie, "backup*.crv", wxDIR_FILES);
    for (const wxString& c : copie)
        wxRemoveFile(c);
    if (corse) {
        corse->stalli.push_back(Analizza(inizio, fine, visto, pitture, Sync()));
        corse->sync.push_back(Sync());
    }
}

// Where one program run of "aggiornamento" spent its time beyond the statements: read
// from the texts the upgrade gives its window (each step ends with its "Aggiornamento
// completato") and the drawings the window reports.
struct Parti {
    gint64 totale = 0;
    gint64 finestra = 0; // from the call to the window's first text: lock, window, first paint
    gint64 copia = 0;    // the backup, with the drawings between its pieces
    gint64 testi = 0;    // drawing the steps' texts (waits for the X server too)
    int quantiTesti = 0, testiDisegnati = 0; // texts given, and drawings of a text
    int disegniCopia = 0, disegniPassi = 0; // drawings from inside the backup and the steps
    std::map<std::string, gint64> passi;     // each step, by its source version
};
// The same steps on the bare side, timed one by one.
struct PassiNudi {
    std::map<std::string, gint64> passi;
};
std::map<wxString, std::vector<Parti>>& PartiProgramma() {
    static std::map<wxString, std::vector<Parti>> p;
    return p;
}
std::map<wxString, std::vector<PassiNudi>>& PartiNude() {
    static std::map<wxString, std::vector<PassiNudi>> p;
    return p;
}
// What one drawing from inside a statement costs, the window up and nothing else going
// on (measured untimed before each run; the runs' drawings are counted).
std::map<wxString, std::vector<gint64>>& CostoDisegno() {
    static std::map<wxString, std::vector<gint64>> c;
    return c;
}

void MisuraDisegno(const wxString& file) {
    AvviaFinestre();
    const auto intervallo = crvFinestraAggiornamento::Intervallo();
    std::vector<gint64> durate;
    {
        crvFinestraAggiornamento finestra;
        finestra.Mostra(10, "Prova");
        crvFinestraAggiornamento::ImpostaIntervallo(std::chrono::milliseconds(0));
        for (int i = 0; i < 21; ++i) {
            const gint64 da = g_get_monotonic_time();
            finestra.Ravviva();
            durate.push_back(g_get_monotonic_time() - da);
        }
        crvFinestraAggiornamento::ImpostaIntervallo(intervallo);
    }
    std::sort(durate.begin(), durate.end());
    CostoDisegno()[file].push_back(durate[durate.size() / 2]);
}

void AggiornaConIlProgramma(const wxString& file) {
    AvviaFinestre();
    const gint64 inizio = g_get_monotonic_time();
    struct Momento {
        gint64 ora;
        int valore;
        wxString testo;
        gint64 durata = 0; // of the drawing
    };
    std::vector<Momento> testi, disegni;
    crvFinestraAggiornamento::ImpostaOsservatore(
        [&](wxGenericProgressDialog&, int valore, const wxString& testo) {
            const auto durata =
                std::chrono::steady_clock::now() - crvFinestraAggiornamento::InizioDisegno();
            disegni.push_back(
                {g_get_monotonic_time(), valore, testo,
                 gint64(std::chrono::duration_cast<std::chrono::microseconds>(durata).count())});
        });
    crvDatabase db;
    if (!db.Apri(Lavoro(file)))
        crvFallisciMisura("aggiornamento: " + db.UltimoErrore());
    crvAggiornamentoDb aggiornamento(db, crvCatenaAggiornamenti(), crvSchema::VERSIONE);
    aggiornamento.ImpostaOsservatore([&](int valore, const wxString& testo) {
        testi.push_back({g_get_monotonic_time(), valore, testo});
    });
    wxString versione = "4.0";
    if (!aggiornamento.Aggiorna(versione))
        crvFallisciMisura("aggiornamento: the upgrade stopped at " + versione);
    db.Chiudi();
    crvFinestraAggiornamento::ImpostaOsservatore(nullptr);
    Parti p;
    p.totale = g_get_monotonic_time() - inizio;
    if (testi.size() < 2)
        crvFallisciMisura("aggiornamento: the window showed no step");
    // The first text comes with the window, before the backup; the second opens the
    // first step.
    p.finestra = testi[0].ora - inizio;
    p.copia = testi[1].ora - testi[0].ora;
    // A text is drawn when given, or later (from inside a statement), or not at all
    // when the next one comes within the window's beat.
    for (const Momento& d : disegni) {
        if (d.valore < 0)
            ++(d.ora < testi[1].ora ? p.disegniCopia : p.disegniPassi);
        else if (d.ora >= testi[1].ora) {
            p.testi += d.durata;
            ++p.testiDisegnati;
        }
    }
    p.quantiTesti = int(testi.size()) - 1;
    gint64 inizioPasso = testi[1].ora;
    const wxString completato = " Aggiornamento completato";
    for (size_t t = 1; t < testi.size(); ++t)
        if (testi[t].testo.EndsWith(completato)) {
            p.passi[testi[t].testo.BeforeFirst('-').utf8_str().data()] +=
                testi[t].ora - inizioPasso;
            inizioPasso = testi[t].ora;
        }
    PartiProgramma()[file].push_back(p);
}

// Over every run on a file.
Corse& CorseProgramma(const wxString& file) {
    static std::map<wxString, Corse> s;
    return s[file];
}
Corse& CorseTraLeRighe(const wxString& file) {
    static std::map<wxString, Corse> s;
    return s[file];
}

void ApriSeguendoLaFinestra(const wxString& file) {
    Apri(file, &CorseProgramma(file));
}

// The window drawn only where the steps show a text, as before it was drawn from
// inside them too.
void ApriDisegnandoTraLeRighe(const wxString& file) {
    const auto intervallo = crvFinestraAggiornamento::Intervallo();
    crvFinestraAggiornamento::ImpostaIntervallo(std::chrono::hours(24));
    Apri(file, &CorseTraLeRighe(file));
    crvFinestraAggiornamento::ImpostaIntervallo(intervallo);
}

// ---- the same work on a bare connection ----

struct Nudo {
    sqlite3* db = nullptr;

    void Fallisci(const char* cosa) {
        crvFallisciMisura(wxString("aggiornamento (nudo): ") + cosa + ": " + sqlite3_errmsg(db));
    }
    void Exec(const char* sql) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            Fallisci(sql);
    }
    sqlite3_stmt* Prepara(const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
            Fallisci(sql);
        return st;
    }
    void Passo(sqlite3_stmt* st) {
        if (sqlite3_step(st) != SQLITE_DONE)
            Fallisci("update");
        sqlite3_reset(st);
    }
    static wxString Testo(sqlite3_stmt* st, int i) {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        return t ? wxString::FromUTF8(t) : wxString();
    }
    static void LegaTesto(sqlite3_stmt* st, int i, const wxString& testo) {
        sqlite3_bind_text(st, i, testo.utf8_str().data(), -1, SQLITE_TRANSIENT);
    }

    // Every row of the query rewritten with `scrivi`, streaming, one update per row.
    template <class F> void PerOgniRiga(const wxString& query, const char* aggiorna, F scrivi) {
        sqlite3_stmt* leggi = Prepara(query.utf8_str().data());
        sqlite3_stmt* upd = Prepara(aggiorna);
        while (sqlite3_step(leggi) == SQLITE_ROW)
            if (scrivi(leggi, upd))
                Passo(upd);
        sqlite3_finalize(leggi);
        sqlite3_finalize(upd);
    }

    void DateFatture(const wxString& q) {
        PerOgniRiga(q, "UPDATE fatture SET data=?,data_pagamento=? WHERE (fatture.id = ?);",
                    [](sqlite3_stmt* r, sqlite3_stmt* u) {
                        LegaTesto(u, 1, ConvertiDataInIso(Testo(r, 1)));
                        LegaTesto(u, 2, ConvertiDataInIso(Testo(r, 2)));
                        sqlite3_bind_int64(u, 3, sqlite3_column_int64(r, 0));
                        return true;
                    });
    }
    void DataForniture(const wxString& q) {
        PerOgniRiga(q, "UPDATE forniture SET data=? WHERE (forniture.id = ?);",
                    [](sqlite3_stmt* r, sqlite3_stmt* u) {
                        LegaTesto(u, 1, ConvertiDataInIso(Testo(r, 1)));
                        sqlite3_bind_int64(u, 2, sqlite3_column_int64(r, 0));
                        return true;
                    });
    }
    void DataPagamento(const wxString& q, const char* aggiorna, int colonna) {
        PerOgniRiga(q, aggiorna, [colonna](sqlite3_stmt* r, sqlite3_stmt* u) {
            wxString data = Testo(r, colonna);
            if (!data.Contains("/"))
                return false;
            LegaTesto(u, 1, ConvertiDataInIso(data));
            sqlite3_bind_int64(u, 2, sqlite3_column_int64(r, 0));
            return true;
        });
    }
    void RigheForniture(const wxString& q) {
        sqlite3_stmt* intera =
            Prepara("UPDATE righe_forniture SET totale=?,costo_medio=?,margine=?,ricarico=? WHERE "
                    "(righe_forniture.id = ?);");
        PerOgniRiga(
            q,
            "UPDATE righe_forniture SET totale=COALESCE(?,totale),costo_medio=COALESCE(?,costo_"
            "medio),margine=COALESCE(?,margine),ricarico=COALESCE(?,ricarico) WHERE "
            "(righe_forniture.id = ?);",
            [&](sqlite3_stmt* r, sqlite3_stmt* parte) {
                auto c = crvRiscritturaRighe::CalcolaRigaFornitura(sqlite3_column_double(r, 1),
                                                                   sqlite3_column_double(r, 2),
                                                                   sqlite3_column_double(r, 4));
                bool tutte =
                    c.totaleValido && c.costoMedioValido && c.margineValido && c.ricaricoValido;
                sqlite3_stmt* u = tutte ? intera : parte;
                auto lega = [u](int i, bool valido, double v) {
                    valido ? sqlite3_bind_double(u, i, v) : sqlite3_bind_null(u, i);
                };
                lega(1, c.totaleValido, c.totale);
                lega(2, c.costoMedioValido, c.costoMedio);
                lega(3, c.margineValido, c.margine);
                lega(4, c.ricaricoValido, c.ricarico);
                sqlite3_bind_int64(u, 5, sqlite3_column_int64(r, 0));
                if (tutte)
                    Passo(u);
                return !tutte;
            });
        sqlite3_finalize(intera);
    }

    void Riscrittura(const wxString& da, int n, const wxString& q) {
        if (da == "6.0")
            DateFatture(q);
        else if (da == "7.35")
            DataForniture(q);
        else if (da == "8.14")
            RigheForniture(q);
        else if (da == "8.5")
            DataPagamento(q,
                          "UPDATE pagamenti_forniture SET data=? WHERE "
                          "(pagamenti_forniture.id = ?);",
                          2);
        else if (da == "8.6")
            DataPagamento(q,
                          "UPDATE pagamenti_forniture SET data_saldo=? WHERE "
                          "(pagamenti_forniture.id = ?);",
                          6);
        else if (da == "8.9" && n == 0)
            DataPagamento(q,
                          "UPDATE pagamenti_fatture SET data=? WHERE "
                          "(pagamenti_fatture.id = ?);",
                          2);
        else if (da == "8.9" || da == "8.17")
            DataPagamento(q,
                          "UPDATE pagamenti_fatture SET data_saldo=? WHERE "
                          "(pagamenti_fatture.id = ?);",
                          6);
        else if (da == "8.16")
            DataPagamento(q,
                          "UPDATE pagamenti_vendite SET data_saldo=? WHERE "
                          "(pagamenti_vendite.id = ?);",
                          6);
        else
            crvFallisciMisura("aggiornamento (nudo): no rewrite for step " + da);
    }
};

void AggiornaNudo(const wxString& file) {
    Nudo n;
    if (!(n.db = crvApriNudo(Lavoro(file))))
        n.Fallisci("open");
    sqlite3_stmt* versione = n.Prepara("UPDATE parametri_generali SET versione=?");
    PassiNudi tempi;
    for (const crvPassoAggiornamento& passo : crvCatenaAggiornamenti()) {
        const gint64 inizio = g_get_monotonic_time();
        n.Exec("BEGIN IMMEDIATE");
        int riscritture = 0;
        for (const crvRigaAggiornamento& riga : passo.righe)
            for (const crvIstruzioneAggiornamento& istruzione : riga.istruzioni) {
                if (istruzione.riscrittura)
                    n.Riscrittura(passo.da, riscritture++, istruzione.sql);
                else
                    n.Exec(istruzione.sql.utf8_str().data());
            }
        Nudo::LegaTesto(versione, 1, passo.a);
        n.Passo(versione);
        n.Exec("COMMIT");
        tempi.passi[passo.da.utf8_str().data()] += g_get_monotonic_time() - inizio;
    }
    sqlite3_finalize(versione);
    sqlite3_close(n.db);
    PartiNude()[file].push_back(tempi);
}

crvRegistraMisura registra({"aggiornamento",
                            "4.0 file, 100k invoices, 1M invoice rows, 100k supply rows -> 8.47",
                            AggiornaConIlProgramma, AggiornaNudo, [](const wxString& file) {
                                PreparaLavoro(file, Confronto());
                                MisuraDisegno(file);
                            }});

// Where the program's time beyond the bare statements went, as medians over the runs.
crvRegistraRiepilogo riepilogoParti([](const wxString& file,
                                       const std::map<std::string, crvMediane>& mediane) {
    auto m = mediane.find("aggiornamento");
    const std::vector<Parti>& parti = PartiProgramma()[file];
    const std::vector<PassiNudi>& nudi = PartiNude()[file];
    if (m == mediane.end() || parti.empty() || nudi.empty())
        return;
    // The median of times in microseconds, in milliseconds; of counts, as they are.
    auto Mediana = [](std::vector<gint64> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : double(v[v.size() / 2]);
    };
    auto Ms = [&](std::vector<gint64> v) { return Mediana(std::move(v)) / 1000; };
    auto Di = [&](auto campo) {
        std::vector<gint64> v;
        for (const Parti& p : parti)
            v.push_back(campo(p));
        return Mediana(v);
    };
    const double disegno = Ms(CostoDisegno()[file]);
    const double disegniCopia = Di([](const Parti& p) { return gint64(p.disegniCopia); });
    const double disegniPassi = Di([](const Parti& p) { return gint64(p.disegniPassi); });
    const double programma = m->second.programma * 1e3, nudo = m->second.nudo * 1e3;
    const double finestra = Di([](const Parti& p) { return p.finestra; }) / 1000;
    const double copia = Di([](const Parti& p) { return p.copia; }) / 1000;
    const double testi = Di([](const Parti& p) { return p.testi; }) / 1000;
    const double disegnati = Di([](const Parti& p) { return gint64(p.testiDisegnati); });
    const double passi = disegniPassi * disegno;
    std::printf("  aggiornamento, %s: program %.0f ms, bare %.0f ms, %.0f ms more (medians of %zu "
                "runs); of it: the window's opening and first paint %.0f ms; the backup %.0f ms "
                "(%.0f drawings in it); the steps' texts drawn %.0f ms (%.0f drawings of %d texts); "
                "%.0f drawings from inside the steps, %.2f ms each alone (%.0f ms)\n",
                wxFileName(file).GetFullName().utf8_str().data(), programma, nudo,
                programma - nudo, parti.size(), finestra, copia, disegniCopia, testi, disegnati,
                parti.front().quantiTesti, disegniPassi, disegno, passi);
    // Step by step, the program (texts and drawings in it included) against the bare one.
    std::vector<std::tuple<double, std::string, double, double>> scarti;
    for (const auto& [da, _] : nudi.front().passi) {
        std::vector<gint64> p, n;
        for (const Parti& x : parti)
            p.push_back(x.passi.count(da) ? x.passi.at(da) : 0);
        for (const PassiNudi& x : nudi)
            n.push_back(x.passi.at(da));
        scarti.emplace_back(Ms(p) - Ms(n), da, Ms(p), Ms(n));
    }
    std::sort(scarti.rbegin(), scarti.rend());
    double somma = 0, sommaNudi = 0;
    for (const auto& s : scarti) {
        somma += std::get<2>(s);
        sommaNudi += std::get<3>(s);
    }
    std::printf("    the steps: program %.0f ms, bare %.0f ms; most beyond the bare one:", somma,
                sommaNudi);
    for (size_t i = 0; i < scarti.size() && i < 6; ++i)
        std::printf(" %s %.0f/%.0f ms;", std::get<1>(scarti[i]).c_str(), std::get<2>(scarti[i]),
                    std::get<3>(scarti[i]));
    std::printf("\n");
});

// The figure of these two is the stall, printed after the measurements; their bare
// side does nothing, so that each run is one opening (each takes a while).
crvRegistraMisura registraStallo(
    {"stallo aggiornamento",
     "opening a 4.0 file of 305k invoices, 3.05M invoice rows: upgrade to 8.47, indexes",
     ApriSeguendoLaFinestra, [](const wxString&) {},
     [](const wxString& file) { PreparaLavoro(file, ArchivioStallo()); }});
crvRegistraMisura registraStalloTraLeRighe(
    {"stallo tra le righe",
     "the same opening with the window drawn only between the rows of the steps",
     ApriDisegnandoTraLeRighe, [](const wxString&) {},
     [](const wxString& file) { PreparaLavoro(file, ArchivioStallo()); }});

crvRegistraRiepilogo riepilogoStallo([](const wxString& file,
                                        const std::map<std::string, crvMediane>& mediane) {
    if (!mediane.count("stallo aggiornamento") && !mediane.count("stallo tra le righe"))
        return;
    auto righe = [](const char* come, const Corse& c) {
        for (size_t i = 0; i < c.stalli.size(); ++i) {
            const Stallo& s = c.stalli[i];
            const Sincronizzazione& y = c.sync[i];
            std::printf("  %s, run %zu: longest without a pixel change %.0f ms (from \"%s\" to "
                        "\"%s\"; %d syncs in it, %.0f ms; %d changes), window seen after %.0f "
                        "ms; longest sync %.0f ms (%s), %d over 250 ms; longest without a "
                        "change but for its syncs %.0f ms (from \"%s\" to \"%s\"), but for "
                        "its syncs, reads and writes %.0f ms (from \"%s\" to \"%s\", %.0f ms "
                        "of it at work); longest read or write %.0f ms; the longest began %.3f s and %.3f s "
                        "into the monotonic clock\n",
                        come, i + 1, s.massimo / 1000.0, s.testoInizioMassimo.utf8_str().data(),
                        s.testoMassimo.utf8_str().data(), s.sincronizzazioniNelMassimo,
                        s.syncNelMassimo / 1000.0, s.cambi, s.primaFinestra / 1000.0,
                        y.massimo / 1000.0, y.file.c_str(), y.oltre, s.massimoSenzaSync / 1000.0,
                        s.testoInizioSenzaSync.utf8_str().data(),
                        s.testoSenzaSync.utf8_str().data(), s.massimoSenzaDisco / 1000.0,
                        s.testoInizioSenzaDisco.utf8_str().data(),
                        s.testoSenzaDisco.utf8_str().data(), s.cpuSenzaDisco / 1000.0,
                        y.ioMassimo / 1000.0, s.daMassimo / 1e6, s.daSenzaDisco / 1e6);
            for (const Stallo::Lunga& l : s.oltre)
                std::printf("    over 250 ms: %.0f ms (%.0f ms of syncs) from \"%s\" to \"%s\", "
                            "%.3f s into the monotonic clock; %d drawings and paints in it\n",
                            l.durata / 1000.0, l.sync / 1000.0, l.testoA.utf8_str().data(),
                            l.testoB.utf8_str().data(), l.da / 1e6, l.disegni);
        }
    };
    righe("the program", CorseProgramma(file));
    righe("drawn only between the rows", CorseTraLeRighe(file));
});

} // namespace
