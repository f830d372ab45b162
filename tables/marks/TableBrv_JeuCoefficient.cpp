#include "tables/marks/TableBrv_JeuCoefficient.h"

#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TXiJeuCoefficient_Base)
TLX_CLASS_IMPL(TXiJeuCoefficient)

TXiJeuCoefficient_Base::TXiJeuCoefficient_Base(TXiClasse* AClasses, TXiPeriodeNotation* APeriodes)
    : FClasses(AClasses), FPeriodes(APeriodes) {
    IndexClassePeriodeLibelle = DeclarerIndex(true, {u"NumeroClasse", u"NumeroPeriodeNotation", u"Libelle"});
    IndexPeriode = DeclarerIndex(false, {u"NumeroPeriodeNotation"});
}

void TXiJeuCoefficient_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FClasses) DeclarerReferencement(u"NumeroClasse", FClasses, false);
    if (FPeriodes) DeclarerReferencement(u"NumeroPeriodeNotation", FPeriodes, false);
}

uint32_t TXiJeuCoefficient::PeriodeDuJeu(uint32_t AJeu) const {
    TArticle<TypeJeuCoefficient>* article;
    return TryGetArticle(AJeu, article) ? article->Contenu().NumeroPeriodeNotation : 0;
}

std::vector<uint32_t> TXiJeuCoefficient::JeuxDeLaClassePourPeriode(uint32_t AClasse, uint32_t APeriode) {
    uint32_t reference = APeriode;
    if (FPeriodes) FPeriodes->PeriodeDeReference(reference);
    std::vector<uint32_t> jeux;
    for (uint32_t jeu : JeuxDeLaClasse(AClasse))
        if (GetArticle(jeu, 2)->Contenu().NumeroPeriodeNotation == reference) jeux.push_back(jeu);
    return jeux;
}
