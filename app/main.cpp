// The server executable.
#include "host/Programme.h"
#include "platform/Processus.h"

int main(int argc, char** argv) {
    platform::RelancerAvecTasGrandesPages(argv);
    platform::ReglerTasServeur();
    return ExecuterProgramme(argc, argv);
}
