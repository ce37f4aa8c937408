#pragma once
#include <wx/string.h>
#include <functional>

class wxGrid;

// A list whose first `memorizzate` columns keep their widths under `chiave` and
// whose other columns always open at the toolkit's width, nothing stored for them.
// `apri` opens the list and gives its grid; `chiudi` closes it as the user does.
void VerificaLarghezzeMemorizzate(const std::function<wxGrid*()>& apri,
                                  const std::function<void()>& chiudi, const wxString& chiave,
                                  int memorizzate);
