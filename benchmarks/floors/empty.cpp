// The floor of a command-line call: a C++ program that returns at once. What a zazeri-cli command costs
// beyond it is loading its libraries and doing its work.
int main() {
    return 0;
}
