#pragma once

// Modes in which panels are opened. The chooser modes are named after the table of
// the asking document; the same numbers name the document kind in the payment schedule.
enum {
    MODO_NUOVO = 1,
    MODO_MODIFICA = 2,
    MODO_VISUALIZZA = 3,
    MODO_SCELTA_FATTURE = 4,
    MODO_LISTA = 5,
    MODO_SCELTA_FORNITURE = 6,
    MODO_SCELTA_MAGAZZINO = 7,
    MODO_LISTA_CLIENTE = 8,
    MODO_SCELTA_NOTE_VENDITA = 9,
    MODO_SCELTA_DDT = 10,
    MODO_SCELTA_ORDINI_CLIENTE = 11,
    MODO_SCELTA_ORDINI_FORNITORI = 12,
    MODO_SCELTA_PREVENTIVI = 13,
    MODO_SCELTA_FVS = 14,
    MODO_SCELTA_VENDITE = 15,
    MODO_SCELTA_USCITE = 16,
};
