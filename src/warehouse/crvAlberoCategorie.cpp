/*
 * Turns the flat rows of the category table into a depth-first list of nodes, each naming its
 * parent by index in that same list. Leggi fetches the rows sorted by name and hands them to
 * Ordina, which keeps that order among siblings. Percorso then climbs the parent indexes, relying
 * on Ordina placing a parent before its children.
 */
#include "warehouse/crvAlberoCategorie.h"
#include "db/crvDatabase.h"
#include <map>
#include <set>

// Rows (id 1, parent -1), (id 3, parent -1), (id 2, parent 1) give nodes 1, 2, 3 with padre -1, 0,
// -1.
std::vector<crvNodoCategoria> crvAlberoCategorie::Ordina(const std::vector<crvCategoria>& righe) {
    std::map<wxString, std::vector<size_t>> figli;
    for (size_t i = 0; i < righe.size(); ++i)
        figli[righe[i].idPadre].push_back(i);

    std::vector<crvNodoCategoria> nodi;
    // Ids already expanded: the top level counts as "-1", so a category that names
    // itself or an ancestor as parent is never expanded a second time.
    std::set<wxString> espansi{"-1"};
    std::vector<bool> presi(righe.size(), false);

    struct Passo {
        const std::vector<size_t>* elenco;
        size_t prossimo;
        int padre;
    };
    // An explicit stack of sibling lists replaces recursion. Its pointers into figli stay valid
    // because the map no longer changes.
    std::vector<Passo> pila;
    auto radice = figli.find("-1");
    if (radice == figli.end())
        return nodi;
    pila.push_back({&radice->second, 0, -1});
    while (!pila.empty()) {
        Passo& passo = pila.back();
        if (passo.prossimo >= passo.elenco->size()) {
            pila.pop_back();
            continue;
        }
        // Advance before the push_back at the end of the loop, which may reallocate pila and leave
        // passo dangling.
        size_t riga = (*passo.elenco)[passo.prossimo++];
        if (presi[riga])
            continue;
        presi[riga] = true;
        crvNodoCategoria nodo;
        nodo.id = righe[riga].id;
        nodo.nome = righe[riga].nome;
        nodo.padre = passo.padre;
        nodi.push_back(nodo);
        int indice = static_cast<int>(nodi.size()) - 1;
        // When two rows share an id, both become nodes but only the first gets the children.
        if (!espansi.insert(nodo.id).second)
            continue;
        auto sotto = figli.find(nodo.id);
        if (sotto != figli.end())
            pila.push_back({&sotto->second, 0, indice});
    }
    return nodi;
}

bool crvAlberoCategorie::Leggi(crvDatabase& db, std::vector<crvNodoCategoria>& nodi) {
    std::vector<crvCategoria> righe;
    bool ok = db.Esegui("SELECT id,id_parents,nome FROM categorie ORDER BY nome,id", {},
                        [&](const crvRigaDb& r) {
                            righe.push_back({r.TestoEsatto(0), r.TestoEsatto(1), r.TestoEsatto(2)});
                            return true;
                        });
    // A failed read drops the rows already collected, so no partial tree is shown.
    nodi = ok ? Ordina(righe) : std::vector<crvNodoCategoria>();
    return ok;
}

wxString crvAlberoCategorie::Percorso(const std::vector<crvNodoCategoria>& nodi, int i) {
    wxString percorso;
    // A node's parent always comes before it, so the walk up ends.
    while (i >= 0 && i < static_cast<int>(nodi.size())) {
        percorso.Prepend("->" + nodi[i].nome);
        int padre = nodi[i].padre;
        if (padre >= i)
            break;
        i = padre;
    }
    return percorso;
}
