#pragma once
#include "documents/crvRigaPagamento.h"

// One payment instalment of an invoice: the instalment record every document shares.
typedef crvRigaPagamento RigaPagamentoFattura;

typedef crvInsiemeRighe<RigaPagamentoFattura> arrayRighePagamentiFatture;
