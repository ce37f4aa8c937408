#pragma once
#include "documents/crvRigaPagamento.h"

// One instalment of an outgoing document: the instalment record every document shares.
typedef crvRigaPagamento RigaPagamentoUscita;

typedef crvInsiemeRighe<RigaPagamentoUscita> arrayRighePagamentiUscite;
