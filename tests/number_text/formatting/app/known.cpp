void known(char* to, double f) { std::snprintf(to, 8, "%g", f); }
