// The program that compiles the tests' precompiled headers with the tests' own flags, for the
// tests to use (tests/CMakeLists.txt); it is never run.
int main() { return 0; }
