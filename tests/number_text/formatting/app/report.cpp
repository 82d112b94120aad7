void report(double f) { fmt::printf("%f\n", f); }
void label(char* to, double f) { sprintf(to, "%f", f); }
