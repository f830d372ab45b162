#include "merge/tables/FusionResponsable.h"

#include "engine/client/ServicesClient.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Situation.h"

#include <algorithm>
#include <vector>

namespace {

// A name as the destination may hold it: as written, then trimmed of its edge blanks and with
// the other apostrophe, as the imports recognise a person typed over the years in different
// programs.
std::vector<String> VariantesNom(const String& ANom) {
    std::vector<String> variantes{ANom};
    for (String& variante : VariantesApostrophes(Trim(ANom)))
        if (std::find(variantes.begin(), variantes.end(), variante) == variantes.end())
            variantes.push_back(std::move(variante));
    return variantes;
}

} // namespace

void TFusionResponsable::FusionnerArticleType(uint32_t ANumeroSrc, const TypeResponsable& AArticle,
                                              ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    const String adresse1 = FTableSrcT->GetPremiereLigneAdresse(ANumeroSrc);
    TypeResponsable r = AArticle;
    TFusionBases* f = FusionBases();
    const bool traduit = f->TranslaterCle(ClassOf<TXiCivilite>(), r.NumeroCivilite, false) &&
                         f->TranslaterCle(ClassOf<TXiCoordonnees>(), r.NumeroCoordonnees, false) &&
                         f->TranslaterCle(ClassOf<TXiSituation>(), r.NumeroSituation, false) &&
                         f->TranslaterCle(ClassOf<TXiProfession>(), r.NumeroProfession, false) &&
                         f->TranslaterCle(ClassOf<TXiAuthentifiant>(), r.NumeroAuthentifiant, true) &&
                         f->TranslaterCle(ClassOf<TXiAuthentifiant>(), r.NumeroAuthentifiantENT, true) &&
                         f->TranslaterCle(ClassOf<TXiAuthentifiant>(), r.NumeroAuthentifiantCAS, false);
    if (!traduit) return;
    // The destination's guardian keeps his spelling; the source's one of the same identity,
    // written with an edge blank or the other apostrophe, is him.
    for (const String& adresse : {adresse1, Trim(adresse1)})
        for (const String& nom : VariantesNom(r.Nom))
            for (const String& prenoms : VariantesNom(r.Prenoms))
                if (const uint32_t trouve =
                        FTableDestT->ChercherParIdentiteEtAdresse(nom, prenoms, adresse, r.NumeroCivilite, false)) {
                    CreerTranslationIdent(ANumeroSrc, trouve);
                    return;
                }
    CreerArticleDest(ANumeroSrc, r, AErreur);
}
