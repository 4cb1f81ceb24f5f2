#pragma once

#include "core/matrix.h"

namespace PYM {

/// An m x n matrix written as u diag(w) transpose(v).
struct SingularValues {
    Matrix u;  ///< m x n, with orthonormal columns.
    Vector w;  ///< Not negative, and not sorted: a diagonal matrix keeps its order.
    Matrix v;  ///< n x n, orthogonal.
};

/// The decomposition of Golub and Reinsch (Numerische Mathematik 14, 1970). Fewer rows than columns are
/// reported on standard error and give NaN; a value that does not converge is reported and returned as it is.
SingularValues DecomposeSingularValues(Matrix a);

/// Reports on standard error that a problem has fewer equations than unknowns.
void ReportTooFewRows();

}  // namespace PYM
