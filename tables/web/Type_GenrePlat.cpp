#include "tables/web/Type_GenrePlat.h"

#include "foundation/text/ChainesRessources.h"

#include <iterator>

namespace {
TLX_RESOURCESTRING(Type_GenrePlat, RS_GenrePlatEntree, u"Entrée")
TLX_RESOURCESTRING(Type_GenrePlat, RS_GenrePlatPlatPrincipal, u"Plat principal")
TLX_RESOURCESTRING(Type_GenrePlat, RS_GenrePlatAccompagnement, u"Accompagnement")
TLX_RESOURCESTRING(Type_GenrePlat, RS_GenrePlatBoisson, u"Boisson")
TLX_RESOURCESTRING(Type_GenrePlat, RS_GenrePlatDessert, u"Dessert")
TLX_RESOURCESTRING(Type_GenrePlat, RS_GenrePlatFromage, u"Fromage")

const TChaineRessource* const LibellesGenrePlat[] = {&RS_GenrePlatEntree,         &RS_GenrePlatPlatPrincipal,
                                                     &RS_GenrePlatAccompagnement, &RS_GenrePlatBoisson,
                                                     &RS_GenrePlatDessert,        &RS_GenrePlatFromage};
} // namespace

String LibelleGenrePlat(TypeGenrePlat AGenre) {
    const size_t g = size_t(AGenre);
    return g < std::size(LibellesGenrePlat) ? String(*LibellesGenrePlat[g]) : String();
}
