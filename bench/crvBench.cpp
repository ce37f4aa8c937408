// Times each registered measurement on each file given, the program's way and on a
// bare sqlite3 connection, alternating the two, and prints the medians and their ratio;
// for a measurement with a true floor, that too, and both sides' ratios to it.
//
//     corvane_bench [--ripetizioni N] [--misura NAME[,NAME...]] [--parte K/N] [--prova]
//                   file.crv...
//     corvane_bench [--misura NAME[,NAME...]] [--parte K/N] --elenco
//
// After the measurements, the figures derived from several of them (crvRegistraRiepilogo).
// --prova is the test suite's run: small files and no untimed first run, to show that
// every measurement runs (crvMisuraDiProva). --parte K/N keeps the K-th of N shares of
// the measurements (every N-th in their order, from the K-th), so that the suite runs
// the shares side by side. --elenco prints the names of the measurements the other
// options keep, one a line, and runs none.
#include "support/crvLavoroFiglio.h"
#include "crvMisura.h"
#include "crvStrumentoBench.h"
#include <wx/filename.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {
double Secondi(const crvMisura& m, const std::function<void(const wxString&)>& f,
               const wxString& file) {
    if (m.prepara)
        m.prepara(file);
    auto inizio = std::chrono::steady_clock::now();
    f(file);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv) {
    // The window watcher runs in a process of its own started from this program.
    crvLavoroFiglio::EseguiSeChiesto(argc, argv);
    crvStrumentoBench strumento(argc, argv);
    if (!strumento.IsOk())
        return 2;

    int ripetizioni = 30;
    bool elenco = false;
    int parte = 1, parti = 1;
    std::set<std::string> solo;
    std::vector<wxString> file;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--ripetizioni") && i + 1 < argc)
            ripetizioni = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--prova"))
            crvMisuraDiProva() = true;
        else if (!std::strcmp(argv[i], "--elenco"))
            elenco = true;
        else if (!std::strcmp(argv[i], "--parte") && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%d/%d", &parte, &parti) != 2 || parti < 1 || parte < 1 ||
                parte > parti) {
                std::fprintf(stderr, "--parte K/N: the K-th of N shares, 1 <= K <= N\n");
                return 2;
            }
        }
        else if (!std::strcmp(argv[i], "--misura") && i + 1 < argc) {
            std::string nomi = argv[++i];
            for (size_t inizio = 0, fine; inizio <= nomi.size(); inizio = fine + 1) {
                fine = std::min(nomi.find(',', inizio), nomi.size());
                if (fine > inizio)
                    solo.insert(nomi.substr(inizio, fine - inizio));
            }
        }
        else
            file.push_back(wxString::FromUTF8(argv[i]));
    }
    if (file.empty() && !elenco) {
        std::fprintf(stderr, "uso: corvane_bench [--ripetizioni N] [--misura NOME[,NOME...]] "
                             "[--parte K/N] [--prova] file.crv...\n"
                             "       corvane_bench [--misura ...] [--parte K/N] --elenco\n");
        return 2;
    }

    const std::vector<crvMisura>& registrate = crvMisureRegistrate();
    for (const std::string& nome : solo)
        if (std::none_of(registrate.begin(), registrate.end(),
                         [&nome](const crvMisura& m) { return nome == m.nome; })) {
            std::fprintf(stderr, "no measurement is called %s (--elenco lists them)\n",
                         nome.c_str());
            return 2;
        }
    std::vector<const crvMisura*> scelte;
    for (size_t i = 0; i < registrate.size(); ++i)
        if ((solo.empty() || solo.count(registrate[i].nome)) && int(i % parti) == parte - 1)
            scelte.push_back(&registrate[i]);
    if (elenco) {
        for (const crvMisura* m : scelte)
            std::printf("%s\n", m->nome);
        return 0;
    }

    std::printf("%-22s %-28s %12s %12s %8s\n", "misura", "file", "programma", "nudo", "rapporto");
    std::map<wxString, std::map<std::string, crvMediane>> mediane;
    for (const crvMisura* m : scelte) {
        for (const wxString& f : file) {
            // One untimed run each, so both start from the same warm caches; a trial
            // only shows that each side runs.
            if (!crvMisuraDiProva()) {
                Secondi(*m, m->programma, f);
                Secondi(*m, m->nudo, f);
                if (m->vero)
                    Secondi(*m, m->vero, f);
            }
            std::vector<double> programma, nudo, vero;
            for (int r = 0; r < ripetizioni; ++r) {
                programma.push_back(Secondi(*m, m->programma, f));
                nudo.push_back(Secondi(*m, m->nudo, f));
                if (m->vero)
                    vero.push_back(Secondi(*m, m->vero, f));
            }
            double p = Mediana(programma), n = Mediana(nudo), v = Mediana(vero);
            mediane[f][m->nome] = {p, n, v};
            std::printf("%-22s %-28s %9.3f ms %9.3f ms %7.2fx\n", m->nome,
                        wxFileName(f).GetFullName().utf8_str().data(), p * 1e3, n * 1e3,
                        n > 0 ? p / n : 0.0);
            if (m->vero)
                std::printf("  %-20s %-28s %9.3f ms: program %.2fx, bare statements %.2fx\n",
                            "true floor", wxFileName(f).GetFullName().utf8_str().data(), v * 1e3,
                            v > 0 ? p / v : 0.0, v > 0 ? n / v : 0.0);
        }
        std::printf("  (%s)\n", m->descrizione);
    }
    for (const wxString& f : file)
        for (const crvRiepilogo& r : crvRiepiloghiRegistrati())
            r(f, mediane[f]);
    return 0;
}
