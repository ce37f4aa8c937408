#pragma once
#include "documents/crvRigaPagamento.h"

// One payment instalment of a supply: the instalment record every document shares.
typedef crvRigaPagamento RigaPagamentoFornitura;

typedef crvInsiemeRighe<RigaPagamentoFornitura> arrayRighePagamentiForniture;
