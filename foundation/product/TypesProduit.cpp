#include "foundation/product/TypesProduit.h"

#include <iterator>

namespace {

constexpr const char16_t* NomsGenresProcess[] = {u"Inconnu",     u"Controleur", u"Serveur",   u"Client",
                                                 u"ServeurHttp", u"Relais",     u"ServiceWeb"};
constexpr const char16_t* NomsActionsExclusives[] = {u"Changement manuel", u"Changement de connexion"};

} // namespace

String NomGenreProcess(TypeGenreProcess AGenre) {
    return size_t(AGenre) < std::size(NomsGenresProcess) ? NomsGenresProcess[AGenre]
                                                         : NomsGenresProcess[GP_Inconnu];
}

String NomActionExclusive(TypeActionExclusive AAction) {
    return size_t(AAction) < std::size(NomsActionsExclusives) ? String(NomsActionsExclusives[AAction])
                                                              : String();
}
