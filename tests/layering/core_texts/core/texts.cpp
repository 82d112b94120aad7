// The check of the model's texts, on a file of its own: "--tol" here is a
// comment's, and so are the /* "--vary" */ ones.
/* a block comment may name "--band" too */
const char* quote = "\"";
const char quoteMark = '"';
const char* fine = "the tolerance list";
const char* dashes = "a -- b";
const char* option = "--tol needs NAME=PCT";
const char* later = "x", *also = "give it with --set l=VALUE";  // "--ignored"
