#pragma once
#include <wx/string.h>

// Why the system refused to write a file (an errno value), in the user's words: the
// disk is full, no permission, the folder is missing...
wxString crvMotivoSistema(int errore);
