// The server executable. Until the application host exists it only says who it is.
#include <cstdio>

int main() {
    std::printf("tlxserveur 0.1.0\n");
    return 0;
}
