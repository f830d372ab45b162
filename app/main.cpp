// The server executable.
#include "host/Programme.h"

int main(int argc, char** argv) {
    return ExecuterProgramme(argc, argv);
}
