// LAPACK as the independent reference of the eigenvalue-tool tests and the
// benchmark: the generalized symmetric eigenproblem (dsygv) and a general
// linear solve (dgesv).  The program itself never links LAPACK.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

extern "C" {
void dsygv_(const int* itype, const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* b,
            const int* ldb, double* w, double* work, const int* lwork, int* info, std::size_t jobz_length,
            std::size_t uplo_length);
void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb, int* info);
}

namespace plbeul_test {

// The full symmetric matrix of order n from its packed lower triangle.
inline std::vector<double> Unpack(const double* packed, int n) {
  std::vector<double> full(static_cast<std::size_t>(n) * n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j <= i; ++j) full[i * n + j] = full[j * n + i] = packed[i * (i + 1) / 2 + j];
  return full;
}

// All eigenvalues mu of G x = mu K x (dsygv, itype 1, A = G, B = K,
// eigenvalues only), from the largest down; empty when dsygv fails.
inline std::vector<double> Lapack_Eigenvalues(const double* K, const double* G, int n) {
  std::vector<double> a = Unpack(G, n), b = Unpack(K, n), w(n);
  const int itype = 1, lwork = 3 * n;
  std::vector<double> work(lwork);
  int info = 0;
  dsygv_(&itype, "N", "L", &n, a.data(), &n, b.data(), &n, w.data(), work.data(), &lwork, &info, 1, 1);
  if (info != 0) return {};
  std::sort(w.begin(), w.end(), std::greater<double>());
  return w;
}

}  // namespace plbeul_test
