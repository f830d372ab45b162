#include "tables/schoollife/TableBrv_ElementDossier.h"

#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/schoollife/TableBrv_Dossier.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_Sanction.h"

TLX_CLASS_IMPL(TXiElementDossier_Base)
TLX_CLASS_IMPL(TXiElementDossier)

TXiElementDossier_Base::TXiElementDossier_Base(TXiAbsenceEleve* AAbsences, TXiClientServeur_* ACommunications,
                                               TXiConvocationVieScolaire* AConvocations,
                                               TXiDispense* ADispenses, TXiDossier* ADossiers,
                                               TXiPunition* APunitions, TXiRetard* ARetards,
                                               TXiSanction* ASanctions)
    : FAbsences(AAbsences), FCommunications(ACommunications), FConvocations(AConvocations),
      FDispenses(ADispenses), FDossiers(ADossiers), FPunitions(APunitions), FRetards(ARetards),
      FSanctions(ASanctions) {
    IndexDossier = DeclarerIndex(false, {u"NumeroDossier"});
    IndexGenreElement = DeclarerIndex(false, {u"GenreElement", u"NumeroElement"});
    IndexGenreDossier = DeclarerIndex(false, {u"GenreElement", u"NumeroDossier"});
}

void TXiElementDossier_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FDossiers) DeclarerReferencement(u"NumeroDossier", FDossiers, false);
    DeclarerReferencementParGenre<TypeGenreElementDossier>(u"NumeroElement", u"GenreElement", false);
}

std::vector<uint32_t> TXiElementDossier::ElementsDeGenreDansDossier(uint32_t ANumeroDossier,
                                                                    TypeGenreElementDossier AGenre) {
    TypeElementDossier cle{};
    cle.GenreElement = AGenre;
    cle.NumeroDossier = ANumeroDossier;
    return IndexGenreDossier->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiElementDossier::ElementsVersEnregistrement(TypeGenreElementDossier AGenre,
                                                                    uint32_t ANumeroElement) {
    TypeElementDossier cle{};
    cle.GenreElement = AGenre;
    cle.NumeroElement = ANumeroElement;
    return IndexGenreElement->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiElementDossier::DossiersDEnregistrementAvecObjet(TypeGenreElementDossier AGenre,
                                                                          uint32_t ANumeroElement,
                                                                          uint32_t ANumeroObjetDossier) {
    std::vector<uint32_t> resultat;
    if (!FDossiers) return resultat;
    for (uint32_t n : ElementsVersEnregistrement(AGenre, ANumeroElement)) {
        const uint32_t dossier = GetArticleExistant(n)->Contenu().NumeroDossier;
        TArticle<TypeDossier>* d;
        if (FDossiers->TryGetArticle(dossier, d) && d->Contenu().NumeroObjetDossier == ANumeroObjetDossier)
            resultat.push_back(dossier);
    }
    return resultat;
}

bool TXiElementDossier::ElementConcordeAvecDossier(const TypeElementDossier& AElement,
                                                   uint32_t AObjetDossier) const {
    switch (AElement.GenreElement) {
    case GE_Absence:
        return true;
    case GE_Punition: {
        TArticle<TypePunition>* p;
        return FPunitions && FPunitions->TryGetArticle(AElement.NumeroElement, p) &&
               p->Contenu().NumeroObjetDossier == AObjetDossier;
    }
    case GE_Sanction: {
        TArticle<TypeSanction>* s;
        return FSanctions && FSanctions->TryGetArticle(AElement.NumeroElement, s) &&
               s->Contenu().NumeroObjetDossier == AObjetDossier;
    }
    default:
        return false;
    }
}

bool TXiElementDossier::EstSeulElementDuDossier(uint32_t ANumeroElementDossier) {
    TArticle<TypeElementDossier>* e;
    if (!TryGetArticle(ANumeroElementDossier, e)) return false;
    const TypeElementDossier element = e->Contenu();
    TArticle<TypeDossier>* d;
    // The file is required; a table without its files cannot tell.
    if (!FDossiers || !FDossiers->TryGetArticle(element.NumeroDossier, d)) return false;
    const TypeDossier& dossier = d->Contenu();
    if (!ElementConcordeAvecDossier(element, dossier.NumeroObjetDossier)) return false;
    if (dossier.GenreCategorieDossier == CD_Absenteisme)
        return ElementsDeGenreDansDossier(element.NumeroDossier, GE_Absence).size() == 1;
    return ElementsDeDossier(element.NumeroDossier).size() == 1;
}
