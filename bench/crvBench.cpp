// Times each registered measurement on each file given, the program's way and on a
// bare sqlite3 connection, alternating the two, and prints the medians and their ratio.
//
//     corvane_bench [--ripetizioni N] [--misura NAME[,NAME...]] file.crv...
//
// After the measurements, the figures derived from several of them (crvRegistraRiepilogo).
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
    crvStrumentoBench strumento(argc, argv);
    if (!strumento.IsOk())
        return 2;

    int ripetizioni = 30;
    std::set<std::string> solo;
    std::vector<wxString> file;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--ripetizioni") && i + 1 < argc)
            ripetizioni = std::max(1, std::atoi(argv[++i]));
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
    if (file.empty()) {
        std::fprintf(stderr, "uso: corvane_bench [--ripetizioni N] [--misura NOME[,NOME...]] file.crv...\n");
        return 2;
    }

    std::printf("%-22s %-28s %12s %12s %8s\n", "misura", "file", "programma", "nudo", "rapporto");
    std::map<wxString, std::map<std::string, crvMediane>> mediane;
    for (const crvMisura& m : crvMisureRegistrate()) {
        if (!solo.empty() && !solo.count(m.nome))
            continue;
        for (const wxString& f : file) {
            // One untimed run each, so both start from the same warm caches.
            Secondi(m, m.programma, f);
            Secondi(m, m.nudo, f);
            std::vector<double> programma, nudo;
            for (int r = 0; r < ripetizioni; ++r) {
                programma.push_back(Secondi(m, m.programma, f));
                nudo.push_back(Secondi(m, m.nudo, f));
            }
            double p = Mediana(programma), n = Mediana(nudo);
            mediane[f][m.nome] = {p, n};
            std::printf("%-22s %-28s %9.3f ms %9.3f ms %7.2fx\n", m.nome,
                        wxFileName(f).GetFullName().utf8_str().data(), p * 1e3, n * 1e3,
                        n > 0 ? p / n : 0.0);
        }
        std::printf("  (%s)\n", m.descrizione);
    }
    for (const wxString& f : file)
        for (const crvRiepilogo& r : crvRiepiloghiRegistrati())
            r(f, mediane[f]);
    return 0;
}
