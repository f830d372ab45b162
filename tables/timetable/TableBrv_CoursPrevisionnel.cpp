#include "tables/timetable/TableBrv_CoursPrevisionnel.h"

#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

TLX_CLASS_IMPL(TXiCoursPrevisionnel_Base)
TLX_CLASS_IMPL(TXiCoursPrevisionnel)

TXiCoursPrevisionnel_Base::TXiCoursPrevisionnel_Base(TXiAlignementPrevisionnel* AAlignements, TXiNiveau* ANiveaux,
                                                     TXiServicePrevisionnel* AServices)
    : FAlignements(AAlignements), FNiveaux(ANiveaux), FServices(AServices) {
    IndexServiceAlignement = DeclarerIndex(true, {u"NumeroServicePrev", u"NumeroAlignementPrev"});
    IndexAlignementService = DeclarerIndex(false, {u"NumeroAlignementPrev", u"NumeroServicePrev"});
    IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiCoursPrevisionnel_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FAlignements) DeclarerReferencement(u"NumeroAlignementPrev", FAlignements, true);
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveau", FNiveaux, true);
    if (FServices) DeclarerReferencement(u"NumeroServicePrev", FServices, true);
}

uint32_t TXiCoursPrevisionnel::ChercherCoursPrev(uint32_t AServicePrev, uint32_t AAlignementPrev) {
    TypeCoursPrevisionnel cle{};
    cle.NumeroServicePrev = AServicePrev;
    cle.NumeroAlignementPrev = AAlignementPrev;
    return IndexServiceAlignement->Chercher(cle);
}

std::vector<uint32_t> TXiCoursPrevisionnel::NumerosServicesPrevDuCoursPrev(uint32_t ACoursPrev) {
    const TypeCoursPrevisionnel& cours = GetArticleExistant(ACoursPrev)->Contenu();
    if (cours.NumeroAlignementPrev == 0 || !FServices) return {cours.NumeroServicePrev};
    return FServices->EnsembleServicesDeLAlignement(cours.NumeroAlignementPrev).Items();
}

uint32_t TXiCoursPrevisionnel::NumeroPonderationDuCoursPrev(const TypeCoursPrevisionnel& ACoursPrev) const {
    if (!FServices) return 0;
    uint32_t service = ACoursPrev.NumeroServicePrev;
    if (ACoursPrev.NumeroAlignementPrev != 0) {
        const TypeEnsembleCardinal services = FServices->EnsembleServicesDeLAlignement(ACoursPrev.NumeroAlignementPrev);
        service = services.Count() > 0 ? services.GetVal(0) : 0;
    }
    TArticle<TypeServicePrevisionnel>* article;
    return FServices->TryGetArticle(service, article) ? article->Contenu().NumeroPonderation : 0;
}

void TXiCoursPrevisionnel::AjouterComposition(std::vector<TypeCompositionCoursPrev>& AListe,
                                              const TypeCompositionCoursPrev& AComposition) {
    if (AComposition.NombreCours == 0 || !(AComposition.DureeCours > 0.0)) return;
    for (TypeCompositionCoursPrev& c : AListe)
        if (c.Compatible(AComposition)) {
            c.NombreCours += AComposition.NombreCours;
            return;
        }
    AListe.push_back(AComposition);
}

void TXiCoursPrevisionnel::CalculerCompositions(const TypeListeCompositionCoursPrev& AListe1,
                                                const TypeListeCompositionCoursPrev& AListe2,
                                                const TypeListeCompositionCoursPrev& AListe3,
                                                TypeCoursPrevisionnel& ACoursPrev) {
    std::vector<TypeCompositionCoursPrev> resultat;
    for (const TypeListeCompositionCoursPrev* liste : {&AListe1, &AListe2, &AListe3})
        for (const TypeCompositionCoursPrev& x : *liste) AjouterComposition(resultat, x);
    ACoursPrev.ListeCompositions.Assign(std::span<const TypeCompositionCoursPrev>(resultat));
}
