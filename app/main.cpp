// The server executable.
#include "foundation/crypto/Aleatoire.h"
#include "host/Programme.h"
#include "platform/Processus.h"

#include <exception>
#include <unistd.h>

// A call through the slot of a function without a body (an object used while it is built or
// destroyed) ends the program, as the C++ run-time library's own handler does. Defined in the
// executable, it is bound when the executable is linked: the slots that name it in the vtables
// (some 80,000, most in the tables' construction vtables) then cost no symbol look-up at each
// start, and their 2 MB of relocation entries are neither read nor kept resident.
extern "C" [[noreturn]] void __cxa_pure_virtual() {
    static const char message[] = "pure virtual method called\n";
    [[maybe_unused]] const ssize_t ecrits = write(STDERR_FILENO, message, sizeof message - 1);
    std::terminate();
}

int main(int argc, char** argv) {
    platform::ReglerTasServeur();
    // The generator is made while the settings, the journals and the schema are: the first
    // key drawn at the start no longer waits for it.
    PreparerGenerateurAleatoire();
    const int code = ExecuterProgramme(argc, argv);
    TerminerPreparationGenerateur();
    return code;
}
