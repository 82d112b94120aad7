// A function whose name ends in the family's is no call of it.
std::string tick(double f) { return decimalSprintf(f) + tickprintf (f); }
