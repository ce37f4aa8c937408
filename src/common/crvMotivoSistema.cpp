#include "common/crvMotivoSistema.h"
#include <cerrno>

wxString crvMotivoSistema(int errore) {
    switch (errore) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // past the size the process may write: to the user, the same as a full disk
        return wxString::FromUTF8("il disco è pieno.");
    case EACCES:
    case EPERM:
        return wxString::FromUTF8("permessi insufficienti per scrivere nella cartella.");
    case EROFS:
        return wxString::FromUTF8("il disco è di sola lettura.");
    case ENOENT:
    case ENOTDIR:
        return wxString::FromUTF8("la cartella non esiste.");
    default:
        return wxString::FromUTF8("errore di lettura o scrittura sul disco (codice di sistema ") +
               wxString::Format("%d).", errore);
    }
}
