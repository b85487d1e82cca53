// The floor of the scenario-run benchmark: a C++ program that does nothing.
int main() { return 0; }
