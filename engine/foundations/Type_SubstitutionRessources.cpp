#include "engine/foundations/Type_SubstitutionRessources.h"

#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

namespace {

const TVecteurSemaineCardinal* Vecteur(const TSubstitutionRessources& AMap, uint32_t ANumeroRelation) {
    const auto it = AMap.Vecteurs().find(ANumeroRelation);
    return it == AMap.Vecteurs().end() ? nullptr : it->second.get();
}

// Calls AFaire(value, weeks holding it) for each value of the vector over ADomaine, from the
// value of the first week of the domain on.
template <class F>
void ParValeur(const TVecteurSemaineCardinal& AVecteur, TypeDomaine ADomaine, F&& AFaire) {
    for (uint32_t w = 1; w <= 52 && !ADomaine.EstVide(); ++w) {
        if (!ADomaine.Contient(w)) continue;
        const uint32_t v = AVecteur.GetValeur(w);
        const TypeDomaine memes = ADomaine * AVecteur.OuEstEgal(v);
        ADomaine = ADomaine - memes;
        AFaire(v, memes);
    }
}

} // namespace

uint32_t GetSubstitution(const TSubstitutionRessources& AMap, uint32_t ANumeroRelation, const TypeDomaine& ADomaine) {
    const TVecteurSemaineCardinal* v = Vecteur(AMap, ANumeroRelation);
    const TypeDomaine semaines = ADomaine * AMap.DomaineFiltre();
    if (!v || semaines.EstVide()) return 0;
    uint32_t valeur = 0;
    return v->ValeurHomogene(semaines, valeur) ? valeur : cSubstitutionsDiverses;
}

void SetSubstitution(TSubstitutionRessources& AMap, uint32_t ANumeroRelation, const TypeDomaine& ADomaine,
                     uint32_t AValeur) {
    std::unique_ptr<TVecteurSemaineCardinal>& v = AMap.Vecteurs()[ANumeroRelation];
    if (!v) v = std::make_unique<TVecteurSemaineCardinal>();
    v->SetValeurs(ADomaine * AMap.DomaineFiltre(), AValeur);
}

void AjouterNumerosSubstituesPar(const TSubstitutionRessources& AMap, uint32_t AValeur, const TypeDomaine& ADomaine,
                                 TypeEnsembleCardinal& ATab) {
    const TypeDomaine semaines = ADomaine * AMap.DomaineFiltre();
    for (const auto& [relation, vecteur] : AMap.Vecteurs())
        if (!(vecteur->OuEstEgal(AValeur) * semaines).EstVide()) ATab.Add(relation);
}

TypeDomaine DomainePresence(const TSubstitutionRessources& AMap, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                            uint32_t ANumeroCours) {
    TBaseXiBrv* base = AMap.Base();
    TypeDomaine resultat;
    TypeCours cours{};
    if (!base->XiCours()->TryLireArticle(ANumeroCours, cours)) return resultat;
    TXiRelationCoursRessource* relations = base->XiRelationCoursRessource();
    // Read by number through the course-kind-resource index: no current article moves.
    for (uint32_t numero : relations->NumerosRelationsDuCoursParGenre(ANumeroCours, AGenre)) {
        const TypeRelationCoursRessource& r = relations->GetArticleExistant(numero)->Contenu();
        const TypeDomaine d = AMap.DomaineFiltre() * cours.DomainePotentiel;
        const bool prevue = r.NumeroRessource == ANumeroRessource;
        const TVecteurSemaineCardinal* v = Vecteur(AMap, numero);
        if (!v) {
            if (prevue) resultat.AjouterDomaine(r.DomaineRelation * d);
            continue;
        }
        ParValeur(*v, d, [&](uint32_t AValeur, const TypeDomaine& ASemaines) {
            if (AValeur == ANumeroRessource)
                resultat.AjouterDomaine(ASemaines);
            else if (AValeur == 0 && prevue)
                resultat.AjouterDomaine(r.DomaineRelation * ASemaines);
        });
    }
    return resultat;
}

std::vector<String> ToStrings(const TSubstitutionRessources& AMap) {
    std::vector<String> lignes;
    TBaseXiBrv* base = AMap.Base();
    TRequetesVisuRessource* visu = base->RequetesVisuRessource();
    for (const auto& entree : AMap.Vecteurs()) {
        const uint32_t numero = entree.first;
        const auto& vecteur = entree.second;
        TypeRelationCoursRessource r{};
        if (!base->XiRelationCoursRessource()->TryLireArticle(numero, r)) continue;
        auto ligne = [&](uint32_t AValeur, const TypeDomaine& ASemaines) {
            if (AValeur == 0) return;
            lignes.push_back(Format(
                u"#%u = Cours %u %s : #%u (%s) --> #%u (%s) sur %s",
                {numero, r.NumeroCours, TRequetesVisuRessource::LibelleGenreRessource(r.GenreRessource),
                 r.NumeroRessource, visu->LibelleRessource(r.GenreRessource, r.NumeroRessource, false, 3, MNP_Nom_Prenom),
                 AValeur, visu->LibelleRessource(r.GenreRessource, AValeur, false, 3, MNP_Nom_Prenom),
                 ASemaines.ToString()}));
        };
        const TypeDomaine d = AMap.DomaineFiltre();
        const uint32_t s = GetSubstitution(AMap, numero, d);
        if (s != cSubstitutionsDiverses)
            ligne(s, d);
        else
            ParValeur(*vecteur, d, ligne);
    }
    return lignes;
}
