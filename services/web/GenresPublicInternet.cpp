#include "services/web/GenresPublicInternet.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/ServiceBrivel.h"

std::vector<TXiClientServeur_*> TGenresPublicInternet::Tables(TBaseXiBrv* ABase) {
    if (const auto* tables = ABase->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreInternetPublic>())) return *tables;
    return {};
}

void TGenresPublicInternet::VerifierPublic(TBaseXiBrv* ABase, TypeGenreInternetPublic AGenre,
                                           uint32_t ANumeroPublic) {
    TServiceBrivel::VerifierEnumeration(AGenre, InternetPublic_Personnel);
    if (TXiClientServeur_* t = ABase->AssocGenre()->TableDuGenre(TypeInfo<TypeGenreInternetPublic>(), AGenre))
        t->VerifierArticle(ANumeroPublic, true);
}
