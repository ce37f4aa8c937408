#pragma once
#include "documents/crvRigaPagamento.h"

// One payment instalment of an invoice.
struct RigaPagamentoFattura : crvRigaPagamento {};

typedef crvInsiemeRighe<RigaPagamentoFattura> arrayRighePagamentiFatture;
