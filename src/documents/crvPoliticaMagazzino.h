#pragma once

// How a document kind moves stock when it is saved.
struct crvPoliticaMagazzino {
    // -1: the document takes its rows out of stock (sales); +1: brings them in.
    int segno = -1;
    // A kit (a product with rows in dipendenze_magazzino) moves its components,
    // each by the row quantity times the component's quantity, instead of itself.
    bool componenti = true;
    // The product is found by code, description and batch; false: code and
    // description only.
    bool lotto = true;
    // The movement also sets the product's date of last change (ultima_modifica).
    bool ultimaModifica = true;
    // false: on a new document a kit's components keep their date of last change; only
    // the products the rows move by themselves take it.
    bool ultimaModificaComponentiNuovo = true;
    // A failed stock update of a product of a new document shows its statement in its
    // box ("...magazzino: " statement " - " SQLite's message).
    bool istruzioneNelTestoNuovo = false;
};
