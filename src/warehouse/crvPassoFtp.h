#pragma once

class crvImpostazioniFtp;

// The catalogue's one step on the FTP server: log in (passive mode), go to
// "/ingrosso" and leave an empty "index2.php" there (an existing one is emptied).
// Nothing else is sent; the connection is closed at the end of the step.
class crvPassoFtp {
public:
    enum Esito { RIUSCITO, CONNESSIONE_FALLITA, CARICAMENTO_FALLITO };

    static Esito Esegui(const crvImpostazioniFtp& impostazioni);
};
