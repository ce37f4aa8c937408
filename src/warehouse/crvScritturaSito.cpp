#include "warehouse/crvScritturaSito.h"
#include "common/crvFileIntero.h"
#include "common/crvMotivoSistema.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <memory>
#include <string>

const char* const crvScritturaSito::SQL_PRODOTTI =
    "SELECT magazzino.codice,magazzino.descrizione,magazzino.quantita_posseduta,"
    "magazzino.prezzo_listino,magazzino.prezzo_listino2 FROM magazzino WHERE "
    "(magazzino.id_categoria = ?) AND (magazzino.a_magazzino = '1') ORDER BY descrizione";

crvScritturaSito::crvScritturaSito(crvDatabase& db, const std::vector<crvCategoriaSito>& categorie,
                                   Avviso avviso)
    : m_db(db), m_categorie(categorie), m_avviso(std::move(avviso)) {}

wxString crvScritturaSito::PercorsoPagina(const wxString& cartella, const wxString& nome) {
    if (nome.empty() || nome.find_first_of("/\\") != wxString::npos || nome == "." || nome == "..")
        return wxString();
    wxFileName dentro = wxFileName::DirName(cartella);
    dentro.MakeAbsolute();
    wxFileName file(dentro.GetPath(), nome);
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    // Only a plain name directly in the folder.
    if (file.GetPath() != dentro.GetPath())
        return wxString();
    return file.GetFullPath();
}

bool crvScritturaSito::IsNomePagina(const wxString& nome) {
    if (nome == crvPagineSito::NOME_INDICE)
        return true;
    wxString id;
    if (!nome.StartsWith("categoria", &id) || !id.EndsWith(".php", &id) || id.empty())
        return false;
    return crvPagineSito::NomeFileCategoria(id) == nome;
}

bool crvScritturaSito::ContienePaginePubbliche(const wxString& cartella) {
    wxLogNull silenzio;
    // A folder that may be written but not listed still has its pages looked at, by
    // the names every site has.
    std::vector<wxString> nomi;
    wxDir dir(cartella);
    wxString nome;
    if (!dir.IsOpened())
        nomi = {crvPagineSito::NOME_INDICE, crvPagineSito::NomeFileCategoria("-1")};
    for (bool c = dir.IsOpened() && dir.GetFirst(&nome, wxEmptyString, wxDIR_FILES); c;
         c = dir.GetNext(&nome))
        nomi.push_back(nome);
    // The dealers' pages of an earlier writing begin with the guard of that time.
    const std::string guardie[] = {crvPagineSito::GUARDIA, crvPagineSito::GUARDIA_PRECEDENTE};
    for (const wxString& n : nomi) {
        const wxString percorso = wxFileName(cartella, n).GetFullPath();
        if (!IsNomePagina(n) || !wxFileName::FileExists(percorso))
            continue;
        // A page that cannot be read may be anyone's: it is never taken for the dealers'.
        wxFFile pagina(percorso, "rb");
        if (!pagina.IsOpened())
            return true;
        bool guardata = false;
        for (const std::string& guardia : guardie) {
            std::string inizio(guardia.size(), '\0');
            pagina.Seek(0);
            inizio.resize(pagina.Read(&inizio[0], inizio.size()));
            guardata = guardata || inizio == guardia;
        }
        if (!guardata)
            return true;
    }
    return false;
}

int crvScritturaSito::Scrivi(const wxString& cartella, crvPagineSito::Variante variante) {
    // Pages cut short by a writer that was killed stay hidden in the folder for good
    // otherwise; those a writer holds now are left to it.
    crvFileIntero::RimuoviAbbandonati(cartella, IsNomePagina);
    int scritte = 0;
    if (ScriviPagina(cartella, crvPagineSito::NOME_INDICE,
                     [&] { return crvPagineSito::Indice(variante, m_categorie); }))
        ++scritte;
    // The products without a category first, then every category in the tree's order.
    std::vector<crvCategoriaSito> pagine = {{"-1", "Nessuna categoria", 0}};
    pagine.insert(pagine.end(), m_categorie.begin(), m_categorie.end());
    for (const crvCategoriaSito& c : pagine) {
        if (ScriviPagina(cartella, crvPagineSito::NomeFileCategoria(c.id), [&] {
                return crvPagineSito::Categoria(variante, m_categorie, c.nome, Prodotti(c.id));
            }))
            ++scritte;
    }
    return scritte;
}

bool crvScritturaSito::ScriviPagina(const wxString& cartella, const wxString& nome,
                                    const std::function<wxString()>& testo) {
    const wxString percorso = PercorsoPagina(cartella, nome);
    // The old page stays under its name until the new one is complete: a full disk
    // or an interruption never leaves a cut page in its place.
    std::unique_ptr<crvFileIntero> file;
    if (!percorso.empty())
        file = std::make_unique<crvFileIntero>(percorso);
    if (!file || !file->IsAperto()) {
        wxFileName mostrato(cartella, nome);
        m_avviso("Errore durante l'apertura del file:" + mostrato.GetFullPath() +
                 (file ? ": " + crvMotivoSistema(file->CodiceErrore()) : wxString()));
        return false;
    }
    const wxString pagina = testo();
    const wxScopedCharBuffer utf8 = pagina.utf8_str();
    if (!file->Scrivi(utf8.data(), utf8.length()) || !file->Completa()) {
        m_avviso("Errore durante la scrittura del file:" + percorso + ": " +
                 crvMotivoSistema(file->CodiceErrore()));
        return false;
    }
    return true;
}

std::vector<crvProdottoSito> crvScritturaSito::Prodotti(const wxString& idCategoria) {
    std::vector<crvProdottoSito> prodotti;
    const bool ok =
        m_db.Esegui(SQL_PRODOTTI, {crvNumeri::LeggiIntero(idCategoria)}, [&](const crvRigaDb& r) {
            prodotti.push_back({r.TestoSqlite(0), r.TestoSqlite(1), r.TestoSqlite(2),
                                r.TestoSqlite(3), r.TestoSqlite(4)});
            return true;
        });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb(wxString("Errore durante la lettura della tabella "
                                                "magazzino (") +
                                           SQL_PRODOTTI + "): ",
                                       m_db.UltimoErrore(), "Errore db");
    return prodotti;
}
