# Colum2's arithmetic in plain awk, for the batch benchmark: the same CSV
# columns from the same input lines (H;h;b;F), in double precision.
BEGIN {
  FS = ";"; OFS = ";"
  split("1.00 1.00 1.01 1.01 1.02 1.02 1.02 1.03 1.03 1.04 1.04 1.04 1.05 1.05 1.06 1.06 1.06 1.07 1.07 1.08 " \
        "1.08 1.09 1.09 1.10 1.11 1.11 1.12 1.13 1.13 1.14 1.15 1.16 1.17 1.18 1.19 1.20 1.21 1.22 1.24 1.25 " \
        "1.26 1.27 1.29 1.30 1.32 1.33 1.35 1.36 1.38 1.40 1.42 1.44 1.46 1.48 1.50 1.52 1.54 1.56 1.58 1.60 " \
        "1.62 1.64 1.67 1.69 1.72 1.74 1.77 1.80 1.82 1.85 1.88 1.91 1.94 1.97 2.00 2.03 2.06 2.10 2.13 2.16 " \
        "2.20 2.23 2.27 2.31 2.35 2.38 2.42 2.46 2.50 2.54 2.58 2.62 2.66 2.70 2.74 2.78 2.82 2.87 2.91 2.95 " \
        "3.00 3.06 3.12 3.18 3.24 3.31 3.37 3.44 3.50 3.57 3.63 3.70 3.76 3.83 3.90 3.97 4.04 4.11 4.18 4.25 " \
        "4.32 4.39 4.46 4.54 4.61 4.68 4.76 4.84 4.92 4.99 5.07 5.15 5.23 5.31 5.39 5.47 5.55 5.63 5.71 5.80 " \
        "5.88 5.96 6.05 6.13 6.22 6.31 6.39 6.48 6.57 6.66 6.75", omega, " ")
  print "zeile", "H", "h", "b", "F", "Fges", "Aerf", "A", "i", "lambda", "lambdaR", "omega", "sigmaD", "sigmaA", \
        "A eta", "A erfüllt", "SigmaD eta", "SigmaD erfüllt", "Auflagerpressung eta", "Auflagerpressung erfüllt", "fehler"
}
function c(x) { x = sprintf("%.17g", x); sub(/\./, ",", x); return x }
function yes(ok) { return ok ? "ja" : "nein" }
{
  H = $1; h = $2; b = $3; F = $4
  Fges = F + 6.0 * h / 100 * b / 100 * H
  Aerf = 1.4 * Fges + 9.0 * H * H
  A = b * h
  i = b / (2.0 * sqrt(3.0))
  lambda = 100.0 * H / i
  sigmaA = F * 1000.0 / A
  r = int(lambda + 0.5)
  if (r > 150) { print NR, c(H), c(h), c(b), c(F), "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "abgelehnt"; next }
  w = omega[r + 1]
  sigmaD = w * F * 1000.0 / (b * h)
  print NR, c(H), c(h), c(b), c(F), c(Fges), c(Aerf), c(A), c(i), c(lambda), c(r), c(w), c(sigmaD), c(sigmaA), \
        c(Aerf / A), yes(A >= Aerf), c(sigmaD / 850), yes(sigmaD <= 850), c(sigmaA / 250), yes(sigmaA <= 250), ""
}
